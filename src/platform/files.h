#pragma once
// Files: existence, whole-file reads, atomic writes, and the per-user data directory.
#include <optional>
#include <string>

namespace platform {

bool fileExists(const std::string& path);  // a regular file, links followed

// What stands at a path, links followed; Other is a named pipe, a device or a socket.
enum class PathKind { None, File, Directory, Other };
PathKind pathKind(const std::string& path);
// The directory a file at `path` goes into: "." for a bare name.
std::string folderOf(const std::string& path);
// Whether a file may be written at `path`: nothing stands there, a regular file does, or a link
// to one. A directory, a device, a named pipe, a socket or a link to anything else is refused:
// the write would replace it with a regular file, or wait on it.
bool writablePath(const std::string& path);

// Reads default to this bound: more than any file the game reads by itself.
inline constexpr size_t kReadLimit = size_t{64} << 20;
// The bytes of a regular file (links followed) of at most `max_bytes`; nullopt for anything
// else, with the reason in `why` when given. A named pipe or a device is never read, so a read
// neither waits for a writer nor runs on without end.
std::optional<std::string> readFile(const std::string& path, size_t max_bytes = kReadLimit,
                                    std::string* why = nullptr);
// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes
// the directory, so a crash or a full disk never leaves a damaged file or loses the new name.
// A link to a regular file has its target written; a path refused by writablePath is left as it
// is. False (and the old file intact) on failure, with one log line.
bool writeFileAtomic(const std::string& path, const std::string& contents);

// Tests only: the next `count` writes of writeFileAtomic fail as a full disk does.
void failNextWritesForTest(int count);
bool removeFile(const std::string& path);
bool makeDirectories(const std::string& dir);

// The game's data directory when --data-dir names none: `folder` (the game's) in the user's
// data directory ($XDG_DATA_HOME, else ~/.local/share).
std::string defaultDataDir(const std::string& folder);
// The folder of optional real art and sound: `assets/` in the executable's folder or the nearest
// folder above it that holds one, so a build moved with its assets finds them. "assets" (of the
// working directory) when none does.
std::string assetDir();
std::string joinPath(const std::string& dir, const std::string& name);

}  // namespace platform
