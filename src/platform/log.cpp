/*
 * Keeps recent lines in memory and passes each on to the open file, or else to stderr if echo is
 * on.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine.h"

namespace platform {

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  file_error_.clear();
  // O_NONBLOCK makes opening a pipe without a reader fail instead of hang.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // once open, lines are written whole
  file_ = ::fdopen(fd, "w");
  // The descriptor is still ours if fdopen() fails; otherwise fclose() closes it.
  if (!file_) ::close(fd);
  return file_ != nullptr;
}

void Log::write(const std::string& line) {
  if (lines_.size() >= kKeptLines) lines_.pop_front();
  lines_.push_back(line);
  ++written_;
  if (file_) {
    const bool written = std::fputs(line.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF;
    // Flushed per line so a crash loses none already written. The flush runs even after a failed
    // write, and only the first error is kept.
    if ((std::fflush(file_) != 0 || !written) && file_error_.empty()) file_error_ = std::strerror(errno);
  } else if (echo_) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
  }
}

bool Log::contains(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void debugLog(const std::string& line) {
  // The engine's log applies its own file and echo settings.
  if (Engine* e = Engine::current()) {
    e->log().write(line);
  } else {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace platform
