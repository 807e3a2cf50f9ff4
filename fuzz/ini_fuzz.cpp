// Feeds arbitrary text to the "config.ini" reader. What it keeps must write out as a file that
// reads back clean and the same: the game rewrites the file whenever the language changes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const platform::IniFile first = platform::IniFile::parse(text);
  const std::string written = first.text();
  const platform::IniFile second = platform::IniFile::parse(written);
  if (second.malformedLines() != 0 || second.text() != written) std::abort();
  return 0;
}
