// The PNG reader reads PNG files alone: bytes of another image format are not a PNG.
#include "platform/png_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

TEST(PngFile, OnlyAPngIsRead) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"></svg>";
  const std::string bmp_head("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0", 14);
  for (const std::string& bytes : {svg, bmp_head, std::string(), std::string("\x89PNG\r\n\x1a\n", 8)})
    EXPECT_FALSE(readPngData(bytes)) << bytes;
}

TEST(PngFile, APngReadsBackAsItsPixels) {
  // A 2 x 1 RGBA PNG: one opaque red pixel, one half-transparent blue one.
  Image image(2, 1);
  image.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
  const std::string path = ::testing::TempDir() + "png_file_test.png";
  ASSERT_TRUE(writePng(path, image));
  const auto back = readPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 2);
  EXPECT_EQ(back->height, 1);
  EXPECT_EQ(back->rgba, image.rgba);
}

}  // namespace
