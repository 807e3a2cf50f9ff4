// Loading "version3.sav": older, shorter files, odd counts, and a full round trip.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "collection/achievements.h"
#include "game_fixture.h"
#include "platform/files.h"
#include "save_bytes.h"
#include "shell/overlays.h"
#include "shell/save_data.h"

namespace {

using namespace testing_shell;
using S = SaveParts;

// Each test starts from `parts`, the sections of a new game with 14 sagas, swaps in the sections
// it is about, and joins them with all() or with upTo(X), which stops just before section X.
// GoogleTest builds a new fixture for each test, so edits to `parts` last for one test but do
// carry over between the cases of a loop inside it.
class SaveLoad : public GameTest {
 protected:
  S parts = S::newGame(14, shell::profileAvatarFrameCount());

  shell::LoadOutcome loadFile(const Bytes& bytes) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. With a named stream still open, loadData() could read a file whose last bytes were not
    // yet written.
    std::ofstream(savePath(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return shell::loadData();
  }
  // Copies the unlocked flags out of the globals, so that one comparison checks both their values
  // and the size of the table.
  std::vector<bool> achievementFlags() {
    std::vector<bool> flags;
    for (const auto& a : g().achievements) flags.push_back(a.unlocked);
    return flags;
  }
};

// Without a file the load must stop before it fills in any default: gameData stays unset, and the
// other tests tell a loaded game from none by that.
TEST_F(SaveLoad, MissingFileChangesNothing) {
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Missing);
  EXPECT_FALSE(g().gameData);
  EXPECT_EQ(g().profile.name, "");
}

TEST_F(SaveLoad, FileEndingAfterTheProfileCountersTakesEveryLaterDefault) {
  parts.part[S::Name] = text("Ana");
  // The five counters are stored as avatar, ranking, level, wins, losses, so this is avatar 3,
  // ranking 0, level 4, two wins and one loss.
  parts.part[S::Counters] = u32s({3, 0, 4, 2, 1});
  g().mobile_device_config.alpha = 0.8;  // the current layout survives a file without one
  // 0.01 is below the smallest scale allowed. A layout kept from memory goes through the same
  // limits as one read from a file, so 0.1 is expected after the load.
  g().mobile_device_config.buttons.dash.scale = 0.01;
  EXPECT_EQ(loadFile(parts.upTo(S::Exp)), shell::LoadOutcome::Loaded);

  const shell::Profile& p = g().profile;
  EXPECT_EQ(p.name, "Ana");
  EXPECT_EQ(p.avatar, 3);
  EXPECT_EQ(p.level, 4);
  EXPECT_EQ(p.wins, 2);
  EXPECT_EQ(p.losses, 1);
  EXPECT_EQ(p.exp, 0);
  EXPECT_TRUE(p.last_selected_fighters.empty());
  EXPECT_EQ(g().ostrivan_balls, std::vector<int>(7, 0));
  EXPECT_EQ(*g().profile_avatar_unlocks, shell::createProfileAvatarUnlocks());
  ASSERT_EQ(g().missions100.size(), 1000u);
  // The default mission list is not all locked: entry 0 is open, or there would be no mission to
  // begin with.
  for (size_t i = 0; i < 1000; ++i) EXPECT_EQ(g().missions100[i].unlocked, i == 0) << i;
  EXPECT_EQ(achievementFlags(), std::vector<bool>(8, false));
  EXPECT_EQ(g().survival_best_waves, (std::vector<int>{-1, -1, -1}));
  // A file without the card section gets five cards, 0 to 4. That differs from the three a new
  // game writes, so the two defaults must not be merged.
  EXPECT_EQ(g().gameData->unlocked_cards, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(g().mobile_device_config.alpha, 0.8);
  EXPECT_EQ(g().mobile_device_config.buttons.dash.scale, 0.1);
  EXPECT_EQ(g().preferences.camera_border, 60);
  EXPECT_FALSE(logged("Save file repaired")) << "an older file is not damaged";
  EXPECT_TRUE(logged("Loaded data: {"));
  EXPECT_TRUE(logged("Loaded profile: {"));
  EXPECT_TRUE(logged("Loaded profile_avatar_unlocks: ["));
}

// The new game's file holds a survival count of 0 and a card list of three. The load pads the
// first to three records of -1, but takes the card list as stored and does not widen it to the
// five cards given when the section is absent.
TEST_F(SaveLoad, NewGameThenLoadKeepsItsCardsAndGivesEmptySurvivalDefaults) {
  ASSERT_TRUE(shell::createNewSaveData());
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().gameData->unlocked_cards, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(g().survival_best_waves, (std::vector<int>{-1, -1, -1}));
}

TEST_F(SaveLoad, MissionCountsBelowAndAboveAThousand) {
  struct Case {
    uint32_t count;
    size_t from_file;
  };
  // With 500 stored entries, missions 500 to 999 come from the defaults and are locked. With 1200,
  // the last 200 have no place in the list, yet their 400 bytes (two per mission) must still be
  // read past, or the achievement section would start in the wrong place.
  for (Case c : {Case{500, 500}, Case{1200, 1000}}) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    S file = parts;
    file.part[S::Missions] = S::missions(c.count, c.count);  // every stored entry unlocked
    file.part[S::Achievements] = S::flags({1, 0, 1, 0, 0, 0, 0, 1});
    ASSERT_EQ(loadFile(file.all()), shell::LoadOutcome::Loaded);
    ASSERT_EQ(g().missions100.size(), 1000u);
    for (size_t i = 0; i < 1000; ++i) ASSERT_EQ(g().missions100[i].unlocked, i < c.from_file) << i;
    EXPECT_EQ(achievementFlags(), (std::vector<bool>{true, false, true, false, false, false, false, true}))
        << "section 9 is read right after the skipped entries";
  }
}

TEST_F(SaveLoad, AchievementFlagsFewerOrMoreThanTheTable) {
  S file = parts;
  // Flags are one byte each and any nonzero value counts as unlocked, so the 7 gives true. The
  // three achievements the file does not mention stay locked.
  file.part[S::Achievements] = S::flags({1, 1, 0, 7, 1});
  file.part[S::Survival] = list({9});
  ASSERT_EQ(loadFile(file.all()), shell::LoadOutcome::Loaded);
  EXPECT_EQ(achievementFlags(), (std::vector<bool>{true, true, false, true, true, false, false, false}));

  // Ten flags for a table of eight: the last two are read and dropped. The first load left
  // achievements 0, 1, 3 and 4 unlocked, so this also checks that a load replaces old flags and
  // does not add to them.
  file.part[S::Achievements] = S::flags({0, 0, 0, 0, 0, 0, 0, 1, 1, 1});
  ASSERT_EQ(loadFile(file.all()), shell::LoadOutcome::Loaded);
  EXPECT_EQ(achievementFlags(), (std::vector<bool>{false, false, false, false, false, false, false, true}));
  EXPECT_EQ(g().survival_best_waves, (std::vector<int>{9, -1, -1})) << "section 10 follows the skipped flags";
}

TEST_F(SaveLoad, SurvivalRecordsKeepTheFirstThree) {
  // Five records are stored where three are kept. 0xFFFFFFFF reads back as the signed value -1,
  // and 8 and 9 must be consumed so that the card list after them is still found.
  parts.part[S::Survival] = cat({u32(5), u32s({4, 0xFFFFFFFF, 7, 8, 9})});
  ASSERT_EQ(loadFile(parts.all()), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().survival_best_waves, (std::vector<int>{4, -1, 7}));
  EXPECT_EQ(g().gameData->unlocked_cards, (std::vector<int>{0, 1, 2}));
}

TEST_F(SaveLoad, PreferencesTextIsNormalisedOrDefaulted) {
  struct Case {
    std::string text;
    double border;
    bool repaired;
  };
  // A number out of range is clamped (500 becomes 200) and an unknown key is ignored, and neither
  // counts as damage. Text that is not JSON, or is JSON but not an object, such as [35], gives the
  // default of 60 and marks the file as repaired.
  for (const Case& c : {Case{R"({"camera_border": 500})", 200, false}, Case{"", 60, false},
                        Case{R"({"camera_border": 35, "other": 1})", 35, false}, Case{"[35]", 60, true},
                        Case{"{not json", 60, true}}) {
    SCOPED_TRACE(c.text);
    // The log is cleared for each case because the count of repair lines below is meant for one
    // load only.
    engine().log().clear();
    parts.part[S::Preferences] = text(c.text);
    EXPECT_EQ(loadFile(parts.all()), c.repaired ? shell::LoadOutcome::Repaired : shell::LoadOutcome::Loaded);
    EXPECT_EQ(g().preferences.camera_border, c.border);
    EXPECT_EQ(loggedCount("Save file repaired"), c.repaired ? 1 : 0);
  }
}

TEST_F(SaveLoad, LayoutTextIsNormalisedFieldByField) {
  // Every field is judged by itself: alpha 2 is cut to 1 and scale 0 raised to 0.1, while x -50 is
  // kept, since positions may be negative. "kick" is not a known button and is ignored; whatever
  // the text leaves out comes from the default layout.
  parts.part[S::Layout] = text(R"({"alpha": 2, "buttons": {"punch": {"x": -50, "scale": 0}, "kick": {"x": 1}}})");
  ASSERT_EQ(loadFile(parts.all()), shell::LoadOutcome::Loaded);
  shell::MobileDeviceConfig expected = shell::createMobileDeviceConfig();
  expected.alpha = 1;
  expected.buttons.punch.x = -50;
  expected.buttons.punch.scale = 0.1;
  EXPECT_EQ(g().mobile_device_config, expected);
}

// The file stores capsule ids, and the load applies their effects again: a bought capsule opens
// its fighter or saga, an unlocked one appears in the shop. Ids 500 and 999 have no capsule, so
// they must be passed over without stopping the ids that follow, which is why 999 comes first in
// its list.
TEST_F(SaveLoad, CapsuleIdsTheTableLacksAreKeptAndChangeNothing) {
  parts.part[S::Unlocked] = list({4, 500});
  parts.part[S::Buyed] = list({999, 2, 5});
  ASSERT_EQ(loadFile(parts.all()), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().gameData->buyedCapsules, (std::vector<int>{999, 2, 5}));
  EXPECT_EQ(g().gameData->unlockedCapsules, (std::vector<int>{4, 500}));
  EXPECT_FALSE(g().character[12].locked) << "capsule 2 still opens its fighter";
  EXPECT_FALSE(g().sagas_data[3].locked) << "capsule 5 still opens its saga";
  EXPECT_EQ(g().gameData->history_chapters[3][0], 0);
  EXPECT_EQ(shell::getCapsuleById(2)->quantity, 1);
  EXPECT_EQ(shell::getCapsuleById(4)->quantity_in_shop, 1);
  EXPECT_FALSE(shell::getCapsuleById(4)->locked);

  // Saving must write the lists in their stored order with the unknown ids still in them; dropping
  // those on load would lose them for good at the next save.
  ASSERT_TRUE(shell::saveData());
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().gameData->buyedCapsules, (std::vector<int>{999, 2, 5})) << "written back as they were";
}

