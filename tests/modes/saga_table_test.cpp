/*
 * Checks the saga list and the chapter tables behind it against values written out by hand.
 * createSagaData writes into the globals of the innermost open GlobalsScope, so a test that reads
 * sagas_data opens a scope first and calls it second. A saga record holds no chapters itself: its
 * load_script takes the saga id and returns a table by value, which getMissionReward then reads by
 * chapter index. The lookups are tested at their limits too, where an id or index outside the data
 * gives an empty result instead of an error.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "modes/saga_data.h"
#include "shell/globals.h"

namespace {

using modes::loadMissionData;

// Expected values for one saga. chapters has no counterpart in the saga record; it is compared
// with the size of the table that load_script returns.
struct SagaRow {
  std::string name;
  std::string frame;
  bool locked;
  double scale;
  int chapters;
};

// The saga table, in carousel order (index = id).
const std::vector<SagaRow> kSagas = {
    {"Saga kroval", "spr_kroval_menu_back", false, 3, 15},
    {"Saga zorrith", "spr_zorrith_menu_back", true, 2.5, 23},
    {"Saga ostrivan ball", "spr_origin_menu_back", true, 1, 13},
    {"Saga Androide", "spr_nexol_saga_menu", true, 2.5, 37},
    {"Brunvald", "spr_quarrox_movie_menu", true, 1, 17},
    {"El Padre de Tarquo", "spr_kestrum_movie_menu", true, 1, 5},
    {"Quenthar", "spr_hexmir_end", true, 4, 7},
    {"El legendario VRK", "Sprite2794", true, 3, 5},
    {"Regreso de quarroxJ", "spr_saga_metal_quarrox", true, 1.5, 9},
    {"Un futuro distinto", "Sprite3109", true, 3, 8},
    {"Saga Dravv Wobbin", "spr_wobbin_saga_menu", false, 2.5, 20},
    {"Proximamente", "spr_qz_saga_menu", true, 1, 0},
    {"Proximamente", "spr_god_saga_menu", true, 2.5, 0},
    {"Proximamente", "spr_tournament_saga_menu", true, 1, 0},
};

TEST(SagaTable, HoldsTheFourteenSagasInIdOrder) {
  shell::GlobalsScope scope;
  modes::createSagaData();
  const auto& sagas = scope.get().sagas_data;
  // Stops the test on a mismatch, because the loop runs over sagas and indexes kSagas with the
  // same id; a longer list would read past the end of kSagas.
  ASSERT_EQ(sagas.size(), kSagas.size());
  int total = 0;
  for (int id = 0; id < static_cast<int>(sagas.size()); ++id) {
    SCOPED_TRACE("saga " + std::to_string(id));
    const auto& s = sagas[id];
    EXPECT_EQ(s.id, id);
    EXPECT_EQ(s.name, kSagas[id].name);
    EXPECT_EQ(s.frame, kSagas[id].frame);
    EXPECT_EQ(s.locked, kSagas[id].locked);
    EXPECT_DOUBLE_EQ(s.optional_scale, kSagas[id].scale);
    // Fatal for this test, since the next line calls through the pointer and a null one would
    // crash the run.
    ASSERT_EQ(s.load_script, &loadMissionData);
    int chapters = static_cast<int>(s.load_script(s.id).size());
    EXPECT_EQ(chapters, kSagas[id].chapters);
    total += chapters;
  }
  // The chapter counts add up as 15+23+13+37+17+5+7+5+9+8+20 = 159; the three "Proximamente" rows
  // add 0.
  EXPECT_EQ(total, 159);
}

TEST(SagaTable, EachCallStartsFromTheDefaults) {
  shell::GlobalsScope scope;
  modes::createSagaData();
  scope.get().sagas_data[1].locked = false;
  // The list now has 13 entries. A second call that appended would give 27, and one that filled in
  // the missing entry alone would leave saga 1 unlocked.
  scope.get().sagas_data.pop_back();
  modes::createSagaData();
  ASSERT_EQ(scope.get().sagas_data.size(), 14u);
  EXPECT_TRUE(scope.get().sagas_data[1].locked);
}

TEST(SagaTable, TheGlobalsOfOneScopeAreNotAnothers) {
  shell::GlobalsScope outer;
  modes::createSagaData();
  {
    shell::GlobalsScope inner;
    EXPECT_TRUE(inner.get().sagas_data.empty());
  }
  // With inner destroyed, shell::global() reaches the outer scope again, and its 14 sagas are
  // untouched.
  EXPECT_EQ(shell::global().sagas_data.size(), 14u);
}

TEST(LoadMissionData, IdsWithoutChaptersGiveAnEmptyTable) {
  // 11 to 13 are sagas in the list that have no chapters yet, while 14 is the first id past the
  // list. The int limits catch a lookup that does arithmetic on the id before checking it.
  for (int id : {11, 12, 13, 14, 50, 1000, INT_MAX, -1, -14, INT_MIN}) {
    EXPECT_TRUE(loadMissionData(id).empty()) << "saga id " << id;
  }
}

TEST(LoadMissionData, LastSagaWithChaptersIsComplete) {
  auto wobbin = loadMissionData(10);
  ASSERT_EQ(wobbin.size(), 20u);
  EXPECT_EQ(wobbin.back().players, std::vector<int>{121});
  EXPECT_EQ(wobbin.back().cpu_rival, std::vector<int>{125});

  auto android = loadMissionData(3);
  ASSERT_EQ(android.size(), 37u);
  EXPECT_EQ(android.back().rewardOrEmpty(), (std::vector<int>{71, 131}));
}

TEST(LoadMissionData, EveryCallBuildsAFreshTable) {
  auto first = loadMissionData(0);
  first[0].title = "cambiado";
  first[0].players.push_back(99);
  // The edits reach different depths: a string, a vector, and the vector inside an optional. A
  // table shared between calls at one of these levels would show up in second.
  first[1].reward->clear();
  first.pop_back();

  auto second = loadMissionData(0);
  ASSERT_EQ(second.size(), 15u);
  EXPECT_EQ(second[0].title, "La llegada de Ulgrend");
  EXPECT_EQ(second[0].players, std::vector<int>{0});
  EXPECT_EQ(second[1].rewardOrEmpty(), (std::vector<int>{2, 134}));
}

TEST(GetMissionReward, ReadsTheSelectedChapter) {
  auto quarrox = loadMissionData(4);
  ASSERT_FALSE(quarrox[0].reward.has_value()) << "saga 4 chapter 0 has no reward key";
  EXPECT_TRUE(modes::getMissionReward(quarrox, 0).empty());

  auto kroval = loadMissionData(0);
  // An optional holding an empty vector differs from the missing reward of saga 4 above, yet
  // getMissionReward gives the same empty list for both.
  ASSERT_TRUE(kroval[3].reward.has_value()) << "saga 0 chapter 3 has an empty reward";
  EXPECT_TRUE(kroval[3].reward->empty());
  EXPECT_TRUE(modes::getMissionReward(kroval, 3).empty());

  EXPECT_EQ(modes::getMissionReward(loadMissionData(5), 4), (std::vector<int>{61, 143, 75}));
  EXPECT_EQ(modes::getMissionReward(kroval, 14), (std::vector<int>{14, 0}));
}

TEST(GetMissionReward, AChapterOutsideTheTableGivesNothing) {
  auto kestrum = loadMissionData(5);
  // Saga 5 has five chapters, so 4 is the last valid index and 5 the first one outside.
  EXPECT_TRUE(modes::getMissionReward(kestrum, 5).empty());
  EXPECT_TRUE(modes::getMissionReward(kestrum, -1).empty());
  EXPECT_TRUE(modes::getMissionReward(loadMissionData(12), 0).empty());
}

TEST(GetSagas, IsAPlaceholderOfOneEmptyRecord) {
  auto sagas = modes::getSagas();
  ASSERT_EQ(sagas.size(), 1u);
  EXPECT_TRUE(sagas[0].name.empty());
  EXPECT_EQ(sagas[0].load_script, nullptr);
}

TEST(SagaTable, EachSagaHoldsItsChaptersSoundtracks) {
  shell::GlobalsScope scope;
  modes::createSagaData();
  for (auto& saga : scope.get().sagas_data) {
    SCOPED_TRACE("saga " + std::to_string(saga.id));
    const auto missions = loadMissionData(saga.id);
    for (size_t c = 0; c < missions.size(); ++c) EXPECT_EQ(saga.chapterSoundtrack(c), missions[c].soundtrack) << c;
    // The loop above runs over missions, so it would not notice surplus soundtracks; comparing the
    // sizes does.
    EXPECT_EQ(saga.soundtracks.size(), missions.size());
    EXPECT_EQ(saga.chapterSoundtrack(missions.size()), std::nullopt) << "past the last chapter";
    EXPECT_EQ(saga.chapterSoundtrack(-1), std::nullopt);
  }
  auto& zorrith = scope.get().sagas_data[1];
  EXPECT_EQ(zorrith.chapterSoundtrack(0), "_37__Ostrivan_Ball_WQ_Battle_Theme");
  EXPECT_EQ(zorrith.chapterSoundtrack(22), "sndtrck_Super_Warrior_Skirmish") << "the last chapter has a track of its own";
}

}  // namespace
