#pragma once
// Ini files: [Section] headers and key=value lines; values may be quoted.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace platform {

class IniFile {
 public:
  // nullopt when the file cannot be read (anything but a regular file of at most kMaxBytes),
  // with the reason in `why` when given; a readable file with lines that do not parse loads
  // what it can and reports them through malformedLines().
  static std::optional<IniFile> load(const std::string& path, std::string* why = nullptr);
  static constexpr size_t kMaxBytes = size_t{1} << 20;
  static IniFile parse(const std::string& text);

  std::string readString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  double readReal(const std::string& section, const std::string& key, double fallback) const;
  bool has(const std::string& section, const std::string& key) const;
  void writeString(const std::string& section, const std::string& key, const std::string& value);
  void writeReal(const std::string& section, const std::string& key, double value);

  std::string text() const;
  bool save(const std::string& path) const;  // atomic
  int malformedLines() const { return malformed_; }

 private:
  std::map<std::string, std::map<std::string, std::string>> sections_;
  int malformed_ = 0;
};

}  // namespace platform
