/*
 * Turns the argument list into Options or a one-line reason for refusing it. parseOptions walks
 * the words once, an option with a value consuming the next word as well, and stops at the first
 * error. Only when the whole list has parsed does checkPaths look at the file system. The engine's
 * names are matched before those the game adds.
 */
#include "platform/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/excerpt.h"
#include "platform/files.h"

namespace platform {
namespace {

// A directory the game makes at start: one that stands, or one whose nearest existing ancestor
// is a directory.
std::optional<std::string> checkDataDir(const std::string& dir) {
  if (pathKind(dir) == PathKind::Directory) return std::nullopt;
  if (pathKind(dir) != PathKind::None) return "--data-dir: " + excerpt(dir) + " is not a directory";
  // Climbs from the parent towards the root until something exists. For saves/a/b with only saves
  // present, saves/a is missing, saves is a directory, and the path is accepted. A relative path
  // with no existing ancestor ends on an empty parent and is accepted too.
  for (std::filesystem::path up = std::filesystem::path(dir).parent_path(); !up.empty(); up = up.parent_path()) {
    const PathKind kind = pathKind(up.string());
    if (kind == PathKind::Directory) return std::nullopt;
    if (kind != PathKind::None)
      return "--data-dir: " + excerpt(dir) + " cannot be made: " + excerpt(up.string()) + " is not a directory";
    // The parent of a root is the root itself, so without this stop a missing root would loop
    // forever.
    if (up == up.root_path()) break;
  }
  return std::nullopt;
}

// A file written at the end of the run goes into a directory that is there now, and replaces
// nothing but a regular file: a device, a named pipe or a link to one is left as it is.
std::optional<std::string> checkOutput(const char* option, const std::string& path) {
  if (pathKind(path) == PathKind::Directory) return std::string(option) + ": " + excerpt(path) + " is a directory";
  const std::string folder = folderOf(path);
  switch (pathKind(folder)) {
    case PathKind::Directory: break;
    case PathKind::None: return std::string(option) + ": the directory " + excerpt(folder) + " does not exist";
    default: return std::string(option) + ": " + excerpt(folder) + " is not a directory";
  }
  if (!writablePath(path)) return std::string(option) + ": " + excerpt(path) + " is not a regular file";
  return std::nullopt;
}

std::optional<std::string> checkPaths(const Options& o) {
  // Empty means the option was not given, since parseOptions refuses an empty value.
  if (!o.data_dir.empty())
    if (auto e = checkDataDir(o.data_dir)) return e;
  if (!o.dump_state.empty())
    if (auto e = checkOutput("--dump-state", o.dump_state)) return e;
  if (!o.screenshot.empty())
    if (auto e = checkOutput("--screenshot", o.screenshot)) return e;
  return std::nullopt;
}

}  // namespace

std::string usage(const std::vector<AddedOption>& added) {
  std::string text =
      "usage: game [--headless] [--frames N] [--script FILE] [--data-dir DIR] [--seed S]\n"
      "            [--log FILE] [--dump-state FILE] [--screenshot FILE] [--dump-table NAME]\n";
  if (added.empty()) return text;
  // One blank short of the indent above, because each added option brings its own leading blank.
  text += "           ";
  for (const AddedOption& o : added) text += " " + o.usage;
  return text + "\n";
}

namespace {

const char* const kOptions[] = {"--headless", "--frames",     "--script",     "--data-dir", "--seed",
                                "--log",      "--dump-state", "--screenshot", "--dump-table"};

bool isOption(const std::string& word, const std::vector<AddedOption>& added) {
  for (const char* o : kOptions)
    if (word == o) return true;
  for (const AddedOption& o : added)
    if (word == o.name) return true;
  return false;
}

// A count written in digits alone: strtoul would take leading blanks and a sign, and wrap "-1".
bool allDigits(const std::string& v) {
  if (v.empty()) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv,
                                                const std::vector<AddedOption>& added) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option where a value belongs means the value was left out.
    auto value = [&](std::string& out) -> bool {
      // "--script --headless" is refused here, while a value such as -5 is no option name and
      // passes on to the number checks.
      if (i + 1 >= argc || isOption(argv[i + 1], added)) return false;
      // Advancing i consumes the value, so the loop does not take it for an option next.
      out = argv[++i];
      return !out.empty();
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      if (!value(v)) return "--frames needs a number of frames";
      char* end = nullptr;
      // strtol reports overflow through errno but never resets it, so a stale error has to be
      // cleared first.
      errno = 0;
      long n = std::strtol(v.c_str(), &end, 10);
      if (!allDigits(v) || *end != '\0' || errno != 0 || n < 0) return "--frames: not a frame count: " + excerpt(v);
      o.frames = n;
    } else if (arg == "--seed") {
      if (!value(v)) return "--seed needs a number";
      char* end = nullptr;
      errno = 0;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      if (!allDigits(v) || *end != '\0' || errno != 0) return "--seed: not a seed: " + excerpt(v);
      o.seed = s;
      // Zero is a seed like any other, so the flag is what tells "--seed 0" from no seed at all.
      o.seed_given = true;
    } else if (arg == "--script") {
      if (!value(o.script)) return "--script needs a file";
    } else if (arg == "--data-dir") {
      if (!value(o.data_dir)) return "--data-dir needs a directory";
    } else if (arg == "--log") {
      if (!value(o.log_file)) return "--log needs a file";
    } else if (arg == "--dump-state") {
      if (!value(o.dump_state)) return "--dump-state needs a file";
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return "--screenshot needs a file";
    } else if (arg == "--dump-table") {
      if (!value(o.dump_table)) return "--dump-table needs a table name";
    } else {
      auto game_option = std::find_if(added.begin(), added.end(), [&](const AddedOption& a) { return a.name == arg; });
      // A stray word with no option before it ends here too, as there are no positional arguments.
      if (game_option == added.end()) return "unknown option: " + excerpt(arg);
      // The map entry is made before its value is read, but a missing value discards the whole
      // Options. An option given twice keeps its last value.
      if (!value(o.added[arg])) return arg + " needs " + game_option->needs;
    }
  }
  // Checked after the loop, so a mistake anywhere on the command line is reported ahead of a bad
  // path.
  if (auto error = checkPaths(o)) return *error;
  return o;
}

}  // namespace platform
