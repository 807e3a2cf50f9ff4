// The passive-ability framework: ids to objects, the life cycle and its hooks, when onBattle runs,
// the own-team test, removal, and the one ability the framework brings itself (Telequinesis).
#include <gtest/gtest.h>

#include <vector>

#include "combat/arena_fixture.h"
#include "combat/fighter_fixture.h"
#include "combat/hability_base.h"
#include "combat/hability_catalogue.h"
#include "combat/hability_info.h"

namespace {

namespace S = combat::FighterState;

// Counts its hooks, and what it saw of them.
struct Probe : combat::HabilityBase {
  GAME_OBJECT(Probe, combat::HabilityBase)
  int inits = 0, starts = 0, battles = 0, ends = 0;
  std::vector<std::pair<int, int>> changes;
  // Copied inside the start hook, to show that the ability is already active when that hook runs
  // and not only afterwards.
  bool active_at_start = false;
  void onInit() override { ++inits; }
  void onStartBattle() override {
    ++starts;
    active_at_start = active;
  }
  void onBattle() override { ++battles; }
  void onChange(int old_state, int new_state) override { changes.push_back({old_state, new_state}); }
  // Clears the active flag itself, so a later destroy meets an ability that has already ended.
  void onBattleEnd() override {
    active = false;
    ++ends;
  }
};

class HabilityTest : public testing_combat::FighterTest {
 protected:
  HabilityTest() { spawnPair(); }
  // Takes the same steps as a real creation: remove the old ability, create, bind, store the id.
  // It stops short of entering the battle, so each test decides when, or whether, the ability
  // becomes active.
  Probe* attach(combat::PlayerBase& f) {
    combat::eliminateHability(f);
    auto* p = engine.world().create<Probe>(f.x, f.y);
    // Binds the user and runs onInit, so a probe returned from here has already counted one init.
    p->initHability(f);
    f.hability = p->id();
    return p;
  }
};

TEST_F(HabilityTest, IdsZeroToTwentyMakeAnAbilityAndOthersNone) {
  for (int id = 0; id < combat::kHabilityCount; ++id) {
    SCOPED_TRACE(id);
    const int made = combat::createHability(*human, id);
    auto* ability = engine.world().get<combat::HabilityBase>(made);
    ASSERT_NE(ability, nullptr);
    // Creation binds the ability to its fighter but leaves it inactive; only entering the battle
    // starts it.
    EXPECT_EQ(ability->user, human->id());
    EXPECT_FALSE(ability->active);
    EXPECT_EQ(ability->hability_name, combat::getHabilityInfo(id).name);
    EXPECT_EQ(ability->hability_description, combat::getHabilityInfo(id).description);
    if (id == 0) {
      EXPECT_EQ(ability->hability_name, "Veshar Regeneration");
    }
    if (id == 19) {
      EXPECT_EQ(ability->hability_description, "Regenera ki pasivamente mientras esta bloqueando.");
    }
    if (id == 20) {
      EXPECT_EQ(ability->hability_name, "Cazador de Androides");
    }
    EXPECT_EQ(ability->depth, human->depth);
    // The id is not stored on the fighter here, so nothing else would remove the object before the
    // next one is made.
    ability->destroy();
  }
  EXPECT_TRUE(engine.world().get<combat::TelequinesisHability>(combat::createHability(*human, 12)));
  // Counted after the last successful creation, whose object is still alive. An equal count later
  // shows that refused ids leave no object behind.
  const int live = engine.world().liveCount();
  // Takes the first id past the end and the first below zero along with more distant ones.
  for (int id : {21, -1, -4, 100}) EXPECT_EQ(combat::createHability(*human, id), platform::noone);
  EXPECT_EQ(engine.world().liveCount(), live);
  EXPECT_EQ(engine.world().create<combat::HabilityBase>(0, 0)->hability_name, "HabilityBase");
}

TEST_F(HabilityTest, LoadingARecordCreatesItsAbilityBoundAndWaiting) {
  human->loadSprites(4);  // Telequinesis
  auto* ability = engine.world().get<combat::TelequinesisHability>(human->hability);
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->user, human->id());
  EXPECT_FALSE(ability->active);
  // Loading a record without an ability also clears the one left by the earlier record, so the
  // field does not keep a stale id.
  human->loadSprites(50);  // no ability
  EXPECT_EQ(human->hability, platform::noone);
}