TEST_F(SaveLoad, EverySavedGlobalSurvivesASaveAndALoad) {
  ASSERT_TRUE(shell::createNewSaveData());
  shell::Globals& s = g();
  s.gameData->gold = 123456;
  collection::buyCapsule(81);   // capsule 147, a fighter
  // This purchase has to be made for the profile below: avatar 13 is kept by a load only if frame
  // 13 is unlocked.
  collection::buyCapsule(110);  // capsule 88, avatar frame 13
  collection::unlockReward({4, 131, 600});
  s.gameData->history_chapters[0] = std::vector<int>(50, 3);
  s.gameData->history_chapters[5][7] = 2;
  // Card 40 stands before 7 on purpose: the list is compared in order, so sorting it on save or
  // load would fail the test.
  s.gameData->unlocked_cards = {0, 1, 2, 40, 7};
  s.profile = shell::createProfile("Pelloq niño ¿Qué? 日本", 13);
  s.profile.level = 7;
  s.profile.exp = 321;
  s.profile.wins = 4;
  s.profile.losses = 2;
  s.profile.ranking = 1;
  shell::addProfileRecentFighters({5, 9, 5, 129}, 50);
  s.ostrivan_balls = {1, 0, 1, 0, 0, 0, 1};
  s.missions100[0].rating = 5;
  s.missions100[999] = {true, 3};
  s.achievements[2].unlocked = s.achievements[7].unlocked = true;
  s.survival_best_waves = {12, -1, 3};
  s.mobile_device_config.alpha = 0.25;
  s.mobile_device_config.pause_button = {10.5, -20, 2.5};
  s.mobile_device_config.buttons.charge = {1, 2, 3};
  s.preferences.camera_border = 85;
  ASSERT_TRUE(shell::saveData());

  // `s` refers to the live globals, which the next lines clear and the load refills, so the
  // expected values have to be taken here.
  const shell::Globals before = s;
  // Everything is emptied or reset before the load. Otherwise a section that was not written or
  // not read could pass on values left in memory, as the layout does when a file has none.
  s.gameData.reset();
  s.profile = shell::createProfile("", 0);
  s.profile_avatar_unlocks.reset();
  s.ostrivan_balls.clear();
  s.missions100.clear();
  s.achievements.clear();
  s.survival_best_waves.clear();
  s.mobile_device_config = shell::createMobileDeviceConfig();
  s.preferences = shell::createPreferences();
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);

  EXPECT_EQ(*s.gameData, *before.gameData);
  EXPECT_EQ(s.profile, before.profile);
  EXPECT_EQ(s.profile.name, "Pelloq niño ¿Qué? 日本");
  EXPECT_EQ(s.profile_avatar_unlocks, before.profile_avatar_unlocks);
  EXPECT_EQ(s.ostrivan_balls, before.ostrivan_balls);
  EXPECT_EQ(s.missions100, before.missions100);
  EXPECT_EQ(achievementFlags(), (std::vector<bool>{false, false, true, false, false, false, false, true}));
  EXPECT_EQ(s.survival_best_waves, before.survival_best_waves);
  EXPECT_EQ(s.mobile_device_config, before.mobile_device_config);
  EXPECT_EQ(s.preferences, before.preferences);
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(13));
  EXPECT_FALSE(s.character[99].locked);
}

