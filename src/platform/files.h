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
std::optional<std::string> readFile(const std::string& path);
// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a
// crash or a full disk never leaves a damaged file. False (and the old file intact) on failure.
bool writeFileAtomic(const std::string& path, const std::string& contents);
bool removeFile(const std::string& path);
bool makeDirectories(const std::string& dir);

// The directory for "version3.sav" and "config.ini": --data-dir when given, else the user's
// data directory ($XDG_DATA_HOME or ~/.local/share, then "ki-fighters").
std::string defaultDataDir();
std::string joinPath(const std::string& dir, const std::string& name);

}  // namespace platform
