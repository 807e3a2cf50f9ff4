#pragma once
// The move data files compiled into the game (the build writes their text into a source file).
#include <span>

namespace moves {

struct MoveDataFile {
  const char* name;  // the file's name under src/moves/data/
  const char* text;
};

std::span<const MoveDataFile> moveDataFiles();

}  // namespace moves
