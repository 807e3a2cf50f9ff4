// The command line: values refused before anything runs, each with one short reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/excerpt.h"
#include "platform/options.h"

namespace {

namespace fs = std::filesystem;

// Runs the option parser against real paths on disk and checks the exact text of each refusal.
// Before each test the fixture builds a scratch directory holding a file, a folder, a pipe and
// four symbolic links, and removes it afterwards. Its tests go through a helper that turns a word
// list into argv, parses it with one added option and gives back the error, or an empty string
// when the line is taken. The excerpt test needs no directory and stands outside the fixture.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs running at the same time out of each other's
    // files. The directory is removed first in case an earlier process with the same id left one
    // behind.
    dir = fs::temp_directory_path() / ("options_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file.txt") << "x";
    // ASSERT stops the setup here when the pipe cannot be made, and GoogleTest then skips the test
    // body, so no case runs against a missing pipe.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "to_device");
    fs::create_symlink(dir / "pipe", dir / "to_pipe");
    fs::create_symlink(dir / "nothing", dir / "to_nothing");
    fs::create_symlink(dir / "file.txt", dir / "to_file");
  }
  // remove_all deletes a symbolic link itself and does not follow it, so /dev/null stays when
  // to_device goes.
  void TearDown() override { fs::remove_all(dir); }

  // The reason the line is refused, or "" when it is taken.
  std::string reason(std::vector<std::string> args) {
    // The program name goes in first, as in a real argv, and before any pointer is taken:
    // inserting moves the strings and could leave earlier c_str() pointers dangling.
    args.insert(args.begin(), "game");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    auto parsed = platform::parseOptions(static_cast<int>(argv.size()), argv.data(), added);
    const auto* error = std::get_if<std::string>(&parsed);
    return error ? *error : "";
  }
  // An option a game adds.
  const std::vector<platform::AddedOption> added = {{.name = "--level", .needs = "a level file", .usage = "[--level FILE]"}};
  std::string at(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(CommandLine, PathsThatCannotServeAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  const std::string missing = at("no_such_dir");
  const std::vector<Case> cases = {
      {{"--data-dir", at("file.txt")}, "--data-dir: " + at("file.txt") + " is not a directory"},
      {{"--data-dir", at("pipe")}, "--data-dir: " + at("pipe") + " is not a directory"},
      {{"--data-dir", at("file.txt") + "/data"},
       "--data-dir: " + at("file.txt") + "/data cannot be made: " + at("file.txt") + " is not a directory"},
      {{"--dump-state", missing + "/s.json"}, "--dump-state: the directory " + missing + " does not exist"},
      {{"--screenshot", missing + "/a/b.png"}, "--screenshot: the directory " + missing + "/a does not exist"},
      {{"--screenshot", at("file.txt") + "/b.png"}, "--screenshot: " + at("file.txt") + " is not a directory"},
      {{"--dump-state", at("folder")}, "--dump-state: " + at("folder") + " is a directory"},
      // Written through a temporary file and a rename, each would become a regular file.
      {{"--dump-state", at("pipe")}, "--dump-state: " + at("pipe") + " is not a regular file"},
      {{"--screenshot", at("pipe")}, "--screenshot: " + at("pipe") + " is not a regular file"},
      {{"--screenshot", "/dev/null"}, "--screenshot: /dev/null is not a regular file"},
      {{"--dump-state", at("to_device")}, "--dump-state: " + at("to_device") + " is not a regular file"},
      {{"--screenshot", at("to_pipe")}, "--screenshot: " + at("to_pipe") + " is not a regular file"},
      {{"--dump-state", at("to_nothing")}, "--dump-state: " + at("to_nothing") + " is not a regular file"},
  };
  for (const Case& c : cases) EXPECT_EQ(reason(c.args), c.reason) << c.args[0] << " " << c.args[1];
  // Refusing must leave the paths alone: the link still leads to the device and the pipe is still
  // a pipe, not replaced by a regular file.
  EXPECT_EQ(fs::read_symlink(dir / "to_device"), "/dev/null");
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
}

TEST_F(CommandLine, BadValuesAreRefusedWithTheirOwnReason) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // The bad value is quoted as given, so " -1" leaves two spaces after the colon. A word with a
  // single dash still counts as a value and is refused as a bad seed, while one starting with two
  // dashes means the value is missing.
  const std::vector<Case> cases = {
      {{"--seed", " -1"}, "--seed: not a seed:  -1"},
      {{"--seed", "-1"}, "--seed: not a seed: -1"},
      {{"--seed", "+7"}, "--seed: not a seed: +7"},
      {{"--seed", "7 "}, "--seed: not a seed: 7 "},
      {{"--frames", " 5"}, "--frames: not a frame count:  5"},
      {{"--frames", "+5"}, "--frames: not a frame count: +5"},
      // An option where the value belongs: the value is missing, not the next word unknown.
      {{"--level", "--data-dir", at("folder")}, "--level needs a level file"},
      {{"--data-dir", "--level", at("file.txt")}, "--data-dir needs a directory"},
      {{"--script", "--headless"}, "--script needs a file"},
      {{"--seed", "--frames", "3"}, "--seed needs a number"},
  };
  for (const Case& c : cases) EXPECT_EQ(reason(c.args), c.reason) << c.args[0] << " " << c.args[1];
}

