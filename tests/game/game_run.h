#pragma once
// Runs build/game as a child process, for scripted headless runs of whole flows.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_game {

struct GameRun {
  int status = -1;
  std::string output;  // stdout and stderr
  nlohmann::json state;  // --dump-state, when the run wrote it
};

inline std::string scriptPath(const std::string& name) {
  return std::string(GAME_TEST_DATA) + "/scripts/" + name;
}

// A headless run of `frames` frames on the data directory `dir`, with the script (a file of
// tests/data/scripts, or none) and the state dumped at its end.
inline GameRun runHeadless(const std::filesystem::path& dir, const std::string& script, long frames,
                           const std::string& extra = "") {
  const auto state = dir / "state.json";
  std::filesystem::remove(state);
  std::string cmd = std::string(GAME_BINARY) + " --headless --frames " + std::to_string(frames) + " --data-dir " +
                    dir.string() + " --dump-state " + state.string() + " --log " + (dir / "run.log").string();
  if (!script.empty()) cmd += " --script " + scriptPath(script);
  cmd += " " + extra + " 2>&1";
  GameRun r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream in(state);
  if (in) r.state = nlohmann::json::parse(in, nullptr, false);
  return r;
}

// Copies the checked-in script `name` to `to`, writing the pictures it names under `shots`;
// returns those names in order.
inline std::vector<std::string> copyScriptWithShotsIn(const std::string& name, const std::filesystem::path& to,
                                                      const std::filesystem::path& shots) {
  std::ifstream in(scriptPath(name));
  std::ofstream script(to);
  std::vector<std::string> pictures;
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("screenshot ");
    if (at != std::string::npos) {
      pictures.push_back(line.substr(at + 11));
      line = line.substr(0, at + 11) + (shots / pictures.back()).string();
    }
    script << line << "\n";
  }
  return pictures;
}

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of lines of `text` that are exactly `line`.
inline int countLines(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  int n = 0;
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

// A headless run of a battle set-up of tests/data/battles with a checked-in script, in a fresh
// temporary folder that goes when the run does. The script's pictures are written to the folder
// the environment variable `keep_env` names, else to the temporary one.
struct ScriptedBattle {
  ScriptedBattle(const std::string& battle, const std::string& script, long frames, const char* keep_env)
      : dir(std::filesystem::temp_directory_path() / (script + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const char* keep = std::getenv(keep_env);
    shots = keep ? std::filesystem::path(keep) : dir;
    pictures = copyScriptWithShotsIn(script, dir / "run.script", shots);
    run = runHeadless(dir, "", frames,
                      "--battle " + std::string(GAME_TEST_DATA) + "/battles/" + battle + " --script " +
                          (dir / "run.script").string());
    log = fileBytes(dir / "run.log");
  }
  ~ScriptedBattle() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir, shots;
  std::vector<std::string> pictures;
  GameRun run;
  std::string log;
};

}  // namespace testing_game
