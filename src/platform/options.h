#pragma once
// The command line. Run with no options, the game is simply the game; the options serve tests,
// benchmarks and whoever checks the game from outside.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::string script;
  std::string data_dir;
  uint64_t seed = 0;
  bool seed_given = false;
  std::string log_file;
  std::string dump_state;
  std::string screenshot;
  std::string dump_table;
  std::string battle;  // a battle set-up file: the run starts in that battle
};

std::string usage();
// Options, or a one-line reason they are wrong. The paths are checked too, before anything runs:
// a data directory that is no directory and cannot be made, an output file into a directory
// that does not exist, or onto a directory. The files read (--script, --battle) are checked as
// they are read.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

}  // namespace platform
