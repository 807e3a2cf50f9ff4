#include "platform/log.h"

#include "platform/engine.h"

namespace platform {

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void Log::write(const std::string& line) {
  if (lines_.size() >= kKeptLines) lines_.pop_front();
  lines_.push_back(line);
  if (file_) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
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
  if (Engine* e = Engine::current()) {
    e->log().write(line);
  } else {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace platform
