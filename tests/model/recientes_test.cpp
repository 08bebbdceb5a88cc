// The list of recent projects: newest first, each project once, eight at most.
#include <gtest/gtest.h>

#include "files/recientes.h"

namespace {

TEST(Recientes, NewestFirstEachProjectOnceAndEightAtMost) {
  std::vector<std::string> l;
  for (int i = 1; i <= 10; ++i)
    l = conReciente(l, "/p/" + std::to_string(i) + ".qvp");
  ASSERT_EQ(l.size(), kMaxRecientes);
  EXPECT_EQ(l.front(), "/p/10.qvp");
  EXPECT_EQ(l.back(), "/p/3.qvp");

  l = conReciente(l, "/p/../p/5.qvp"); // the same file spelt another way moves up
  ASSERT_EQ(l.size(), kMaxRecientes);
  EXPECT_EQ(l.front(), "/p/5.qvp");
  EXPECT_EQ(std::count(l.begin(), l.end(), "/p/5.qvp"), 1);

  l = sinReciente(l, "/p/10.qvp");
  EXPECT_EQ(l.size(), kMaxRecientes - 1);
  EXPECT_EQ(std::count(l.begin(), l.end(), "/p/10.qvp"), 0);
  EXPECT_EQ(conReciente(l, ""), l) << "no name, no change";
}

} // namespace
