/*
 * Turns the game state held in the globals into the save file's bytes and writes them out. The
 * other ways to save end in saveData: createNewSaveData calls it after resetting the globals, and
 * settleOwedSave calls it when oweSave has set the flag. It builds the complete buffer in memory
 * before it touches the file. The write order in buildSaveBuffer is the file format itself, since
 * no section carries a mark, so the loader has to read in that same order.
 */
#include "shell/save_data.h"

#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/achievement_record.h"
#include "shell/capsule_record.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/save_json.h"
#include "shell/settings.h"

namespace shell {
namespace {

// Values outside 32 bits are clamped, not wrapped: -5 is stored as 0 and 5000000000 as 4294967295.
uint32_t toU32(int64_t v) {
  return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<uint32_t>::max()));
}

void writeList(platform::Buffer& out, const std::vector<int>& values) {
  out.writeU32(static_cast<uint32_t>(values.size()));
  for (int v : values) out.writeU32(static_cast<uint32_t>(v));
}

// The player must not go on believing the game was saved. The snackbar outlives the change
// of room that often follows a save (a battle's end, a finished run).
void reportSaveFailure() {
  if (!platform::Engine::current()) return;
  SnackbarView* bar = showSnackbar(saveFailedMessage());
  bar->persistent = true;
}

}  // namespace

std::string saveFilePath() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->dataPath(kSaveFileName) : std::string();
}

void startNewGameState() {
  Globals& g = global();
  // The fresh GameData has to come first: the chapters below are stored through g.gameData, which
  // may hold nothing until then.
  g.gameData = GameData{};
  g.mobile_device_config = normalizeMobileDeviceConfig(g.mobile_device_config);
  g.profile = createProfile("User", 0);
  g.profile_avatar_unlocks = createProfileAvatarUnlocks();
  g.ostrivan_balls.assign(kOstrivanBallCount, 0);
  g.gameData->history_chapters = shell::createHistoryChapters(g.sagas_data);
  g.missions100 = shell::createMissions100();
  shell::createAchievements();
}

bool createNewSaveData() {
  startNewGameState();
  return saveData();
}

platform::Buffer buildSaveBuffer() {
  Globals& g = global();
  const GameData data = g.gameData.value_or(GameData{});
  platform::Buffer out;
  out.writeU32(toU32(data.gold));
  writeList(out, data.unlockedCapsules);
  writeList(out, data.buyedCapsules);
  // Nested lists: a row count, then each row with its own count. Two rows of three chapters take 4
  // + 2 * (4 + 12) = 36 bytes.
  out.writeU32(static_cast<uint32_t>(data.history_chapters.size()));
  for (const auto& row : data.history_chapters) writeList(out, row);
  saveProfile(out);
  writeList(out, g.ostrivan_balls);
  writeList(out, g.profile_avatar_unlocks ? *g.profile_avatar_unlocks : createProfileAvatarUnlocks());

  out.writeU32(shell::kMissions100Count);
  const shell::Missions100Entry fallback{};
  for (size_t i = 0; i < static_cast<size_t>(shell::kMissions100Count); ++i) {
    // The count written above is fixed, so a shorter table is padded with default entries; writing
    // fewer would shift every later section.
    const auto& entry = i < g.missions100.size() ? g.missions100[i] : fallback;
    out.writeU8(entry.unlocked ? 1 : 0);
    out.writeU8(static_cast<uint8_t>(entry.rating));
  }

  out.writeU32(static_cast<uint32_t>(g.achievements.size()));
  for (const auto& a : g.achievements) out.writeU8(a.unlocked ? 1 : 0);

  out.writeU32(static_cast<uint32_t>(g.survival_best_waves.size()));
  for (int wave : g.survival_best_waves) out.writeS32(wave);
  writeList(out, data.unlocked_cards);

  g.mobile_device_config = normalizeMobileDeviceConfig(g.mobile_device_config);
  out.writeString(mobileDeviceConfigToJson(g.mobile_device_config));
  g.preferences = normalizePreferences(g.preferences);
  out.writeString(preferencesToJson(g.preferences));
  return out;
}

void oweSave() { global().save_owed = true; }

// The flag is tested first, so nothing is written when no save is owed; saveData itself clears it.
bool settleOwedSave() { return global().save_owed && saveData(); }

bool saveData(SaveFailureReport report) {
  Globals& g = global();
  g.save_owed = false;  // this save takes whatever was waiting
  if (!g.gameData) {
    // Writing now would replace the player's file with an empty game.
    platform::debugLog("Save skipped: no game has been started or loaded");
    return false;
  }
  platform::debugLog("Saving data: " + gameDataJson(*g.gameData));
  platform::Buffer bytes = buildSaveBuffer();
  std::string path = saveFilePath();
  // An empty path, which means no engine is running, counts as a failed save and never reaches the
  // write.
  bool written = !path.empty() && bytes.save(path);
  if (!written) {
    platform::debugLog(std::string("Save failed: ") + kSaveFileName + " was not written; the previous file is kept");
    if (report == SaveFailureReport::Snackbar) reportSaveFailure();
  }
  shell::unlockLoadedFighters();
  return written;
}

}  // namespace shell
