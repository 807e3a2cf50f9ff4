// Loading "version3.sav". Whatever the bytes, the load keeps what it can read soundly and takes
// the defaults for the rest. A list count that no list could hold is damage: the file is read
// again with each count the list could have held in its place, and the one the rest of the file
// bears out is taken; if none is, the section reads as empty and what follows takes its
// defaults. A damaged file is copied aside, as it was, before any save can replace it.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/achievement_record.h"
#include "shell/capsule_record.h"
#include "shell/card_record.h"
#include "shell/challenge_data.h"
#include "shell/globals.h"
#include "shell/save_data.h"
#include "shell/save_json.h"
#include "shell/save_profile.h"
#include "shell/save_reader.h"
#include "shell/settings.h"

namespace shell {
namespace {

constexpr int kSurvivalChallenges = 3;
// A second reading per count the list could have held; a real file needs far fewer.
constexpr size_t kMaxRetries = 4096;
constexpr size_t kListedOutOfRange = 3;  // values named in the repair line; the rest are counted

// What the game ever writes, for judging counts and values. A table that does not exist sets
// no limit.
struct Limits {
  size_t capsules = SaveReader::kNoLimit;
  size_t sagas = SaveReader::kNoLimit;
  size_t avatar_frames = SaveReader::kNoLimit;
  shell::HistoryChapters new_rows;
  std::vector<int> new_avatars;
  MobileDeviceConfig layout;  // the current layout normalised: a file without one keeps it
};

size_t limitOf(size_t table_size) { return table_size ? table_size : SaveReader::kNoLimit; }

Limits currentLimits() {
  const Globals& g = global();
  Limits l;
  l.capsules = limitOf(g.capsules.size());
  l.sagas = limitOf(g.sagas_data.size());
  l.avatar_frames = static_cast<size_t>(profileAvatarFrameCount());
  l.new_rows = shell::createHistoryChapters(g.sagas_data);
  l.new_avatars = createProfileAvatarUnlocks();
  l.layout = normalizeMobileDeviceConfig(g.mobile_device_config);
  return l;
}

struct SaveContents {
  GameData data;
  Profile profile;
  std::vector<int> balls;
  std::vector<int> avatars;
  std::vector<shell::Missions100Entry> missions;
  std::vector<shell::AchievementRecord> achievements;
  std::vector<int> waves;
  MobileDeviceConfig layout;
  Preferences preferences;
};

// One reading of the bytes: what they hold and what had to be repaired on the way.
struct Reading {
  SaveContents contents;
  std::string damage;  // why the reading stopped early; empty when it did not
  std::optional<SaveReader::BadCount> bad_count;
  std::vector<std::string> out_of_range;
  std::vector<std::string> notes;
  size_t trailing = 0;  // bytes after the last section
  // Read to its end with no count or cut to doubt, whatever values had to be defaulted.
  bool whole() const { return damage.empty() && trailing == 0; }
  size_t repairs() const { return out_of_range.size() + notes.size(); }
};

int newGameChapter(const Limits& limits, size_t saga, size_t chapter) {
  if (saga < limits.new_rows.size() && chapter < limits.new_rows[saga].size()) return limits.new_rows[saga][chapter];
  return shell::ChapterState::LOCKED;
}

bool isChapterState(uint32_t v) { return v <= 3 || v == static_cast<uint32_t>(shell::ChapterState::LOCKED); }

void readHistoryChapters(SaveReader& in, const Limits& limits, shell::HistoryChapters& rows) {
  in.section("4 (history_chapters)");
  auto sagas = in.count({.most = limits.sagas, .fixed = true}, 4);
  if (!sagas) return;
  for (uint32_t s = 0; s < *sagas && !in.damaged(); ++s) {
    std::vector<int> row;
    if (auto chapters = in.count({.most = shell::HISTORY_ROW_LENGTH, .fixed = true}, 4)) {
      for (uint32_t c = 0; c < *chapters; ++c) {
        auto v = in.u32();
        if (!v) break;
        if (isChapterState(*v)) {
          row.push_back(static_cast<int>(*v));
        } else {
          in.outOfRange("chapter state " + std::to_string(*v) + " of saga " + std::to_string(s));
          row.push_back(newGameChapter(limits, s, c));
        }
      }
    }
    rows.push_back(std::move(row));
  }
}

// Later screens index a row per saga and a chapter per mission without looking: what the file
// lacks takes a new game's rows, so a short save still has its first chapters open.
bool completeHistoryChapters(shell::HistoryChapters& rows, const Limits& limits) {
  bool added = false;
  for (size_t s = 0; s < limits.new_rows.size(); ++s) {
    if (s == rows.size()) rows.emplace_back();
    auto& row = rows[s];
    for (size_t c = row.size(); c < static_cast<size_t>(shell::HISTORY_ROW_LENGTH); ++c) {
      row.push_back(newGameChapter(limits, s, c));
      added = true;
    }
  }
  return added;
}

// Keeps `values` whose entries are 0 or 1; any other entry takes its place's default.
void keepFlags(SaveReader& in, std::vector<int>& values, const std::vector<int>& defaults, const char* what) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 0 || values[i] == 1) continue;
    in.outOfRange(std::string(what) + " " + std::to_string(static_cast<uint32_t>(values[i])));
    values[i] = i < defaults.size() ? defaults[i] : 0;
  }
}

