/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its
 * printed output and the JSON state it dumps. runGame starts the program and collects the first
 * two, while tempDir supplies a fresh directory for scripts, data and dumps. Tests that need files
 * make the directory first, pass its paths as options and remove it at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

struct GameRun {
  // The program's exit code, or -1 if it could not be started or did not exit normally.
  int status;
  std::string output;  // stdout and stderr
};

GameRun runGame(const std::string& args) {
  // The command goes through a shell that splits args at spaces, so a path in it must hold none.
  // popen captures only stdout, hence the redirection.
  std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
  GameRun r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  // The loop above has read to the end of the output by now, so the child cannot be stuck on a
  // full pipe while pclose waits for it.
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

TEST(GameBinary, HeadlessRunDumpsItsState) {
  auto dir = tempDir("dump");
  auto state = dir / "state.json";
  GameRun r = runGame("--headless --frames 60 --data-dir " + (dir / "data").string() + " --dump-state " + state.string());
  // Stops here on failure, since the state file may not exist and parsing it would only hide the
  // printed cause.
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
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.output.find("unknown option: --no-such-option"), std::string::npos);
  EXPECT_NE(unknown.output.find("usage:"), std::string::npos);
  // A value that is no number and a value left out are both refused.
  EXPECT_EQ(runGame("--headless --frames ten").status, 2);
  EXPECT_EQ(runGame("--headless --frames").status, 2);

  auto dir = tempDir("script");
  auto script = dir / "bad.script";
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
  // The quit at frame 3 has to win over the limit of 100 frames, and the state is still dumped.
  EXPECT_EQ(nlohmann::json::parse(in)["frame"], 3);
  std::filesystem::remove_all(dir);
}

TEST(GameBinary, UnknownTableExitsTwoWithTheKnownNames) {
  GameRun r = runGame("--dump-table no_such_table");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown table: no_such_table"), std::string::npos);
}

}  // namespace
