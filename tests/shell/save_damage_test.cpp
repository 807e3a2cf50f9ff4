// Loading damaged saves: counts no list could hold, values outside their range, and the copy
// of the damaged file kept beside the save.
#include <gtest/gtest.h>

#include <fstream>

#include "collection/achievements.h"
#include "collection/cards.h"
#include "game_fixture.h"
#include "platform/files.h"
#include "save_bytes.h"
#include "shell/save_data.h"

namespace {

using namespace testing_shell;
using S = SaveParts;

// Everything a load replaces, to compare a damaged file's load with its sound twin's.
struct Loaded {
  // The defaulted comparison goes through every member, so one added here is checked by each test
  // that compares whole loads, provided loaded() fills it.
  shell::GameData data;
  shell::Profile profile;
  std::vector<int> balls, avatars, waves;
  std::vector<shell::Missions100Entry> missions;
  std::vector<bool> achievements;
  shell::Preferences preferences;
  bool operator==(const Loaded&) const = default;
};

// GoogleTest calls this when a comparison fails. It keeps the message to a few words instead of a
// dump of the raw object.
void PrintTo(const Loaded& l, std::ostream* os) { *os << "gold " << l.data.gold << ", name " << l.profile.name; }

// Each test copies or cuts the sound file in `parts`, writes it where the game looks for its save,
// and loads it through the game's own loader. The lists hold distinct values, so a count read
// wrongly shows up as shifted data.
class SaveDamage : public GameTest {
 protected:
  // A played game's file: every list holds something.
  SaveDamage() : parts(S::newGame(14, shell::profileAvatarFrameCount())) {
    parts.part[S::Gold] = u32(640);
    parts.part[S::Unlocked] = list({4, 131, 20});
    parts.part[S::Buyed] = list({2, 81});
    parts.part[S::Name] = text("Ana");
    parts.part[S::Counters] = u32s({3, 1, 4, 2, 1});
    parts.part[S::Exp] = u32(55);
    parts.part[S::Recent] = list({12, 40, 7});
    parts.part[S::Balls] = list({1, 0, 1, 0, 0, 0, 1});
    Bytes missions = S::missions(1000, 3);
    // After the four-byte count come pairs of flag and rating, so offsets 5 and 7 are the ratings
    // of entries 0 and 1.
    missions[4 + 1] = 5;  // entry 0 rated Z
    missions[4 + 3] = 2;  // entry 1 rated C
    parts.part[S::Missions] = missions;
    parts.part[S::Achievements] = S::flags({1, 0, 0, 1, 0, 0, 0, 0});
    // The middle value is -1 when read as signed, which is a valid record: the sound file loads
    // without repair.
    parts.part[S::Survival] = list({4, 0xFFFFFFFF, 9});
    parts.part[S::Cards] = list({0, 1, 2, 7});
    parts.part[S::Preferences] = text(R"({"camera_border": 85})");
  }