TEST_F(SaveLoad, ShortAndMissingChapterRowsAreCompletedFromANewGame) {
  // The history section is a row count followed by rows, each with its own length. Here two rows
  // are stored, {2, 0} and an empty one, where 14 rows of 50 are needed.
  Bytes history = u32(2);
  for (const Bytes& row : {list({2, 0}), list({})}) history.insert(history.end(), row.begin(), row.end());
  parts.part[S::History] = history;
  EXPECT_EQ(loadFile(parts.all()), shell::LoadOutcome::Repaired);
  const auto& rows = g().gameData->history_chapters;
  ASSERT_EQ(rows.size(), 14u);
  for (const auto& row : rows) ASSERT_EQ(row.size(), 50u);
  EXPECT_EQ(rows[0][0], 2);
  EXPECT_EQ(rows[0][1], 0);
  // The stored row {2, 0} is filled up with 99, the value of a closed chapter, giving {2, 0, 99,
  // ..., 99}; the empty row becomes fifty times 99.
  EXPECT_EQ(rows[0][2], 99);
  EXPECT_EQ(rows[1], std::vector<int>(50, 99));
  EXPECT_EQ(rows[2][0], 0) << "a missing row is a new game's, its first chapter open";
  EXPECT_EQ(rows[13], std::vector<int>(50, 99));
  EXPECT_EQ(loggedCount("Save file repaired"), 1);
}

