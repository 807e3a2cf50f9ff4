#pragma once
// The command line. Run with no options, the game is simply the game; the options serve tests,
// benchmarks and whoever checks the game from outside.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
  std::map<std::string, std::string> added;  // the game's own options given, by name: their values
};

// An option the game adds to the engine's, `NAME VALUE`.
struct AddedOption {
  std::string name;   // "--level"
  std::string needs;  // what the value is, for the reason when it is missing: "a level file"
  std::string usage;  // its words in the usage text: "[--level FILE]"
};

// The usage text: the engine's options, then a line of those the game adds.
std::string usage(const std::vector<AddedOption>& added = {});
// Options, or a one-line reason they are wrong. The paths are checked too, before anything runs:
// a data directory that is no directory and cannot be made, an output file into a directory
// that does not exist, or onto a directory. The files read (--script, the game's) are checked
// as they are read.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv,
                                                const std::vector<AddedOption>& added = {});

}  // namespace platform