// Follows one probe through waiting, running and ended, with three frames in each phase. The
// battle count moves only in the middle phase, by one a frame.
TEST_F(HabilityTest, LifeCycleRunsItsHooksInOrder) {
  Probe* p = attach(*human);
  EXPECT_EQ(p->inits, 1);
  EXPECT_EQ(p->starts, 0);
  steps(3);
  EXPECT_EQ(p->battles, 0);  // not yet entered
  p->onEnterBattle(*human);
  EXPECT_TRUE(p->active);
  EXPECT_TRUE(p->active_at_start);
  EXPECT_EQ(p->starts, 1);
  steps(3);
  EXPECT_EQ(p->battles, 3);
  p->onLeaveBattle();
  EXPECT_FALSE(p->active);
  EXPECT_EQ(p->ends, 1);
  steps(3);
  EXPECT_EQ(p->battles, 3);
  // Destroying an ability that has left runs no second end; an active one ends once.
  p->destroy();
  EXPECT_EQ(p->ends, 1);
  Probe* q = attach(*human);
  q->onEnterBattle(*human);
  // Here the ability is still active when it is removed, so the removal itself has to run the end
  // hook, and only once.
  q->eliminate();
  EXPECT_EQ(q->ends, 1);
}

TEST_F(HabilityTest, OnBattleRunsOnlyWhileTheUserIsNeitherPausedNorDefeated) {
  Probe* p = attach(*human);
  p->onEnterBattle(*human);
  // Covers states on both sides of the rule: INTRO and CHANGING_PLAYER still let the ability run,
  // DEFEAT does not, and a pause stops it in a state that otherwise would.
  struct Case {
    int state;
    bool paused;
    bool runs;
  };
  const Case cases[] = {
      {S::INTRO, false, true},           {S::VOLANDO, false, true}, {S::CHANGING_PLAYER, false, true},
      {S::DEFEAT, false, false},         {S::VOLANDO, true, false}, {S::SPECIAL, false, true},
  };
  for (const Case& c : cases) {
    // Packs both values into one number for the failure message: VOLANDO, code 3, reads 30 when
    // running and 31 when paused.
    SCOPED_TRACE(c.state * 10 + c.paused);
    // Must come before the state is set, because despause puts back the state kept by the earlier
    // pause and would overwrite this row's.
    if (human->is_paused) human->despause();
    human->state = c.state;
    // Comes last, so the pause keeps this row's state.
    if (c.paused) human->pause();
    const int before = p->battles;
    // One frame the fighter's own step leaves alone: no step method for these states.
    steps(1);
    EXPECT_EQ(p->battles - before, c.runs ? 1 : 0);
  }
}

// The probe never enters the battle and still hears the change. Pausing and resuming also alter
// the state, to STOPPED and back, but do so without telling the ability.
TEST_F(HabilityTest, OnChangeReachesAnInactiveAbilityButNotTheFreeze) {
  Probe* p = attach(*human);
  human->changeState(S::VOLANDO);
  ASSERT_EQ(p->changes.size(), 1u);
  EXPECT_EQ(p->changes[0], std::make_pair(static_cast<int>(S::INTRO), static_cast<int>(S::VOLANDO)));
  human->pause();
  human->despause();
  human->changeState(S::VOLANDO);  // no change
  EXPECT_EQ(p->changes.size(), 1u);
}

