/*
 * Starts the game binary through the shell for 5 headless frames, then decodes the picture it
 * saved and checks that the size is 1920 x 1080.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/png_file.h"

namespace {

TEST(GameBinary, HeadlessScreenshotIsA1920x1080Png) {
  auto dir = std::filesystem::temp_directory_path() / ("game_shot_" + std::to_string(::getpid()));
  // The process id can come round again, so an out.png left by an earlier run is removed first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png";
  std::string cmd = std::string(GAME_BINARY) + " --headless --frames 5 --data-dir " + (dir / "data").string() +
                    " --screenshot " + shot.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto image = platform::readPng(shot.string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1920);
  EXPECT_EQ(image->height, 1080);
  std::filesystem::remove_all(dir);
}

}  // namespace
