#include "platform/options.h"

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string usage() {
  return "usage: game [--headless] [--frames N] [--script FILE] [--data-dir DIR] [--seed S]\n"
         "            [--log FILE] [--dump-state FILE] [--screenshot FILE] [--dump-table NAME]\n"
         "            [--battle FILE]\n";
}

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return !out.empty();
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      if (!value(v)) return "--frames needs a number of frames";
      char* end = nullptr;
      errno = 0;
      long n = std::strtol(v.c_str(), &end, 10);
      if (*end != '\0' || errno != 0 || n < 0) return "--frames: not a frame count: " + v;
      o.frames = n;
    } else if (arg == "--seed") {
      if (!value(v)) return "--seed needs a number";
      char* end = nullptr;
      errno = 0;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      if (*end != '\0' || errno != 0 || v[0] == '-') return "--seed: not a seed: " + v;
      o.seed = s;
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
    } else if (arg == "--battle") {
      if (!value(o.battle)) return "--battle needs a file";
    } else {
      return "unknown option: " + arg;
    }
  }
  return o;
}

}  // namespace platform
