// TGA reader: row order, colour order, RLE packets, refused kinds and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gl/tga.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes header(int type, int w, int h, int bpp, int colourMap = 0, int idLength = 0) {
  return {static_cast<unsigned char>(idLength),
          static_cast<unsigned char>(colourMap),
          static_cast<unsigned char>(type),
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          static_cast<unsigned char>(w & 255),
          static_cast<unsigned char>(w >> 8),
          static_cast<unsigned char>(h & 255),
          static_cast<unsigned char>(h >> 8),
          static_cast<unsigned char>(bpp),
          0};
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// File colours are blue, green, red; the buffer gets red, green, blue, alpha.
const Bytes kBlueBGR{255, 0, 0}, kGreenBGR{0, 255, 0}, kRedBGR{0, 0, 255}, kWhiteBGR{255, 255, 255};
const Bytes kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255},
    kWhite{255, 255, 255, 255};

std::string writeFixture(const std::string& name, const Bytes& bytes) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "quarvel_tga";
  std::filesystem::create_directories(dir);
  const auto path = (dir / name).string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct Caso {
  const char* name;
  Bytes file;
  int result;
  int width = 0, height = 0, bpp = 0;
  Bytes pixels = {}; // expected buffer when the read succeeds
};

std::vector<Caso> casos() {
  return {
      // The first file row lands in the last buffer row; every alpha is 255 for 24 bits.
      {"rows_bottom_up_24bit", header(2, 2, 2, 24) + kBlueBGR + kGreenBGR + kRedBGR + kWhiteBGR, 0,
       2, 2, 24, kRed + kWhite + kBlue + kGreen},
      {"alpha_kept_32bit", header(2, 1, 1, 32) + Bytes{10, 20, 30, 40}, 0, 1, 1, 32,
       Bytes{30, 20, 10, 40}},
      {"id_field_skipped", header(2, 1, 1, 24, 0, 3) + Bytes{'a', 'b', 'c'} + kGreenBGR, 0, 1, 1,
       24, kGreen},
      {"rle_run_repeats_one_pixel", header(10, 4, 1, 24) + Bytes{0x83} + kRedBGR, 0, 4, 1, 24,
       kRed + kRed + kRed + kRed},
      {"rle_raw_packet_copies_pixels",
       header(10, 4, 1, 24) + Bytes{0x03} + kBlueBGR + kGreenBGR + kRedBGR + kWhiteBGR, 0, 4, 1, 24,
       kBlue + kGreen + kRed + kWhite},
      // One run of four pixels fills two rows of two; the bottom file row ends up last.
      {"rle_packet_runs_into_next_row",
       header(10, 2, 2, 24) + Bytes{0x82} + kRedBGR + Bytes{0x00} + kBlueBGR, 0, 2, 2, 24,
       kRed + kBlue + kRed + kRed},
      // Bytes after the last row (a footer, say) are not read.
      {"rle_stops_when_image_full", header(10, 1, 1, 32) + Bytes{0x80, 1, 2, 3, 4, 0xff, 0xff}, 0,
       1, 1, 32, Bytes{3, 2, 1, 4}},
      {"colour_mapped_refused", header(1, 2, 2, 8, 1) + Bytes(4, 0), -1},
      {"greyscale_refused", header(3, 2, 2, 8) + Bytes(4, 0), -1},
      {"sixteen_bit_refused", header(2, 2, 2, 16) + Bytes(8, 0), -2},
      {"colour_map_with_true_colour_refused", header(2, 1, 1, 24, 1) + kRedBGR, -2},
      {"empty_file_damaged", Bytes{}, -4},
      {"header_cut_short_damaged", Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, -4},
      {"zero_width_damaged", header(2, 0, 2, 24), -4},
      {"zero_height_damaged", header(2, 2, 0, 24), -4},
      {"absurd_size_damaged", header(2, 65535, 65535, 32) + kRedBGR, -4},
      {"id_field_cut_short_damaged", header(2, 1, 1, 24, 0, 200) + Bytes{1, 2}, -4},
      {"plain_pixels_cut_short_damaged", header(2, 2, 2, 24) + kRedBGR + kRedBGR + kRedBGR, -4},
      {"rle_run_past_image_end_damaged", header(10, 1, 1, 24) + Bytes{0x81} + kRedBGR, -4},
      {"rle_raw_past_image_end_damaged", header(10, 2, 1, 24) + Bytes{0x7f} + Bytes(128 * 3, 0),
       -4},
      {"rle_header_missing_damaged", header(10, 2, 2, 24) + Bytes{0x81} + kRedBGR, -4},
      {"rle_run_pixel_cut_short_damaged", header(10, 2, 2, 32) + Bytes{0x83, 1, 2}, -4},
      {"rle_raw_pixels_cut_short_damaged", header(10, 2, 2, 24) + Bytes{0x03} + kRedBGR, -4},
      // A header whose size the bytes present cannot hold, plain or at the best possible
      // compression, is refused as it stands.
      {"plain_size_beyond_file_damaged", header(2, 8192, 8192, 32) + Bytes{1, 2}, -4},
      {"rle_size_beyond_file_damaged", header(10, 8192, 8192, 24) + Bytes{0xff} + kRedBGR, -4},
      // Two full runs of 128 are the fewest bytes 256 pixels can take.
      {"rle_fewest_bytes_accepted",
       header(10, 16, 16, 24) + Bytes{0xff} + kRedBGR + Bytes{0xff} + kRedBGR, 0, 16, 16, 24,
       [] {
         Bytes b;
         for (int i = 0; i < 256; ++i)
           b = b + kRed;
         return b;
       }()},
  };
}

class LeerTGA : public ::testing::TestWithParam<Caso> {};

TEST_P(LeerTGA, ResultAndBufferMatchFile) {
  const Caso& c = GetParam();
  const std::string path = writeFixture(std::string(c.name) + ".tga", c.file);
  ImagenTGA img;
  img.width = -7; // a failed read must leave the caller's image alone
  const int r = leerTGA(path, img);
  EXPECT_EQ(r, c.result);
  if (c.result == 0) {
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
    EXPECT_EQ(img.bpp, c.bpp);
    EXPECT_EQ(img.pixels, c.pixels);
  } else {
    EXPECT_EQ(img.width, -7);
    EXPECT_TRUE(img.pixels.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, LeerTGA, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeerTGAFile, MissingFileCannotBeOpened) {
  ImagenTGA img;
  EXPECT_EQ(leerTGA(::testing::TempDir() + "/quarvel_tga/no_such_file.tga", img), -3);
}

// Every cut of a valid RLE file is refused without reading past the data (run under a
// sanitizer build this also shows that nothing outside the buffers is touched).
TEST(LeerTGAFile, EveryTruncationOfAnRleFileIsRefused) {
  const Bytes full = header(10, 3, 3, 32) + Bytes{0x84, 1, 2, 3, 4} + Bytes{0x03} + Bytes(16, 9);
  ImagenTGA img;
  ASSERT_EQ(leerTGA(writeFixture("full.tga", full), img), 0);
  for (size_t n = 0; n < full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    ImagenTGA part;
    EXPECT_EQ(leerTGA(writeFixture("cut.tga", cut), part), -4) << "cut at " << n;
  }
}

} // namespace