// Stored flags, purchases and the avatar depend on each other in that order. The list of three is
// first extended with locked frames, then bought capsule 121 opens frame 46, and only then can
// avatar 46 be judged. Checking the avatar before the purchases would reset it to 0.
TEST_F(SaveLoad, ShortAvatarListIsExtendedSoBoughtFramesComeBack) {
  parts.part[S::Avatars] = list({1, 0, 0});
  parts.part[S::Buyed] = list({121});  // frame 46
  parts.part[S::Counters] = u32s({46, 0, 1, 0, 0});
  EXPECT_EQ(loadFile(parts.all()), shell::LoadOutcome::Repaired);
  const auto& unlocks = *g().profile_avatar_unlocks;
  ASSERT_EQ(unlocks.size(), size_t(shell::profileAvatarFrameCount()));
  // A new game opens frames 0 to 4, but frames 3 and 4 are not taken from there: an extended list
  // gives 0 for what it lacks.
  EXPECT_EQ(std::vector<int>(unlocks.begin(), unlocks.begin() + 6), (std::vector<int>{1, 0, 0, 0, 0, 0}))
      << "stored flags kept, frames the list lacks stay locked";
  EXPECT_EQ(unlocks[46], 1);
  EXPECT_EQ(g().profile.avatar, 46);
}

