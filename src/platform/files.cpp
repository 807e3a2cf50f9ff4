/*
 * Reads, writes and locates files for the rest of the program, reporting failure through return
 * values and the debug log. writeFileAtomic() carries the most rules: it fills a temporary file
 * beside the target, flushes it, then renames it over the target, so a reader finds either the old
 * contents or the new. writeTarget() decides beforehand what may be replaced, and writablePath()
 * asks it the same question without writing. Paths are put together by joinPath(), which the data
 * directory lookup uses as well.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/log.h"

namespace platform {

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Links are followed, so a dangling link is None, and so is a path that cannot be examined.
PathKind pathKind(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return PathKind::None;
  if (std::filesystem::is_regular_file(status)) return PathKind::File;
  if (std::filesystem::is_directory(status)) return PathKind::Directory;
  return PathKind::Other;
}

std::string folderOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  // A bare name such as "save.txt" has no parent, and "." gives callers a directory they can open.
  return parent.empty() ? "." : parent;
}

namespace {

int g_failing_writes = 0;  // tests: writes still to fail as on a full disk

// Reads errno, so it has to come before any call that may change it.
std::string errorText() { return std::strerror(errno); }

// Where a write of `path` goes: the path itself, or the regular file a link leads to; nullopt
// when the path holds anything a regular file must not replace.
std::optional<std::string> writeTarget(const std::string& path, std::string& why) {
  struct stat at {};
  // lstat sees a link itself rather than what it leads to. A missing name is fine, since the write
  // will create it.
  if (::lstat(path.c_str(), &at) != 0) {
    if (errno == ENOENT) return path;
    why = errorText();
    return std::nullopt;
  }
  if (S_ISREG(at.st_mode)) return path;
  if (!S_ISLNK(at.st_mode)) {
    why = "not a regular file";
    return std::nullopt;
  }
  struct stat to {};
  // Writing to the resolved file keeps the link, which a rename onto `path` would replace.
  // realpath allocates the buffer, so each way out frees it.
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved || ::stat(resolved, &to) != 0 || !S_ISREG(to.st_mode)) {
    std::free(resolved);
    why = "a link to no regular file";
    return std::nullopt;
  }
  std::string target(resolved);
  std::free(resolved);
  return target;
}

// A new name lives in its directory; until that is on disk a crash may lose it.
void flushDirectory(const std::string& path) {
  int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // EINVAL means the file system cannot flush directories. Other failures are only logged, because
  // the new file is already in place.
  if (::fsync(fd) != 0 && errno != EINVAL) debugLog("cannot flush the directory of " + path + ": " + errorText());
  ::close(fd);
}

}  // namespace

// Judges only what stands at the path; permissions and free space show up when writing.
bool writablePath(const std::string& path) {
  std::string why;
  return writeTarget(path, why).has_value();
}

void failNextWritesForTest(int count) { g_failing_writes = count; }

std::optional<std::string> readFile(const std::string& path, size_t max_bytes, std::string* why) {
  auto fail = [&](const std::string& reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  struct stat st {};
  // Looked at before opening, so that a device or pipe is normally never opened at all.
  if (::stat(path.c_str(), &st) != 0) return fail(errorText());
  if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? "a directory" : "not a regular file");
  // Not blocking: what stood there when looked at may have been swapped for a named pipe.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errorText());
  // Checked again on the open descriptor, which no later change of the path can affect.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  std::string text;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Taken before close, which may overwrite errno.
      const std::string reason = errorText();
      ::close(fd);
      return fail(reason);
    }
    if (n == 0) break;
    // Counts the bytes really read, not the size reported earlier, so a file that grows meanwhile
    // is still held to the limit. Exactly max_bytes is accepted.
    if (text.size() + static_cast<size_t>(n) > max_bytes) {
      ::close(fd);
      return fail("larger than " + std::to_string(max_bytes) + " bytes");
    }
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool writeFileAtomic(const std::string& requested, const std::string& contents) {
  std::string why;
  const std::optional<std::string> target = writeTarget(requested, why);
  if (!target) {
    debugLog("write failed: " + requested + ": " + why);
    return false;
  }
  const std::string& path = *target;
  const std::string tmp = path + ".tmp";
  // A left-over temporary file is ours to replace; anything else standing there is not.
  struct stat old {};
  if (::lstat(tmp.c_str(), &old) == 0 && (S_ISREG(old.st_mode) || S_ISLNK(old.st_mode))) ::unlink(tmp.c_str());
  // O_EXCL refuses a name that already exists, so a directory or pipe left standing there makes
  // the write fail here.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    debugLog("write failed: cannot create " + tmp + ": " + errorText());
    return false;
  }
  const bool injected = g_failing_writes > 0;
  if (injected) --g_failing_writes;
  size_t done = 0;
  // An injected failure enters the loop even for empty contents, which would otherwise skip it and
  // succeed.
  while (done < contents.size() || injected) {
    ssize_t n = -1;
    if (injected)
      errno = ENOSPC;
    else
      n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes written is a failure too, or the loop might never end.
    if (n <= 0) {
      debugLog("write failed: " + tmp + ": " + errorText());
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    // A write may take only part: after 4096 of 10000 bytes, the next one starts at 4096 with 5904
    // to go.
    done += static_cast<size_t>(n);
  }
  // Flushed before the rename; otherwise a crash could leave the final name on incomplete
  // contents.
  const bool synced = ::fsync(fd) == 0;
  const int sync_error = errno;
  // Closed whether or not the flush worked, and the flush's error is the one reported.
  if (::close(fd) != 0 || !synced) {
    if (!synced) errno = sync_error;
    debugLog("write failed: cannot flush " + tmp + ": " + errorText());
    ::unlink(tmp.c_str());
    return false;
  }
  // The temporary file is in the same directory, and rename is atomic only within one file system.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    debugLog("write failed: cannot replace " + path + ": " + errorText());
    ::unlink(tmp.c_str());
    return false;
  }
  flushDirectory(path);
  return true;
}

bool removeFile(const std::string& path) {
  std::error_code ec;
  // False means either that nothing was there or that removal failed.
  return std::filesystem::remove(path, ec);
}

bool makeDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Judged by the outcome, because create_directories also returns false when the directory
  // already exists.
  return std::filesystem::is_directory(dir, ec);
}

std::string defaultDataDir(const std::string& folder) {
  // A variable set to nothing counts as unset. With neither variable, the folder is relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return joinPath(std::string(xdg), folder);
  if (const char* home = std::getenv("HOME"); home && *home)
    return joinPath(joinPath(std::string(home), ".local/share"), folder);
  return folder;
}

// Climbs from the executable: for /opt/g/bin/run it tries /opt/g/bin/assets, /opt/g/assets,
// /opt/assets and /assets, then falls back to the working directory.
std::string assetDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      const std::filesystem::path assets = dir / "assets";
      if (std::filesystem::is_directory(assets, ec)) return assets.string();
      // The root is its own parent, so without this the climb would not end.
      if (dir == dir.root_path()) break;
    }
  return "assets";
}

// Plain text joining: "a" and "a/" with "b" both give "a/b", and a name starting with '/' does not
// replace the directory as it would with std::filesystem.
std::string joinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  std::string path;
  path.reserve(dir.size() + 1 + name.size());
  path += dir;
  if (dir.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace platform