TEST_F(HabilityTest, AnAbilityWhoseUserIsGoneEndsItself) {
  Probe* p = attach(*cpu);
  p->onEnterBattle(*cpu);
  // Kept aside because the ability is expected to be gone after the step, when its pointer can no
  // longer be used.
  const int id = p->id();
  cpu->destroy();
  steps(1);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(HabilityTest, EliminateHabilityDestroysAndClears) {
  Probe* p = attach(*human);
  const int id = p->id();
  combat::eliminateHability(*human);
  EXPECT_FALSE(engine.world().exists(id));
  EXPECT_EQ(human->hability, platform::noone);
  // The second call finds noone in the field and must leave it so, which lets callers remove an
  // ability without checking first.
  combat::eliminateHability(*human);  // nothing left: only the field
  EXPECT_EQ(human->hability, platform::noone);
}

TEST_F(HabilityTest, TeamTestSkipsEmptySlotsAndTheUsersOwnId) {
  Probe* p = attach(*human);  // fighter 0 on side 0
  // The user is fighter 0, so an id of 0 in a team is its own and is skipped wherever it stands.
  // An empty slot does not match even when -1 is among the ids asked for, and an empty list finds
  // nothing.
  struct Case {
    std::array<int, 5> team;
    std::vector<int> ids;
    bool found;
  };
  const Case cases[] = {
      {{0, 108, -1, -1, -1}, {108, 122}, true},
      {{0, -1, -1, -1, -1}, {108, 122}, false},
      {{0, 0, -1, -1, -1}, {0}, false},  // its own id twice: both skipped
      {{-1, -1, -1, -1, -1}, {-1}, false},
      {{0, 5, 9, 122, -1}, {108, 122}, true},  // members not yet sent in count
      {{0, 5, 9, 12, 13}, {}, false},
  };
  for (const Case& c : cases) {
    // The team is replaced in full for each row, so no member of the previous one remains.
    g().team[0].assign(c.team.begin(), c.team.end());
    g().team[1] = {108, 122, -1, -1, -1};  // the rival side never counts
    EXPECT_EQ(p->teamHasAnyCharacter(c.ids), c.found);
  }
}

TEST_F(HabilityTest, TelequinesisRegeneratesKiWhileBelowTheTop) {
  human->loadSprites(4);
  auto* ability = engine.world().get<combat::TelequinesisHability>(human->hability);
  ASSERT_NE(ability, nullptr);
  // Loading only binds the ability; without this call it would wait and the ki would not move.
  ability->onEnterBattle(*human);
  human->ki = 50;
  steps(59);
  EXPECT_EQ(human->ki, 50);
  steps(1);
  EXPECT_EQ(human->ki, 51);
  human->ki = 99.5;
  // A full interval adds one point, but 99.5 stops at 100, and two further intervals change
  // nothing.
  steps(60);
  EXPECT_EQ(human->ki, 100);
  steps(120);
  EXPECT_EQ(human->ki, 100);
  ability->onLeaveBattle();
  human->ki = 10;
  // Two intervals that would have given 2 points; an ability that has left gives none.
  steps(120);
  EXPECT_EQ(human->ki, 10);
}

}  // namespace

namespace {

class ArenaAbilities : public testing_combat::ArenaTest {};

// Both abilities are active while the fighters are still in INTRO, so their counters already run
// during the intros and the ki gained before the release depends on how long that takes.
TEST_F(ArenaAbilities, TheBattleStartsBothFirstFightersAbilitiesBeforeTheIntros) {
  enter(4, 0);  // Telequinesis against Espiritu de Superacion
  auto* mine = engine.world().get<combat::HabilityBase>(fighter(0)->hability);
  auto* theirs = engine.world().get<combat::HabilityBase>(fighter(1)->hability);
  ASSERT_TRUE(mine && theirs);
  EXPECT_TRUE(mine->active);
  EXPECT_TRUE(theirs->active);
  EXPECT_EQ(fighter(0)->state, S::INTRO);
  // The go signal reaches them as a state change.
  fighter(0)->ki = 50;
  steps(kGoFrame);
  // Fighter 4 plays the generic intro first, so the release comes a little later.
  for (int n = 0; n < 60 && fighter(0)->state != S::VOLANDO; ++n) steps(1);
  EXPECT_EQ(fighter(0)->state, S::VOLANDO);
  // From 50 to 52 is two full intervals, and the unfinished third adds nothing.
  EXPECT_EQ(fighter(0)->ki, 52);  // a point every 60 frames before the release
}

}  // namespace
