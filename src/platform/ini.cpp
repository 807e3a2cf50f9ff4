/*
 * Parses ini text into nested maps of section, key and value, answers lookups with fallbacks, and
 * writes the maps back as text. Loading goes through readFile and parse, saving through text and
 * writeFileAtomic. Lines that do not parse are counted and skipped, so parsing itself does not
 * fail. Comments and the original order are not kept: saved sections and keys come out sorted.
 */
#include "platform/ini.h"

#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace platform {
namespace {

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Unsigned bytes let UTF-8 text (0x80 and up) pass; control bytes other than tab do not.
bool printable(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 && c != '\t') return false;
  return true;
}

}  // namespace

std::optional<IniFile> IniFile::load(const std::string& path, std::string* why) {
  auto text = readFile(path, kMaxBytes, why);
  if (!text) return std::nullopt;
  return parse(*text);
}

IniFile IniFile::parse(const std::string& text) {
  IniFile ini;
  std::string section;
  bool inSection = false;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    std::string line = trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (!printable(line)) {
      ++ini.malformed_;
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']') {
        ++ini.malformed_;
        // Keys after a broken header are counted as malformed until the next good one, rather than
        // landing in the previous section.
        inSection = false;
        continue;
      }
      section = trim(line.substr(1, line.size() - 2));
      inSection = true;
      continue;
    }
    // The first '=' splits the line, so a value may contain more of them.
    size_t eq = line.find('=');
    if (eq == std::string::npos || !inSection) {
      ++ini.malformed_;
      continue;
    }
    std::string key = trim(line.substr(0, eq));
    std::string value = trim(line.substr(eq + 1));
    // Quotes go after trimming, so blanks inside them survive. The size check leaves a lone quote
    // as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (key.empty()) {
      ++ini.malformed_;
      continue;
    }
    // Repeated sections merge, and the last of duplicate keys wins.
    ini.sections_[section][key] = value;
  }
  return ini;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return fallback;
  auto k = s->second.find(key);
  return k == s->second.end() ? fallback : k->second;
}

// A leading number is enough: "12px" reads as 12, while "abc" gives the fallback.
double IniFile::readReal(const std::string& section, const std::string& key, double fallback) const {
  if (!has(section, key)) return fallback;
  std::string v = readString(section, key, "");
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  return (end == v.c_str()) ? fallback : d;
}

bool IniFile::has(const std::string& section, const std::string& key) const {
  auto s = sections_.find(section);
  return s != sections_.end() && s->second.count(key) > 0;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
  sections_[section][key] = value;
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
  std::ostringstream out;
  out << value;
  sections_[section][key] = out.str();
}

std::string IniFile::text() const {
  std::ostringstream out;
  for (const auto& [name, keys] : sections_) {
    out << '[' << name << "]\n";
    // Values are quoted so that parse keeps their outer blanks.
    for (const auto& [key, value] : keys) out << key << "=\"" << value << "\"\n";
  }
  return out.str();
}

bool IniFile::save(const std::string& path) const { return writeFileAtomic(path, text()); }

}  // namespace platform