TEST_F(CommandLine, PathsThatServeAreTaken) {
  const std::vector<std::vector<std::string>> lines = {
      {"--data-dir", at("folder")},
      {"--data-dir", at("folder") + "/new/deeper"},  // made when the game starts
      {"--dump-state", at("folder") + "/s.json"},
      {"--screenshot", at("file.txt")},  // replaced
      {"--screenshot", at("to_file")},   // the file it leads to is written
      {"--dump-state", "s.json"},        // beside the game
  };
  for (const auto& args : lines) EXPECT_EQ(reason(args), "") << args[0] << " " << args[1];
  EXPECT_FALSE(fs::exists(dir / "folder" / "new")) << "nothing is made before the game starts";
}

TEST_F(CommandLine, AReasonQuotesAtMostEightyCharactersOfTheBadValue) {
  const std::string huge(100000, 'x');
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--" + huge}, {"--frames", huge}, {"--seed", huge}, {"--dump-state", "/" + huge + "/s.json"}}) {
    const std::string r = reason(args);
    EXPECT_FALSE(r.empty());
    EXPECT_LT(r.size(), 200u) << r.substr(0, 300);
    // Seventy is below what each line can keep: a cut after 77 characters leaves 75 x's behind
    // "--" and 76 behind "/".
    EXPECT_NE(r.find(std::string(70, 'x')), std::string::npos) << r;
    EXPECT_NE(r.find("x..."), std::string::npos) << r;
  }
}

TEST(Excerpt, ShortTextStaysLongTextIsCutAndEverythingStaysOnOneLine) {
  struct Case {
    std::string text, shown;
  };
  // The limit is eighty characters, dots included: 80 pass whole, 81 become 77 plus three dots.
  // The text with a zero byte is given its length, 9, because a plain C string would end at that
  // byte.
  const std::vector<Case> cases = {
      {"", ""},
      {"key", "key"},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(77, 'a') + "..."},
      {"two\nlines\tand\r", "two\\nlines\\tand\\r"},
      {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
      {"ñandú", "ñandú"},  // whole UTF-8 characters count as one each
      {"bad \xFF byte \xC3", "bad ? byte ?"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::excerpt(c.text), c.shown) << c.text;
  // Eighty characters of two bytes each are kept whole, and the cut never splits one.
  std::string wide;
  // A hundred of these take 200 bytes, so a cut counted in bytes would show: 77 bytes is 38
  // characters and half of the next.
  for (int i = 0; i < 100; ++i) wide += "é";
  std::string kept;
  for (int i = 0; i < 77; ++i) kept += "é";
  EXPECT_EQ(platform::excerpt(wide), kept + "...");
}

TEST_F(CommandLine, AGamesOwnOptionsAreTakenAndShownInTheUsage) {
  EXPECT_EQ(reason({"--level", at("file.txt")}), "");
  const char* const line[] = {"game", "--level", "one.txt", "--level", "two.txt"};
  // Given twice, the option keeps its last value, so the map holds one entry.
  auto parsed = platform::parseOptions(5, line, added);
  ASSERT_TRUE(std::holds_alternative<platform::Options>(parsed));
  EXPECT_EQ(std::get<platform::Options>(parsed).added, (std::map<std::string, std::string>{{"--level", "two.txt"}}));
  // Only the first three words are passed, and no added options, so the same --level is now
  // unknown.
  auto bare = platform::parseOptions(3, line);
  ASSERT_TRUE(std::holds_alternative<std::string>(bare));
  EXPECT_EQ(std::get<std::string>(bare), "unknown option: --level");
  const std::string engine_lines =
      "usage: game [--headless] [--frames N] [--script FILE] [--data-dir DIR] [--seed S]\n"
      "            [--log FILE] [--dump-state FILE] [--screenshot FILE] [--dump-table NAME]\n";
  EXPECT_EQ(platform::usage(), engine_lines);
  EXPECT_EQ(platform::usage(added), engine_lines + "            [--level FILE]\n");
}

}  // namespace