std::vector<int> readAvatars(SaveReader& in, const Limits& limits) {
  std::vector<int> avatars = limits.new_avatars;
  if (!in.present("7 (profile_avatar_unlocks)")) return avatars;
  std::vector<int> stored = avatars;  // kept when not even the count can be read
  in.list(stored, {.most = limits.avatar_frames, .fixed = true});
  keepFlags(in, stored, limits.new_avatars, "avatar flag");
  if (stored.size() >= avatars.size()) return stored;
  // Every frame gets an entry, so bought frames can be re-applied. A whole list leaves the frames
  // it lacks locked, as it says; a list cut short takes the new-game flags for them.
  in.note("profile_avatar_unlocks extended from " + std::to_string(stored.size()) + " to " +
          std::to_string(avatars.size()) + " frames");
  if (!in.damaged()) std::fill(avatars.begin(), avatars.end(), 0);
  std::copy(stored.begin(), stored.end(), avatars.begin());
  return avatars;
}

std::vector<shell::Missions100Entry> readMissions(SaveReader& in) {
  std::vector<shell::Missions100Entry> missions = shell::createMissions100();
  if (!in.present("8 (missions100)")) return missions;
  auto count = in.count({.most = missions.size(), .fixed = true, .longer_read = true}, 2);  // past 1000: dropped
  if (!count) return missions;
  for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
    auto unlocked = in.u8();
    auto rating = in.u8();
    if (i >= missions.size()) continue;
    if (unlocked) missions[i].unlocked = *unlocked != 0;
    if (!rating) continue;
    if (*rating <= shell::kMaxMissionRating) {
      missions[i].rating = *rating;
    } else {
      in.outOfRange("mission " + std::to_string(i) + " rating " + std::to_string(*rating));
    }
  }
  return missions;
}

std::vector<shell::AchievementRecord> readAchievements(SaveReader& in) {
  std::vector<shell::AchievementRecord> achievements = shell::buildAchievementTable();
  if (!in.present("9 (achievements)")) return achievements;
  auto count = in.count({.most = achievements.size(), .fixed = true, .longer_read = true}, 1);  // past the table: dropped
  if (!count) return achievements;
  for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
    auto flag = in.u8();
    if (flag && i < achievements.size()) achievements[i].unlocked = *flag != 0;
  }
  return achievements;
}

std::vector<int> readSurvivalWaves(SaveReader& in) {
  std::vector<int> waves(kSurvivalChallenges, -1);
  if (!in.present("10 (survival_best_waves)")) return waves;
  auto count = in.count({.most = waves.size(), .longer_read = true}, 4);  // past the third: dropped
  if (!count) return waves;
  for (uint32_t i = 0; i < *count && !in.damaged(); ++i) {
    auto wave = in.s32();
    if (!wave || i >= waves.size()) continue;
    if (*wave >= -1) {
      waves[i] = *wave;
    } else {
      in.outOfRange("survival record " + std::to_string(*wave));
    }
  }
  return waves;
}