TEST_F(SaveLoad, LockedAvatarFallsBackToFrameZero) {
  struct Case {
    std::string what;
    std::vector<uint32_t> stored;
    int64_t avatar;
  };
  const std::vector<Case> cases = {
      {"every frame locked", std::vector<uint32_t>(size_t(shell::profileAvatarFrameCount()), 0), 20},
      {"an empty stored list", {}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parts.part[S::Avatars] = list(c.stored);
    parts.part[S::Counters] = u32s({uint32_t(c.avatar), 0, 1, 0, 0});
    // Only Missing is ruled out, since the subject here is the avatar and not whether each case
    // counts as a repair.
    ASSERT_NE(loadFile(parts.all()), shell::LoadOutcome::Missing);
    EXPECT_EQ(g().profile.avatar, 0) << "also when frame 0 is itself locked";
  }
}

TEST_F(SaveLoad, DamagedFilesKeepWhatWasReadAndLogOneLine) {
  struct Case {
    std::string what;
    Bytes bytes;
  };
  S huge_list = parts;
  // The count claims 4294967280 entries, nearly 16 GiB, while 8 bytes follow. The reader has to be
  // bounded by the bytes left and not by the count, and it still keeps the 7 and the 8.
  huge_list.part[S::Recent] = cat({u32(0xFFFFFFF0), u32s({7, 8})});
  S no_zero = parts;
  no_zero.part[S::Name] = Bytes{'A', 'n', 'a'};
  const std::vector<Case> cases = {
      {"name without its zero byte", no_zero.upTo(S::Counters)},
      {"count larger than the bytes left", huge_list.upTo(S::Balls)},
      {"end inside the profile counters", cat({parts.upTo(S::Counters), Bytes{1, 0, 0, 0, 2, 0}})},
      {"end inside the missions", cat({parts.upTo(S::Missions), u32(1000), Bytes{1, 0, 1}})},
      {"end inside the layout text", cat({parts.upTo(S::Layout), Bytes{'{', '"'}})},
      {"trailing bytes", cat({parts.all(), Bytes{1, 2, 3}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine().log().clear();
    EXPECT_EQ(loadFile(c.bytes), shell::LoadOutcome::Repaired);
    // One line per load, however many sections had to be filled in after the damage.
    EXPECT_EQ(loggedCount("Save file repaired"), 1);
    ASSERT_TRUE(g().gameData);
    // The lists must have their full sizes wherever the cut fell, because other code indexes them
    // by saga, mission and achievement number.
    EXPECT_EQ(g().gameData->history_chapters.size(), 14u);
    EXPECT_EQ(g().missions100.size(), 1000u);
    EXPECT_EQ(g().achievements.size(), 8u);
    EXPECT_EQ(g().survival_best_waves.size(), 3u);
  }
  // The loop above checks sizes only, so this case is loaded once more to look at the values that
  // were read before the data ran out.
  EXPECT_EQ(loadFile(huge_list.upTo(S::Balls)), shell::LoadOutcome::Repaired);
  EXPECT_EQ(g().profile.last_selected_fighters, (std::vector<int>{7, 8})) << "the entries that were there";
  EXPECT_EQ(g().ostrivan_balls, std::vector<int>(7, 0));
}

TEST_F(SaveLoad, TruncatedAtEveryOffsetKeepsTheFieldsBeforeTheCut) {
  ASSERT_TRUE(shell::createNewSaveData());
  g().gameData->gold = 777;
  collection::buyCapsule(103);  // capsule 81, avatar frame 6
  collection::unlockReward({4});
  g().profile = shell::createProfile("Zoë", 2);
  g().profile.exp = 50;
  g().profile.last_selected_fighters = {3, 4};
  g().ostrivan_balls = {1, 1, 0, 0, 0, 0, 1};
  g().missions100[3] = {true, 2};
  g().achievements[6].unlocked = true;
  g().survival_best_waves = {1, 2, 3};
  g().preferences.camera_border = 90;
  const Bytes full = shell::buildSaveBuffer().bytes();
  // Every pass of the loop overwrites the globals, so the expected values are kept apart from
  // them.
  const shell::Globals saved = g();

  // Where each field ends in this file.
  const size_t after_gold = 4, after_unlocked = after_gold + 12, after_buyed = after_unlocked + 8;
  // A history row is 4 bytes of length and 50 chapters of 4 bytes, 204 in all, so the section
  // takes 4 + 14 * 204 = 2860 bytes and ends at 2884. "Zoë" takes 5 bytes: ë is two in UTF-8, and
  // a zero ends the name. Adding or resizing a section means updating these sums.
  const size_t after_history = after_buyed + 4 + 14 * 204, after_name = after_history + 5;
  const size_t after_counters = after_name + 20, after_exp = after_counters + 4, after_recent = after_exp + 12;
  const size_t after_balls = after_recent + 32, after_avatars = after_balls + 4 + 4 * saved.profile_avatar_unlocks->size();
  // A mission takes 2 bytes and an achievement 1, each list after a 4-byte count: 4 + 1000 * 2 =
  // 2004 and 4 + 8 = 12.
  const size_t after_missions = after_avatars + 2004, after_achievements = after_missions + 12;
  const size_t after_survival = after_achievements + 16, after_cards = after_survival + 16;

  // The range includes 0, an empty buffer, and full.size(), the whole file. Each check below
  // applies from the end of its field onwards, so later damage may not undo a field that was
  // complete.
  for (size_t cut = 0; cut <= full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    engine().log().clear();
    platform::Buffer buffer(Bytes(full.begin(), full.begin() + long(cut)));
    shell::LoadOutcome outcome = shell::loadSaveBuffer(std::move(buffer));
    ASSERT_NE(outcome, shell::LoadOutcome::Missing);
    const shell::Globals& s = g();
    ASSERT_TRUE(s.gameData);
    ASSERT_EQ(s.gameData->history_chapters.size(), 14u);
    if (cut >= after_gold) { ASSERT_EQ(s.gameData->gold, 777); }
    if (cut >= after_unlocked) { ASSERT_EQ(s.gameData->unlockedCapsules, saved.gameData->unlockedCapsules); }
    if (cut >= after_buyed) { ASSERT_EQ(s.gameData->buyedCapsules, saved.gameData->buyedCapsules); }
    if (cut >= after_history) { ASSERT_EQ(s.gameData->history_chapters, saved.gameData->history_chapters); }
    if (cut >= after_name) { ASSERT_EQ(s.profile.name, "Zoë"); }
    // Avatar 2 must survive every cut from here on, including those that fall inside the list of
    // avatar flags.
    if (cut >= after_counters) { ASSERT_EQ(s.profile.avatar, 2); }
    if (cut >= after_exp) { ASSERT_EQ(s.profile.exp, 50); }
    if (cut >= after_recent) { ASSERT_EQ(s.profile.last_selected_fighters, saved.profile.last_selected_fighters); }
    if (cut >= after_balls) { ASSERT_EQ(s.ostrivan_balls, saved.ostrivan_balls); }
    if (cut >= after_avatars) { ASSERT_EQ(s.profile_avatar_unlocks, saved.profile_avatar_unlocks); }
    if (cut >= after_missions) { ASSERT_EQ(s.missions100, saved.missions100); }
    if (cut >= after_achievements) { ASSERT_TRUE(s.achievements[6].unlocked); }
    if (cut >= after_survival) { ASSERT_EQ(s.survival_best_waves, saved.survival_best_waves); }
    if (cut >= after_cards) { ASSERT_EQ(s.gameData->unlocked_cards, saved.gameData->unlocked_cards); }
    // The outcome is fixed only for the whole file. A shorter one may be Loaded or Repaired, as a
    // cut between two sections can look like an older file.
    if (cut == full.size()) {
      ASSERT_EQ(outcome, shell::LoadOutcome::Loaded);
      ASSERT_EQ(s.preferences.camera_border, 90);
    }
  }
}

TEST_F(SaveLoad, FailedWriteKeepsTheOldFileAndReportsIt) {
  ASSERT_TRUE(shell::createNewSaveData());
  auto before = platform::readFile(savePath());
  ASSERT_TRUE(before);
  g().gameData->gold = 999;
  // A directory where the temporary file would go makes the write fail.
  std::filesystem::create_directories(savePath() + ".tmp");
  EXPECT_FALSE(shell::saveData());
  EXPECT_EQ(platform::readFile(savePath()), before);
  EXPECT_TRUE(logged("Save failed: version3.sav was not written; the previous file is kept"));

  // The player is told, and the warning outlives the change of room that often follows.
  auto* bar = engine().world().first<shell::SnackbarView>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->text, shell::saveFailedMessage());
  EXPECT_TRUE(bar->persistent);
  // The bar counted below is the one from the first failed save. With ByCaller the save still
  // returns false but adds no second bar.
  EXPECT_FALSE(shell::saveData(shell::SaveFailureReport::ByCaller));
  EXPECT_EQ(engine().world().count<shell::SnackbarView>(), 1) << "a caller that shows it itself gets no snackbar";
}

// A full disk keeps the old file; a save that is a link writes the file it leads to; a named
// pipe in its place is neither replaced nor waited on.
TEST_F(SaveLoad, ASaveReplacesNothingButARegularFile) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(shell::createNewSaveData());
  const auto before = platform::readFile(savePath());
  // This value stays in memory when the write fails, and the later save through the link is the
  // one that stores it.
  g().gameData->gold = 999;
  // Only the next write fails, so the save through the link further down works again.
  platform::failNextWritesForTest(1);
  EXPECT_FALSE(shell::saveData());
  EXPECT_EQ(platform::readFile(savePath()), before);
  EXPECT_FALSE(fs::exists(savePath() + ".tmp"));

  const std::string real = savePath() + ".real";
  fs::rename(savePath(), real);
  fs::create_symlink(real, savePath());
  EXPECT_TRUE(shell::saveData());
  EXPECT_EQ(fs::read_symlink(savePath()), real);
  // Memory is changed after the save, so the 999 read below can only have come from the file
  // behind the link.
  g().gameData->gold = 0;
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().gameData->gold, 999);

  // Removing a symbolic link removes the link itself and not its target, which frees the name for
  // the pipe.
  fs::remove(savePath());
  ASSERT_EQ(::mkfifo(savePath().c_str(), 0600), 0);
  // Opening a pipe for writing normally waits for a reader, and there is none here, so a save that
  // opened it in that way would hang the test.
  EXPECT_FALSE(shell::saveData());
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(savePath())));
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Missing);
}

// Without gameData there is nothing to write. The save has to be refused before a file is created,
// since a later load would take that file for a game.
TEST_F(SaveLoad, SaveBeforeAnyGameWritesNothing) {
  EXPECT_FALSE(shell::saveData());
  EXPECT_FALSE(platform::fileExists(savePath()));
}

}  // namespace
