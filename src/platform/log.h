#pragma once
// Debug output: plain lines, kept in memory for tests and written to stderr or a log file.
#include <cstdio>
#include <deque>
#include <string>

namespace platform {

class Log {
 public:
  ~Log();
  void write(const std::string& line);
  // Where lines go besides memory: stderr (the default), a file, or nowhere. A named pipe no
  // one reads is not waited on: it cannot be opened.
  bool openFile(const std::string& path);
  // Why a line could not be written to the file ("" while every line was): a full disk must
  // not pass for a complete log.
  const std::string& fileError() const { return file_error_; }
  void setEcho(bool echo) { echo_ = echo; }
  const std::deque<std::string>& lines() const { return lines_; }
  long written() const { return written_; }  // lines written since the start, the dropped ones too
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  static constexpr size_t kKeptLines = 20000;  // oldest lines drop out past this
  std::deque<std::string> lines_;
  std::FILE* file_ = nullptr;
  bool echo_ = true;
  long written_ = 0;
  std::string file_error_;
};

// Writes one line to the running engine's log (stderr when no engine runs).
void debugLog(const std::string& line);

}  // namespace platform
