#include "shell/save_data.h"

#include <algorithm>
#include <limits>

#include "collection/achievements.h"
#include "collection/capsules.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/globals.h"
#include "shell/save_json.h"
#include "shell/save_profile.h"
#include "shell/save_reader.h"
#include "shell/settings.h"

namespace shell {
namespace {

constexpr int kBallCount = 7;
constexpr int kSurvivalChallenges = 3;

uint32_t toU32(int64_t v) {
  return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<uint32_t>::max()));
}

void writeList(platform::Buffer& out, const std::vector<int>& values) {
  out.writeU32(static_cast<uint32_t>(values.size()));
  for (int v : values) out.writeU32(static_cast<uint32_t>(v));
}

// Empty when no engine runs (nothing to save to).
std::string savePath() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->dataPath(kSaveFileName) : std::string();
}

// Section 4: keeps every row and entry that could be read. False when not even the count could.
bool readHistoryChapters(SaveReader& in, modes::HistoryChapters& rows) {
  auto count = in.u32();
  if (!count) return false;
  rows.clear();
  for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
    std::vector<int> row;
    in.list(row);
    rows.push_back(std::move(row));
  }
  return true;
}

// Later screens index a row per saga and a chapter per mission without looking: rows that are
// missing or short are filled with locked chapters. Returns whether anything was added.
bool completeHistoryChapters(modes::HistoryChapters& rows, size_t sagas) {
  bool added = false;
  if (rows.size() < sagas) {
    rows.resize(sagas);
    added = true;
  }
  for (auto& row : rows) {
    if (row.size() < static_cast<size_t>(modes::HISTORY_ROW_LENGTH)) {
      row.resize(modes::HISTORY_ROW_LENGTH, modes::ChapterState::LOCKED);
      added = true;
    }
  }
  return added;
}

// A JSON section: its text, or nothing when it is absent, empty or could not be read.
std::optional<std::string> readJsonSection(SaveReader& in, const char* name, std::vector<std::string>& repairs) {
  if (!in.present(name)) return std::nullopt;
  auto text = in.text();
  if (!text || text->empty()) return std::nullopt;
  if (!isJsonObjectText(*text)) {
    repairs.push_back(std::string("section ") + name + " is not a JSON object");
    return std::nullopt;
  }
  return text;
}

}  // namespace