  shell::LoadOutcome loadFile(const Bytes& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the load reads them.
    std::ofstream(savePath(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    // Cleared for each load, so the log checks count only the messages of the latest one.
    engine().log().clear();
    return shell::loadData();
  }
  // Needs a load before it: the game data and the avatar unlocks are optional and are read here
  // without a check.
  Loaded loaded() {
    Loaded l{*g().gameData,       g().profile,        g().ostrivan_balls, *g().profile_avatar_unlocks,
             g().survival_best_waves, g().missions100, {},                g().preferences};
    for (const auto& a : g().achievements) l.achievements.push_back(a.unlocked);
    return l;
  }
  // What the file loads to when nothing in it is damaged.
  Loaded soundLoad(const S& file) {
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
    // nothing.
    EXPECT_EQ(loadFile(file.all()), shell::LoadOutcome::Loaded);
    return loaded();
  }
  std::string damagedPath() const { return (run.dir / shell::kDamagedSaveFileName).string(); }
  // Works on its own copy of the bytes, so the caller's section stays sound. The four bytes from
  // `at` on must lie inside it.
  static Bytes withU32At(Bytes bytes, size_t at, uint32_t v) {
    Bytes b = u32(v);
    std::copy(b.begin(), b.end(), bytes.begin() + long(at));
    return bytes;
  }

  S parts;
};

TEST_F(SaveDamage, ACountNoListCouldHoldIsReadAgainAsTheRestOfTheFileBearsOut) {
  struct Case {
    std::string what;
    S::Section section;
    size_t at;  // the count's offset inside the section
    uint32_t count;
  };
  const uint32_t all_ones = 0xFFFFFFFF;
  // Only the count is changed, and the entries behind it stay whole, so the true count can still
  // be found. The history section has two kinds: the number of sagas at offset 0 and the length of
  // the first row at offset 4. A count of 170 asks for 680 bytes, which the file does have, so
  // measuring the bytes left would not be enough to reject it.
  const std::vector<Case> cases = {
      {"offered capsules, all ones", S::Unlocked, 0, all_ones},
      {"offered capsules, past the table but within the bytes", S::Unlocked, 0, 170},
      {"bought capsules", S::Buyed, 0, all_ones},
      {"sagas past the table", S::History, 0, 15},
      {"a chapter row past 50", S::History, 4, 51},
      {"recent fighters", S::Recent, 0, 51},
      {"balls", S::Balls, 0, 8},
      {"avatar flags", S::Avatars, 0, all_ones},
      {"missions", S::Missions, 0, all_ones},
      {"achievements", S::Achievements, 0, all_ones},
      {"survival records", S::Survival, 0, all_ones},
      {"cards past the card table", S::Cards, 0, shell::kCardCount + 1},
  };
  const Loaded expected = soundLoad(parts);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    S file = parts;
    file.part[c.section] = withU32At(file.part[c.section], c.at, c.count);
    EXPECT_EQ(loadFile(file.all()), shell::LoadOutcome::Repaired);
    // A repair must lose nothing: the result equals the sound file's load in every member, not
    // only in the damaged list.
    EXPECT_EQ(loaded(), expected);
    EXPECT_EQ(loggedCount("Save file repaired"), 1);
    EXPECT_TRUE(logged("the count " + std::to_string(c.count) + " at byte"));
    EXPECT_TRUE(logged("with which the rest of the file reads whole"));
  }
}

TEST_F(SaveDamage, ACountThatNoReadingBearsOutEmptiesItsListAndTheRestTakesDefaults) {
  // The file is also cut short, so no count makes the rest read whole.
  S file = parts;
  file.part[S::Unlocked] = withU32At(file.part[S::Unlocked], 0, 0xFFFFFFFF);
  Bytes bytes = file.upTo(S::Missions);
  // The file now ends in the middle of the last avatar flag, so even the true count of 3 does not
  // lead to a whole reading.
  bytes.resize(bytes.size() - 2);
  EXPECT_EQ(loadFile(bytes), shell::LoadOutcome::Repaired);
  EXPECT_EQ(g().gameData->gold, 640) << "what came before the count";
  EXPECT_TRUE(g().gameData->unlockedCapsules.empty()) << "no stray ids";
  // This list was sound in the file, but with the length before it unknown its start cannot be
  // found.
  EXPECT_TRUE(g().gameData->buyedCapsules.empty());
  EXPECT_EQ(g().gameData->history_chapters, shell::createHistoryChapters(g().sagas_data));
  EXPECT_EQ(g().profile.name, "User");
  // Ids read from the wrong bytes would also have put capsules on offer in the shop.
  for (const auto& capsule : g().capsules) ASSERT_EQ(capsule.quantity_in_shop, 0) << capsule.id;
  collection::checkAndUnlockAchievements();
  EXPECT_FALSE(collection::isAchievementUnlocked(2)) << "no collector from stray ids";
  EXPECT_TRUE(logged("it reads as empty and what follows takes its defaults"));
}

TEST_F(SaveDamage, ValuesOutsideTheirRangeTakeTheirDefaults) {
  struct Case {
    std::string what;
    S::Section section;
    size_t at;
    Bytes value;
  };
  // Row 0's values start after the saga count and the row's own count, at 8. Row 1's start 204
  // bytes later, at 212. Entry 1's rating is at 7, past the count, entry 0's pair and its own
  // flag.
  const size_t row0 = 4 + 4, row1 = row0 + 204, avatar0 = 4, mission1 = 4 + 2 + 1;
  const std::vector<Case> cases = {
      {"a rating of 9", S::Missions, mission1, {9}},
      {"a rating of 255", S::Missions, mission1, {255}},
      {"chapter 0 of saga 0 at 7", S::History, row0, u32(7)},
      {"chapter 0 of saga 1 at 98", S::History, row1, u32(98)},
      {"a ball of 2", S::Balls, 4, u32(2)},
      {"an avatar flag of 3", S::Avatars, avatar0, u32(3)},
      {"a survival record of -5", S::Survival, 4, u32(uint32_t(-5))},
      {"a recent fighter outside the roster", S::Recent, 4, u32(130)},
      {"an avatar past the frames", S::Counters, 0, u32(9999)},
  };
  // Loaded once from the undamaged file. Each case then changes in a copy the one value it expects
  // to differ.
  Loaded expected = soundLoad(parts);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    S file = parts;
    // Written over the old bytes without moving any, so the sections behind keep their places and
    // only the value itself is wrong. A rating is one byte, the other values four.
    std::copy(c.value.begin(), c.value.end(), file.part[c.section].begin() + long(c.at));
    EXPECT_EQ(loadFile(file.all()), shell::LoadOutcome::Repaired);
    Loaded want = expected;
    switch (c.section) {
      case S::Missions: want.missions[1].rating = 0; break;
      case S::History: break;  // a new game's state of that chapter: what the sound file holds
      case S::Balls: want.balls[0] = 0; break;
      // Frame 0 is among the avatars open from the start, so its default is 1 and not 0.
      case S::Avatars: want.avatars[0] = 1; break;
      case S::Survival: want.waves[0] = -1; break;
      // A fighter has no default to fall back on: the entry is dropped and the list becomes one
      // shorter.
      case S::Recent: want.profile.last_selected_fighters = {40, 7}; break;
      case S::Counters: want.profile.avatar = 0; break;
      default: break;
    }
    EXPECT_EQ(loaded(), want);
    EXPECT_TRUE(logged("out of range took the default"));
  }
}

TEST_F(SaveDamage, StoryRowsTheFileLacksAreANewGamesRows) {
  // Cut inside saga 1's row: saga 2's chapter 0 must still open, as in a new game.
  const Bytes bytes = cat({parts.upTo(S::History), u32(14), list(std::vector<uint32_t>(50, 3)), u32(50), u32(1)});
  EXPECT_EQ(loadFile(bytes), shell::LoadOutcome::Repaired);
  const auto& rows = g().gameData->history_chapters;
  const auto fresh = shell::createHistoryChapters(g().sagas_data);
  ASSERT_EQ(rows.size(), fresh.size());
  EXPECT_EQ(rows[0], std::vector<int>(50, 3)) << "the row the file holds";
  EXPECT_EQ(rows[1][0], 1);
  // The values row 1 lacks are filled in one by one, and the value it does hold is kept.
  EXPECT_EQ(rows[1][1], 99);
  for (size_t s = 2; s < rows.size(); ++s) EXPECT_EQ(rows[s], fresh[s]) << "saga " << s;
  EXPECT_EQ(rows[2][0], 0) << "a chapter to play";

  // Not even the count: every row a new game's.
  EXPECT_EQ(loadFile(cat({parts.upTo(S::History), Bytes{14, 0}})), shell::LoadOutcome::Repaired);
  EXPECT_EQ(g().gameData->history_chapters, fresh);
}

TEST_F(SaveDamage, ADamagedFileIsCopiedAsItWasBeforeAnySaveAndASoundOneIsNot) {
  ASSERT_EQ(loadFile(parts.all()), shell::LoadOutcome::Loaded);
  // The file ends exactly between two sections, which counts as an earlier format and not as
  // damage, so no copy is made.
  ASSERT_EQ(loadFile(parts.upTo(S::Exp)), shell::LoadOutcome::Loaded) << "an older, shorter file";
  EXPECT_FALSE(platform::fileExists(damagedPath()));

  S first = parts;
  first.part[S::Unlocked] = withU32At(first.part[S::Unlocked], 0, 0xFFFFFFFF);
  ASSERT_EQ(loadFile(first.all()), shell::LoadOutcome::Repaired);
  // The expected copy is the file as it was written, still with the bad count in it, and not the
  // repaired state.
  const Bytes first_bytes = first.all();
  EXPECT_EQ(platform::readFile(damagedPath()), std::string(first_bytes.begin(), first_bytes.end()));
  EXPECT_TRUE(logged("the file as it was is kept as version3.sav.damaged"));

  ASSERT_TRUE(shell::saveData());
  EXPECT_EQ(platform::readFile(damagedPath()), std::string(first_bytes.begin(), first_bytes.end()))
      << "the save replaces the save file only";
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded) << "what was saved is sound";

  // One byte after the last section is enough to count as damage, although every section reads
  // well.
  const Bytes second = cat({parts.all(), Bytes{7}});
  ASSERT_EQ(loadFile(second), shell::LoadOutcome::Repaired);
  EXPECT_EQ(platform::readFile(damagedPath()), std::string(second.begin(), second.end())) << "the newest copy";
}

TEST_F(SaveDamage, ACopyThatCannotBeWrittenIsLoggedAndTheLoadGoesOn) {
  std::filesystem::create_directories(damagedPath() + ".tmp");  // the copy's temporary file cannot be made
  // The extra byte spoils no section, so the name can still be checked below. Failing to keep the
  // copy changes neither the outcome nor the loaded data.
  EXPECT_EQ(loadFile(cat({parts.all(), Bytes{7}})), shell::LoadOutcome::Repaired);
  EXPECT_TRUE(logged("the file as it was could not be kept as version3.sav.damaged"));
  EXPECT_EQ(g().profile.name, "Ana");
}

}  // namespace
