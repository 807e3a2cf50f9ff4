#pragma once
// The save file "version3.sav": a new game, the save and the load, and the profile block.
// Little-endian, no header or checksum: thirteen sections in a fixed order, the last two JSON
// text. Sections from the profile's experience on may be missing in older, shorter files.
#include <string>
#include <vector>

#include "platform/buffer.h"
#include "shell/profile.h"

namespace shell {

inline constexpr const char* kSaveFileName = "version3.sav";

// A new game's state in the globals, not saved.
void startNewGameState();
// Starts a new game and saves it; false when the file could not be written.
bool createNewSaveData();

// Writes the whole state to "version3.sav" and re-applies the bought capsules. The old file is
// replaced only once the new one is completely written: false (logged, old file kept) when the
// write fails, or when no game has been started or loaded yet.
bool saveData();

enum class LoadOutcome {
  Missing,   // no file (or it could not be read): nothing changed
  Loaded,
  Repaired,  // damaged or incomplete: what could be read was kept, the rest took its defaults
};
// Reads "version3.sav" into the globals.
LoadOutcome loadData();
// loadData when the file exists, otherwise createNewSaveData.
void checkIfSavedataExist();

// The bytes saveData writes (sections 1 to 13), from the globals; the saved layout and
// preferences are normalised into the globals on the way, as the save does.
platform::Buffer buildSaveBuffer();
// What loadData does with the file's bytes: the whole state replaced, the capsules re-applied.
LoadOutcome loadSaveBuffer(platform::Buffer buffer);

// The profile block, sections 5a to 5d, of the global `profile`.
void saveProfile(platform::Buffer& buffer);
// Reads 5a to 5d (5c and 5d only while bytes remain) into a new Profile.
Profile loadProfile(platform::Buffer& buffer);
void writeProfileRecentFighters(platform::Buffer& buffer);
// Section 5d, or an empty list when the file ends before it.
std::vector<int> readProfileRecentFighters(platform::Buffer& buffer);

}  // namespace shell
