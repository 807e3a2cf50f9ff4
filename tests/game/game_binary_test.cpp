/*
 * Runs the built game as a child process through the shell and judges it from outside, by its exit
 * status, its output and the files it leaves. A test that needs files prepares a temporary
 * directory, passes its paths on the command line and removes it as its last step, so a failed
 * ASSERT leaves it behind. Three statuses are told apart: 0 for a run that ended normally, 2 for
 * options or values refused, and 1 for a requested output that could not be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

struct GameRun {
  // Stays -1 when the command could not be started or did not exit normally, a value none of the
  // tests expects.
  int status;
  std::string output;  // stdout and stderr
};

// Both strings reach the shell as they are, so quotes inside `args` work as shell quotes. `prefix`
// may be a wrapper command or whole statements, and must bring its own closing space or semicolon
// because nothing is put between it and the binary.
GameRun runGame(const std::string& args, const std::string& prefix = "") {
  std::string cmd = prefix + std::string(GAME_BINARY) + " " + args + " 2>&1";
  GameRun r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  // The output is read to its end before this wait; waiting first could hang both sides once the
  // child had filled the pipe.
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::filesystem::path tempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("game_bin_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file that is missing or cannot be opened gives an empty string, so comparing with the expected
// text also catches a deleted file.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameBinary, HeadlessRunDumpsItsState) {
  auto dir = tempDir("dump");
  auto state = dir / "state.json";
  // The data directory is named but not made beforehand, while the dump goes into a directory that
  // exists.
  GameRun r = runGame("--headless --frames 60 --data-dir " + (dir / "data").string() + " --dump-state " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  std::ifstream in(state);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["frame"], 60);
  EXPECT_TRUE(j["room"].is_string());
  EXPECT_TRUE(j["instances"].is_object());
  EXPECT_TRUE(j["sounds"].is_array());
  std::filesystem::remove_all(dir);
}

TEST(GameBinary, BadOptionsAndScriptsExitWithStatusTwo) {
  GameRun unknown = runGame("--headless --no-such-option");
  // The whole output is compared, so a new option in the usage text has to be added here too.
  EXPECT_EQ(unknown.status, 2);
  // The engine's options, then the one the game adds.
  EXPECT_EQ(unknown.output,
            "unknown option: --no-such-option\n"
            "usage: game [--headless] [--frames N] [--script FILE] [--data-dir DIR] [--seed S]\n"
            "            [--log FILE] [--dump-state FILE] [--screenshot FILE] [--dump-table NAME]\n"
            "            [--battle FILE]\n");
  EXPECT_EQ(runGame("--headless --frames ten").status, 2);
  // Here `--frames` comes last and has no value at all, unlike the non-number above.
  EXPECT_EQ(runGame("--headless --frames").status, 2);

  auto dir = tempDir("script");
  auto script = dir / "bad.script";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // child starts. Its first line is valid and its second is not, which makes the `:2:` below prove
  // that lines are counted from 1.
  std::ofstream(script) << "0 key press 13\n5 dance\n";
  GameRun bad = runGame("--headless --frames 10 --script " + script.string());
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find(script.string() + ":2: unknown event 'dance'"), std::string::npos) << bad.output;
  std::filesystem::remove_all(dir);
}

TEST(GameBinary, ScriptQuitEndsTheRun) {
  auto dir = tempDir("quit");
  auto script = dir / "quit.script";
  std::ofstream(script) << "3 quit\n";
  auto state = dir / "state.json";
  GameRun r = runGame("--headless --frames 100 --data-dir " + dir.string() + " --script " + script.string() +
                  " --dump-state " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  std::ifstream in(state);
  // The quit event at frame 3 ends the run, although 100 frames were allowed.
  EXPECT_EQ(nlohmann::json::parse(in)["frame"], 3);
  std::filesystem::remove_all(dir);
}

// Values the run cannot use stop it before its first frame, with status 2 and one short reason:
// a named pipe is not waited on, a directory is not read as an empty file, a data directory that
// is a file does not leave the game unable to save, an output into a missing directory is not
// found out only at the end.
TEST(GameBinary, BadValuesAreRefusedAtOnceWithOneShortReason) {
  auto dir = tempDir("refused");
  // Nothing ever writes to this pipe, so a plain open for reading would block.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directories(dir / "folder");
  std::ofstream(dir / "file.txt") << "x";
  std::filesystem::create_symlink("/dev/null", dir / "to_device");
  std::ofstream(dir / "axis.script") << "0 axis 32785 5\n";
  std::ofstream(dir / "heal.json") << R"({"actions": [{"frame": 1, "side": 0, "do": "mask", "damage": -5}]})";
  // A key of 10 << 20 = 10485760 letters, to show that a message quoting it is cut short.
  std::ofstream(dir / "huge.json") << "{\"" << std::string(10 << 20, 'k') << "\": 1}";
  const std::string d = dir.string();
  struct Case {
    // `reason` need only occur somewhere in the first line of output.
    std::string args, reason;
  };
  // Quoted input is cut to 77 characters plus three dots, 80 in all. The rows for file.txt and
  // /proc give `--data-dir` a second time, after the one the loop passes, and their reasons name
  // the later path. The quotes round the seed are the shell's, so the game receives a leading
  // space.
  const Case cases[] = {
      {"--battle " + d + "/pipe", "--battle: " + d + "/pipe is not a regular file"},
      {"--battle " + d + "/folder", "--battle: " + d + "/folder is not a regular file"},
      {"--script " + d + "/folder", d + "/folder: not a regular file"},
      {"--script " + d + "/pipe", d + "/pipe: not a regular file"},
      {"--data-dir " + d + "/file.txt", "--data-dir: " + d + "/file.txt is not a directory"},
      {"--dump-state " + d + "/none/s.json", "--dump-state: the directory " + d + "/none does not exist"},
      {"--screenshot " + d + "/none/s.png", "--screenshot: the directory " + d + "/none does not exist"},
      {"--script " + d + "/axis.script", d + "/axis.script:1: bad axis value '5' (-1 to 1)"},
      {"--battle " + d + "/huge.json", "unknown key: " + std::string(77, 'k') + "..."},
      {"--screenshot " + d + "/pipe", "--screenshot: " + d + "/pipe is not a regular file"},
      {"--dump-state " + d + "/to_device", "--dump-state: " + d + "/to_device is not a regular file"},
      {"--battle " + d + "/heal.json", "actions[0]: damage: -5 is below 0"},
      {"--seed ' -1'", "--seed: not a seed:  -1"},
      {"--battle --data-dir " + d + "/data", "--battle needs a file"},
      // Every save of the run would fail.
      {"--data-dir /proc/no_such_game_dir", "--data-dir: /proc/no_such_game_dir cannot be made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The time limit turns a run that would hang into a failure here.
    GameRun r = runGame("--headless --frames 5 --data-dir " + d + "/data " + c.args, "timeout 20 ");
    // When the time limit strikes, `timeout` exits with 124, so a hang cannot pass for a refusal.
    EXPECT_EQ(r.status, 2) << r.output.substr(0, 400);
    const std::string first = r.output.substr(0, r.output.find('\n'));
    EXPECT_NE(first.find(c.reason), std::string::npos) << first.substr(0, 400);
    EXPECT_LT(first.size(), 200u);
    // The cases share this path, so one run that creates it makes the later cases fail as well.
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "refused before the game started";
  }
  // Neither check follows links: the pipe and the link must themselves still be there, not
  // replaced by a regular file written in their place.
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(dir / "pipe")));
  EXPECT_EQ(std::filesystem::read_symlink(dir / "to_device"), "/dev/null");
  std::filesystem::remove_all(dir);
}

// A config.ini that is no regular file reads as none, with one line: the game starts.
TEST(GameBinary, AConfigThatCannotBeReadDoesNotStopTheStart) {
  auto dir = tempDir("config");
  struct Case {
    std::string name;
    // Puts the unreadable config.ini at the given path.
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"named pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"link to an endless device", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's config.ini; mkfifo and create_symlink both fail on a path that
    // exists.
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    c.make(dir / "data" / "config.ini");
    // Reading the pipe would wait for ever and /dev/zero never ends, so the time limit guards both
    // cases.
    GameRun r = runGame("--headless --frames 5 --data-dir " + (dir / "data").string(), "timeout 20 ");
    EXPECT_EQ(r.status, 0) << r.output.substr(0, 400);
    EXPECT_NE(r.output.find("config.ini cannot be read (not a regular file); the language will be asked again"),
              std::string::npos)
        << r.output.substr(0, 400);
  }
  std::filesystem::remove_all(dir);
}

// A file the command line asked for that cannot be written fails the run, in one line, and an
// older file at its place stays whole. The file-size limit stands in for a full disk; the log
// goes onto /dev/full itself.
TEST(GameBinary, AnOutputThatCannotBeWrittenFailsTheRun) {
  auto dir = tempDir("full");
  const std::string d = dir.string();
  // Going over the file-size limit raises SIGXFSZ, which by default kills the process. The game
  // inherits the trap that ignores it, so the write fails with an error the game can report.
  const std::string small = "ulimit -f 2; trap '' XFSZ; ";
  struct Case {
    std::string args, prefix, line;
  };
  // The first two lines stop before the system's own error text, since only the start of each line
  // is compared.
  const Case cases[] = {
      {"--dump-state " + d + "/s.json", small, "--dump-state: cannot write " + d + "/s.json (write failed: "},
      {"--screenshot " + d + "/s.png", small, "--screenshot: cannot write " + d + "/s.png (write failed: "},
      {"--log /dev/full", "", "--log: cannot write /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Both files are reset for each case, so the checks below also show that a run leaves the file
    // it was not asked to write alone.
    std::ofstream(dir / "s.json") << "old";
    std::ofstream(dir / "s.png") << "old";
    GameRun r = runGame("--headless --frames 5 --data-dir " + d + "/data " + c.args, c.prefix);
    // Status 1, not 2: the options were accepted and the failure came from writing.
    EXPECT_EQ(r.status, 1) << r.output.substr(0, 400);
    std::istringstream lines(r.output);
    std::vector<std::string> told;
    for (std::string l; std::getline(lines, l);)
      if (l.find("cannot write") != std::string::npos) told.push_back(l);
    ASSERT_EQ(told.size(), 1u) << r.output.substr(0, 400);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(told[0].rfind(c.line, 0), 0u) << told[0];
    EXPECT_LT(told[0].size(), 200u);
    EXPECT_EQ(fileText(dir / "s.json"), "old");
    EXPECT_EQ(fileText(dir / "s.png"), "old");
  }
  std::filesystem::remove_all(dir);
}

TEST(GameBinary, UnknownTableExitsTwoWithTheKnownNames) {
  GameRun r = runGame("--dump-table no_such_table");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown table: no_such_table"), std::string::npos);
  // A name of 5000 letters is cut to 77 plus the dots, and the list of known names still follows
  // on the same line.
  GameRun longer = runGame("--dump-table " + std::string(5000, 't'));
  EXPECT_EQ(longer.status, 2);
  EXPECT_NE(longer.output.find("unknown table: " + std::string(77, 't') + "... (known"), std::string::npos);
}

}  // namespace
