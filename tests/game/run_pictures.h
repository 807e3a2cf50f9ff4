#pragma once
// What the pictures a headless run wrote show: each is a picture, and sampled regions of the
// battle's screen hold what the run must have drawn there.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture_checks.h"
#include "platform/png_file.h"

namespace testing_game {

// The picture at `path`: a 1920 x 1080 PNG with no placeholder art and more than 40 colours
// (an empty picture, 0 x 0, when it cannot be read).
inline platform::Image runPicture(const std::filesystem::path& path) {
  auto im = platform::readPng(path.string());
  EXPECT_TRUE(im) << path;
  if (!im) return {};
  EXPECT_EQ(im->width, 1920) << path;
  EXPECT_EQ(im->height, 1080) << path;
  EXPECT_EQ(testing_picture::count(*im, {}, testing_picture::placeholder), 0) << path << ": placeholder art";
  EXPECT_GT(testing_picture::colours(*im), 40u) << path << ": a flat picture";
  return *im;
}

inline bool white(testing_picture::Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; }

// White pixels of the HUD's clock at the top centre: its digits while the battle's HUD is drawn
// undimmed, none once the HUD has gone or is darkened behind a window.
inline long clockDigits(const platform::Image& im) { return testing_picture::count(im, {860, 135, 985, 220}, white); }

}  // namespace testing_game
