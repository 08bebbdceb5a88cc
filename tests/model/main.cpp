// Model tests: the process takes the locale of its environment at start, as the program's
// application object does, so that a run under a Spanish locale reads and writes as a
// Spanish desktop would.
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