void startNewGameState() {
  Globals& g = global();
  g.gameData = GameData{};
  g.mobile_device_config = normalizeMobileDeviceConfig(g.mobile_device_config);
  g.profile = createProfile("User", 0);
  g.profile_avatar_unlocks = createProfileAvatarUnlocks();
  g.ostrivan_balls.assign(kBallCount, 0);
  g.gameData->history_chapters = modes::createHistoryChapters(g.sagas_data);
  g.missions100 = modes::createMissions100();
  collection::createAchievements();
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
  out.writeU32(static_cast<uint32_t>(data.history_chapters.size()));
  for (const auto& row : data.history_chapters) writeList(out, row);
  saveProfile(out);
  writeList(out, g.ostrivan_balls);
  writeList(out, g.profile_avatar_unlocks ? *g.profile_avatar_unlocks : createProfileAvatarUnlocks());

  out.writeU32(modes::kMissions100Count);
  const modes::Missions100Entry fallback{};
  for (size_t i = 0; i < static_cast<size_t>(modes::kMissions100Count); ++i) {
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

bool saveData() {
  Globals& g = global();
  if (!g.gameData) {
    // Writing now would replace the player's file with an empty game.
    platform::debugLog("Save skipped: no game has been started or loaded");
    return false;
  }
  platform::debugLog("Saving data: " + gameDataJson(*g.gameData));
  platform::Buffer bytes = buildSaveBuffer();
  std::string path = savePath();
  bool written = !path.empty() && bytes.save(path);
  if (!written) platform::debugLog(std::string("Save failed: ") + kSaveFileName + " was not written; the previous file is kept");
  collection::unlockLoadedFighters();
  return written;
}

LoadOutcome loadSaveBuffer(platform::Buffer buffer) {
  Globals& g = global();
  SaveReader in(buffer);
  std::vector<std::string> repairs;

  GameData data;
  data.unlocked_cards.clear();
  in.section("1 (gold)");
  if (auto gold = in.u32()) data.gold = *gold;
  in.section("2 (unlockedCapsules)");
  in.list(data.unlockedCapsules);
  in.section("3 (buyedCapsules)");
  in.list(data.buyedCapsules);
  in.section("4 (history_chapters)");
  if (!readHistoryChapters(in, data.history_chapters)) data.history_chapters = modes::createHistoryChapters(g.sagas_data);
  Profile profile = loadProfile(in);

  std::vector<int> balls(kBallCount, 0);
  if (in.present("6 (ostrivan_balls)")) in.list(balls);

  std::vector<int> avatars = createProfileAvatarUnlocks();
  if (in.present("7 (profile_avatar_unlocks)")) {
    std::vector<int> stored = avatars;  // kept when not even the count can be read
    in.list(stored);
    if (stored.size() < avatars.size()) {
      // Every frame gets an entry, so bought frames can be re-applied. A whole list leaves the
      // frames it lacks locked, as it says; a list cut short takes the new-game flags for them.
      repairs.push_back("profile_avatar_unlocks extended from " + std::to_string(stored.size()) + " to " +
                        std::to_string(avatars.size()) + " frames");
      if (!in.damaged()) std::fill(avatars.begin(), avatars.end(), 0);
      std::copy(stored.begin(), stored.end(), avatars.begin());
    } else {
      avatars = std::move(stored);
    }
  }

  std::vector<modes::Missions100Entry> missions = modes::createMissions100();
  if (in.present("8 (missions100)")) {
    if (auto count = in.u32()) {
      for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
        auto unlocked = in.u8();
        auto rating = in.u8();
        if (i >= missions.size()) continue;  // entries past 1000 are read and dropped
        if (unlocked) missions[i].unlocked = *unlocked != 0;
        if (rating) missions[i].rating = *rating;
      }
    }
  }

  std::vector<collection::AchievementRecord> achievements = collection::buildAchievementTable();
  if (in.present("9 (achievements)")) {
    if (auto count = in.u32()) {
      for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
        auto flag = in.u8();
        if (flag && i < achievements.size()) achievements[i].unlocked = *flag != 0;
      }
    }
  }

  std::vector<int> waves(kSurvivalChallenges, -1);
  if (in.present("10 (survival_best_waves)")) {
    if (auto count = in.u32()) {
      for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
        auto wave = in.s32();
        if (wave && i < waves.size()) waves[i] = *wave;
      }
    }
  }

  data.unlocked_cards = {0, 1, 2, 3, 4};
  if (in.present("11 (unlocked_cards)")) in.list(data.unlocked_cards);

  MobileDeviceConfig layout = normalizeMobileDeviceConfig(g.mobile_device_config);
  if (auto text = readJsonSection(in, "12 (mobile_device_config)", repairs)) layout = normalizeMobileDeviceConfig(*text);
  Preferences preferences = createPreferences();
  if (auto text = readJsonSection(in, "13 (preferences)", repairs)) preferences = normalizePreferences(*text);

  if (in.damaged()) {
    repairs.insert(repairs.begin(), "the file ends inside section " + in.damagedIn() + " at byte " +
                                        std::to_string(in.damagedAt()) + " of " + std::to_string(buffer.size()));
  } else if (!buffer.atEnd()) {
    repairs.push_back(std::to_string(buffer.remaining()) + " bytes after the last section ignored");
  }
  if (completeHistoryChapters(data.history_chapters, g.sagas_data.size()))
    repairs.push_back("history_chapters completed with locked chapters");
  if (!repairs.empty()) {
    std::string line = "Save file repaired: ";
    for (size_t i = 0; i < repairs.size(); ++i) line += (i ? "; " : "") + repairs[i];
    platform::debugLog(line + "; what could not be read takes its defaults");
  }

  g.gameData = std::move(data);
  g.profile = std::move(profile);
  g.mobile_device_config = layout;
  g.preferences = preferences;
  g.ostrivan_balls = std::move(balls);
  g.profile_avatar_unlocks = std::move(avatars);
  g.missions100 = std::move(missions);
  g.achievements = std::move(achievements);
  g.survival_best_waves = std::move(waves);

  platform::debugLog("Loaded data: " + gameDataJson(*g.gameData));
  platform::debugLog("Loaded profile: " + profileJson(g.profile));
  platform::debugLog("Loaded profile_avatar_unlocks: " + intListJson(*g.profile_avatar_unlocks));

  for (int id : g.gameData->buyedCapsules) {
    if (auto* capsule = collection::getCapsuleById(id)) {
      capsule->quantity = 1;
      capsule->locked = false;
    }
  }
  for (int id : g.gameData->unlockedCapsules) {
    if (auto* capsule = collection::getCapsuleById(id)) {
      capsule->quantity_in_shop = 1;
      capsule->locked = false;
    }
  }
  collection::unlockLoadedFighters();
  unlockLoadedProfileAvatars();
  return repairs.empty() ? LoadOutcome::Loaded : LoadOutcome::Repaired;
}

LoadOutcome loadData() {
  std::string path = savePath();
  if (path.empty() || !platform::fileExists(path)) return LoadOutcome::Missing;
  auto buffer = platform::Buffer::load(path);
  if (!buffer) {
    platform::debugLog(std::string("Load failed: ") + kSaveFileName + " could not be read; nothing changed");
    return LoadOutcome::Missing;
  }
  return loadSaveBuffer(std::move(*buffer));
}

void checkIfSavedataExist() {
  if (platform::fileExists(savePath())) {
    loadData();
  } else {
    createNewSaveData();
  }
}

}  // namespace shell
