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
// Beside the save: the newest file that loaded damaged, as it was, so that what the repair could
// not read is not lost to the next save.
inline constexpr const char* kDamagedSaveFileName = "version3.sav.damaged";

// The save file's path in the data directory; empty when no engine runs.
std::string saveFilePath();

// A new game's state in the globals, not saved.
void startNewGameState();
// Starts a new game and saves it; false when the file could not be written.
bool createNewSaveData();

// How a failed save reaches the player.
enum class SaveFailureReport {
  Snackbar,  // a snackbar with saveFailedMessage(); it outlives the change of room that often follows
  ByCaller,  // the caller shows it in its own window (the saving notice)
};
// Writes the whole state to "version3.sav" and re-applies the bought capsules. The old file is
// replaced only once the new one is completely written: false (logged, old file kept, and
// reported as `report` says) when the write fails, or when no game has been started or loaded yet.
bool saveData(SaveFailureReport report = SaveFailureReport::Snackbar);

// A save that waits: a battle's end changes the saved game, and the screen it goes to may pay
// a share of its own (a won round, a completed run) and save everything at once. Whatever no
// save has taken by the time that screen's room has started, the start-up controller saves then.
void oweSave();
// Saves when a save is owed; false when none was, or when it failed.
bool settleOwedSave();

enum class LoadOutcome {
  Missing,   // no file (or it could not be read): nothing changed
  Loaded,
  Repaired,  // damaged or incomplete: what could be read was kept, the rest took its defaults
};
// Reads "version3.sav" into the globals. A file that loads damaged is first copied, as it was,
// to "version3.sav.damaged".
LoadOutcome loadData();
// loadData when the file exists, otherwise createNewSaveData.
void checkIfSavedataExist();

// The bytes saveData writes (sections 1 to 13), from the globals; the saved layout and
// preferences are normalised into the globals on the way, as the save does.
platform::Buffer buildSaveBuffer();
// What loadData does with the file's bytes: the whole state replaced, the capsules re-applied.
// Damaged bytes are copied to `damaged_copy` first when it names a path.
LoadOutcome loadSaveBuffer(platform::Buffer buffer, const std::string& damaged_copy = "");

// The profile block, sections 5a to 5d, of the global `profile`.
void saveProfile(platform::Buffer& buffer);
// Reads 5a to 5d (5c and 5d only while bytes remain) into a new Profile.
Profile loadProfile(platform::Buffer& buffer);
void writeProfileRecentFighters(platform::Buffer& buffer);
// Section 5d, or an empty list when the file ends before it.
std::vector<int> readProfileRecentFighters(platform::Buffer& buffer);

}  // namespace shell