// A JSON section: its text, or nothing when it is absent, empty or could not be read.
std::optional<std::string> readJsonSection(SaveReader& in, const char* name) {
  if (!in.present(name)) return std::nullopt;
  auto text = in.text();
  if (!text || text->empty()) return std::nullopt;
  if (!isJsonObjectText(*text)) {
    in.note(std::string("section ") + name + " is not a JSON object");
    return std::nullopt;
  }
  return text;
}

SaveContents readSections(SaveReader& in, const Limits& limits) {
  SaveContents out;
  GameData& data = out.data;
  data.unlocked_cards.clear();
  in.section("1 (gold)");
  if (auto gold = in.u32()) data.gold = *gold;
  in.section("2 (unlockedCapsules)");
  in.list(data.unlockedCapsules, {.most = limits.capsules});
  in.section("3 (buyedCapsules)");
  in.list(data.buyedCapsules, {.most = limits.capsules});
  readHistoryChapters(in, limits, data.history_chapters);
  out.profile = loadProfile(in);

  out.balls.assign(kOstrivanBallCount, 0);
  if (in.present("6 (ostrivan_balls)")) {
    in.list(out.balls, {.most = kOstrivanBallCount, .fixed = true});
    keepFlags(in, out.balls, {}, "ball");
  }
  out.avatars = readAvatars(in, limits);
  out.missions = readMissions(in);
  out.achievements = readAchievements(in);
  out.waves = readSurvivalWaves(in);

  data.unlocked_cards = {0, 1, 2, 3, 4};
  if (in.present("11 (unlocked_cards)")) in.list(data.unlocked_cards, {.most = shell::kCardCount});

  out.layout = limits.layout;
  if (auto text = readJsonSection(in, "12 (mobile_device_config)")) out.layout = normalizeMobileDeviceConfig(*text);
  out.preferences = createPreferences();
  if (auto text = readJsonSection(in, "13 (preferences)")) out.preferences = normalizePreferences(*text);
  return out;
}

Reading readBytes(const std::vector<uint8_t>& bytes, const Limits& limits,
                  std::optional<SaveReader::Retry> retry = std::nullopt) {
  platform::Buffer buffer(bytes);
  SaveReader in(buffer, retry);
  Reading r;
  r.contents = readSections(in, limits);
  if (in.damaged()) {
    r.damage = in.damage();
  } else {
    r.trailing = buffer.remaining();
  }
  r.bad_count = in.badCount();
  r.out_of_range = in.outOfRange();
  r.notes = in.notes();
  return r;
}

// The reading of the bytes that keeps the most: a count that no list could hold is tried
// again, first at the count the game always writes there, then at each value the list could
// have held; the first with which the rest of the file reads whole and needs no value repaired
// wins, else the whole one with the fewest repairs.
Reading readBestOf(const std::vector<uint8_t>& bytes, const Limits& limits, std::vector<std::string>& repairs) {
  Reading first = readBytes(bytes, limits);
  if (!first.bad_count) {
    if (!first.damage.empty()) repairs.push_back(first.damage);
    return first;
  }
  const SaveReader::BadCount bad = *first.bad_count;
  std::vector<uint32_t> counts;
  if (bad.usual) counts.push_back(*bad.usual);
  for (size_t c = 0; c <= std::min(bad.most_sound, kMaxRetries); ++c)
    if (c != bad.usual) counts.push_back(static_cast<uint32_t>(c));
  std::optional<Reading> best;
  uint32_t best_count = 0;
  for (uint32_t c : counts) {
    Reading r = readBytes(bytes, limits, SaveReader::Retry{bad.at, c});
    if (!r.whole() || (best && r.repairs() >= best->repairs())) continue;
    best = std::move(r);
    best_count = c;
    if (best->repairs() == 0) break;
  }
  if (!best) {
    repairs.push_back(first.damage + "; it reads as empty and what follows takes its defaults");
    return first;
  }
  repairs.push_back(first.damage + "; read as " + std::to_string(best_count) +
                    " entries, with which the rest of the file reads whole");
  return std::move(*best);
}

void describeOutOfRange(const std::vector<std::string>& values, std::vector<std::string>& repairs) {
  if (values.empty()) return;
  std::string line = std::to_string(values.size()) + (values.size() == 1 ? " value" : " values") +
                     " out of range took the default (";
  for (size_t i = 0; i < values.size() && i < kListedOutOfRange; ++i) line += (i ? ", " : "") + values[i];
  if (values.size() > kListedOutOfRange) line += ", ...";
  repairs.push_back(line + ")");
}

// Copies the file as it was beside the save, replacing an older copy.
std::string keepDamagedCopy(const std::vector<uint8_t>& bytes, const std::string& path) {
  if (platform::writeFileAtomic(path, std::string(bytes.begin(), bytes.end())))
    return std::string("the file as it was is kept as ") + kDamagedSaveFileName;
  return std::string("the file as it was could not be kept as ") + kDamagedSaveFileName;
}

void applyBoughtCapsules(const GameData& data) {
  for (int id : data.buyedCapsules) {
    if (auto* capsule = shell::getCapsuleById(id)) {
      capsule->quantity = 1;
      capsule->locked = false;
    }
  }
  for (int id : data.unlockedCapsules) {
    if (auto* capsule = shell::getCapsuleById(id)) {
      capsule->quantity_in_shop = 1;
      capsule->locked = false;
    }
  }
}

}  // namespace

LoadOutcome loadSaveBuffer(platform::Buffer buffer, const std::string& damaged_copy) {
  Globals& g = global();
  const Limits limits = currentLimits();
  std::vector<std::string> repairs;
  Reading reading = readBestOf(buffer.bytes(), limits, repairs);
  SaveContents& read = reading.contents;

  if (reading.trailing) repairs.push_back(std::to_string(reading.trailing) + " bytes after the last section ignored");
  describeOutOfRange(reading.out_of_range, repairs);
  repairs.insert(repairs.end(), reading.notes.begin(), reading.notes.end());
  if (completeHistoryChapters(read.data.history_chapters, limits))
    repairs.push_back("history_chapters completed with a new game's chapters");
  if (!repairs.empty()) {
    if (!damaged_copy.empty()) repairs.push_back(keepDamagedCopy(buffer.bytes(), damaged_copy));
    std::string line = "Save file repaired: ";
    for (size_t i = 0; i < repairs.size(); ++i) line += (i ? "; " : "") + repairs[i];
    platform::debugLog(line + "; what could not be read takes its defaults");
  }

  g.gameData = std::move(read.data);
  g.profile = std::move(read.profile);
  g.mobile_device_config = read.layout;
  g.preferences = read.preferences;
  g.ostrivan_balls = std::move(read.balls);
  g.profile_avatar_unlocks = std::move(read.avatars);
  g.missions100 = std::move(read.missions);
  g.achievements = std::move(read.achievements);
  g.survival_best_waves = std::move(read.waves);

  platform::debugLog("Loaded data: " + gameDataJson(*g.gameData));
  platform::debugLog("Loaded profile: " + profileJson(g.profile));
  platform::debugLog("Loaded profile_avatar_unlocks: " + intListJson(*g.profile_avatar_unlocks));

  applyBoughtCapsules(*g.gameData);
  shell::unlockLoadedFighters();
  unlockLoadedProfileAvatars();
  return repairs.empty() ? LoadOutcome::Loaded : LoadOutcome::Repaired;
}

LoadOutcome loadData() {
  std::string path = saveFilePath();
  if (path.empty() || !platform::fileExists(path)) return LoadOutcome::Missing;
  auto buffer = platform::Buffer::load(path);
  if (!buffer) {
    platform::debugLog(std::string("Load failed: ") + kSaveFileName + " could not be read; nothing changed");
    return LoadOutcome::Missing;
  }
  return loadSaveBuffer(std::move(*buffer), platform::engine().dataPath(kDamagedSaveFileName));
}

void checkIfSavedataExist() {
  if (platform::fileExists(saveFilePath())) {
    loadData();
  } else {
    createNewSaveData();
  }
}

}  // namespace shell
