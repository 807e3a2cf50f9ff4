// The moves 163 to 314 as played from data: every number loads and ends in each sweep variant with
// nothing left behind, the stated totals land, and the edge cases of single moves hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "move_run_fixture.h"
#include "combat/ki_big.h"
#include "combat/stats_manager.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_sweep.h"
#include "moves/move_timeline.h"

namespace {

using moves::SweepVariant;
namespace S = combat::FighterState;

constexpr int kFirst = 163, kLast = 314;
bool inRange(int n) { return n >= kFirst && n <= kLast && n != 207 && n != 240 && n != 241; }

const moves::MoveDef* findMove(int number) {
  for (const moves::MoveDef& m : moves::builtInMoves().moves)
    if (m.number == number) return &m;
  return nullptr;
}

int countOps(const moves::MoveDef& m, const std::string& op) {
  int n = 0;
  for (const moves::MomentDef& k : m.moments)
    for (const moves::Statement& s : k.statements)
      if (s.op && op == s.op->name) ++n;
  return n;
}

TEST(Catalogue163To314, EveryNumberLoadsFromTheData) {
  EXPECT_TRUE(moves::builtInMoves().errors.empty()) << moves::builtInMoves().errors.at(0).message();
  for (int n = kFirst; n <= kLast; ++n) {
    if (!inRange(n) || n == 179 || n == 180) continue;  // 179 and 180 are written in code
    const moves::MoveDef* m = findMove(n);
    ASSERT_NE(m, nullptr) << n;
    EXPECT_FALSE(m->moments.empty()) << n;
  }
}

TEST(Catalogue163To314, EachIntroHandsTheBattleOnExactlyOnceInItsLastMoment) {
  for (const int n : {166, 173, 174, 186, 190, 198, 202, 217, 223, 232, 236, 253, 257, 262, 269, 279, 288, 295,
                      299, 313}) {
    const moves::MoveDef* m = findMove(n);
    ASSERT_NE(m, nullptr) << n;
    EXPECT_EQ(countOps(*m, "nextStep") + countOps(*m, "endIntro"), 1) << n;
    const moves::MomentDef& last = m->moments.back();
    const bool hands_on = std::any_of(last.statements.begin(), last.statements.end(), [](const moves::Statement& s) {
      return s.op && (std::string(s.op->name) == "nextStep" || std::string(s.op->name) == "endIntro");
    });
    EXPECT_TRUE(hands_on) << n;
  }
}

// What a move may leave behind: its energies, props and players; hit sparks that finish their
// animation and the sound players are not the move's.
std::vector<std::string> leftovers(const moves::SweepResult& r) {
  std::vector<std::string> out;
  for (const std::string& s : r.live)
    if (s.rfind("obj_eff_", 0) != 0 && s != "SoundManager") out.push_back(s);
  return out;
}

// Every number of the range in the three variants: both fighters free within 1,500 frames (or
// the opponent knocked out), an intro through its last moment, nothing the move made still
// alive once both are free.
TEST(Catalogue163To314, TheSweepEndsEveryMoveWithNothingLeft) {
  moves::MoveSweep sweep;
  moves::SweepOptions options;
  options.frame_limit = 1500;
  // What ends by itself soon after the fighters are free is not left behind: an area's fading
  // ghost (10 frames), an unlisted area still running its 100 frames past a knock-out, the bloom's
  // shadow line, a fake beam outliving the move that fired it.
  options.linger = 150;
  for (int n = kFirst; n <= kLast; ++n) {
    if (!inRange(n)) continue;
    for (const SweepVariant v : {SweepVariant::Connect, SweepVariant::Miss, SweepVariant::LowHp}) {
      const moves::SweepResult r = sweep.run(n, v, options);
      const std::string where = std::to_string(n) + " " + moves::sweepVariantName(v);
      if (r.slot == moves::MoveSlot::Intro && r.moment_count > 0) {
        // An intro keeps its fighter in INTRO; it is over once its last moment ran.
        EXPECT_EQ(r.last_moment, r.moment_count - 1) << where;
        EXPECT_EQ(r.caster_state, "INTRO") << where;
        continue;
      }
      EXPECT_TRUE(r.ended) << where << ": " << r.caster_state << " / " << r.enemy_state << " at m" << r.last_moment;
      if (v == SweepVariant::LowHp && r.enemy_state == "DEFEAT") continue;  // handed over mid-flight
      std::string live;
      for (const std::string& s : leftovers(r)) live += s + " ";
      EXPECT_TRUE(live.empty()) << where << ": left " << live;
    }
  }
}

TEST(Catalogue163To314, TheStatedTotalsLandOnContactAndAMissDealsNothing) {
  moves::MoveSweep sweep;
  struct Case {
    int number;
    double total;
    bool trigger_ki = false;  // its ball still reaches an opponent far off in the room: the miss is below
  };
  // 177's sword effects deal nothing: its five energy hits make the 100. 228 and 231 are
  // damage-free as given (their sequence is all they show). 278 steals 5 on top of its 60.
  for (const Case& c : {Case{177, 100, true}, Case{210, 100}, Case{228, 0}, Case{231, 0}, Case{259, 100},
                        Case{244, 100}, Case{182, 60}, Case{168, 70, true}, Case{297, 68}, Case{196, 110},
                        Case{201, 130}, Case{213, 70}, Case{216, 105}, Case{225, 55}, Case{235, 80, true},
                        Case{278, 65}, Case{281, 70}, Case{298, 100}, Case{243, 120}, Case{261, 50}}) {
    const moves::SweepResult hit = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(hit.damage, c.total) << c.number;
    EXPECT_EQ(hit.last_moment, hit.moment_count - 1) << c.number << ": every moment ran";
    if (c.trigger_ki) continue;
    const moves::SweepResult miss = sweep.run(c.number, SweepVariant::Miss);
    EXPECT_DOUBLE_EQ(miss.damage, 0) << c.number;
    EXPECT_LT(miss.moments_fired, hit.moments_fired) << c.number << ": nothing after the wait";
  }
}

TEST(Catalogue163To314, ACounterWaitWithoutAPunchEndsTheMoveAtItsFirstMoment) {
  moves::MoveSweep sweep;
  const moves::SweepResult r = sweep.run(200, SweepVariant::Connect);
  EXPECT_EQ(r.moments_fired, 1);
  EXPECT_DOUBLE_EQ(r.damage, 0);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.caster_state, "VOLANDO");
}

TEST(Catalogue163To314, TheMendedMovesEndAndLiftTheirDark) {
  struct Case {
    int number;
    const char* closing;  // an op the closing moment must hold
  };
  for (const Case& c : {Case{194, "desoscurecerFondo"}, Case{261, "desoscurecerFondo"}, Case{261, "toNormalstate"},
                        Case{308, "toNormalstate"}, Case{295, "nextStep"}}) {
    const moves::MoveDef* m = findMove(c.number);
    ASSERT_NE(m, nullptr) << c.number;
    const moves::MomentDef& last = m->moments.back();
    const bool has = std::any_of(last.statements.begin(), last.statements.end(),
                                 [&](const moves::Statement& s) { return s.op && std::string(s.op->name) == c.closing; });
    EXPECT_TRUE(has) << c.number << " m" << last.index << " lacks " << c.closing;
  }
  // 261 and 308 free both fighters.
  moves::MoveSweep sweep;
  moves::SweepOptions close;
  close.distance = 20;  // within the trigger punch's reach
  for (const int n : {261, 308}) {
    const moves::SweepResult r = sweep.run(n, SweepVariant::Connect, close);
    EXPECT_EQ(r.last_moment, r.moment_count - 1) << n;
    EXPECT_EQ(r.caster_state, "VOLANDO") << n;
    EXPECT_EQ(r.enemy_state, "VOLANDO") << n;
  }
}

TEST(Catalogue163To314, FullScreenArtStartsAtFrameZeroInTheMomentItIsDrawn) {
  for (const int n : {265, 298}) {
    const moves::MoveDef* m = findMove(n);
    ASSERT_NE(m, nullptr) << n;
    bool found = false;
    for (const moves::MomentDef& k : m->moments) {
      auto draw = std::find_if(k.statements.begin(), k.statements.end(),
                               [](const moves::Statement& s) { return s.op && std::string(s.op->name) == "draw_cinematic"; });
      if (draw == k.statements.end()) continue;
      found = true;
      auto index = std::find_if(draw, k.statements.end(),
                                [](const moves::Statement& s) { return s.op && std::string(s.op->name) == "setIndex"; });
      ASSERT_NE(index, k.statements.end()) << n;
      EXPECT_EQ(index->args.at(0).number, 0) << n;
    }
    EXPECT_TRUE(found) << n;
  }
}

class CatalogueRunTest : public testing_moves::MoveRunTest {};

TEST_F(CatalogueRunTest, TheKiBuffOfTheTechniqueOutlastsItForItsFrames) {
  auto* stats = engine.world().get<combat::StatsManager>(human->stats_manager);
  ASSERT_NE(stats, nullptr) << "every fighter has a stats manager";
  const double before = stats->buff_totals[combat::BuffStat::KI];
  human->changeState(S::IN_TECH);
  human->image_speed = 0;
  ASSERT_TRUE(moves::startMoveTimeline(*human, 164));
  steps(10);
  EXPECT_EQ(human->state, S::VOLANDO) << "the technique is over";
  EXPECT_DOUBLE_EQ(stats->buff_totals[combat::BuffStat::KI], before + 5);
  steps(280);
  EXPECT_DOUBLE_EQ(stats->buff_totals[combat::BuffStat::KI], before + 5) << "still there before 300 frames";
  steps(30);
  EXPECT_DOUBLE_EQ(stats->buff_totals[combat::BuffStat::KI], before) << "gone after 300 frames";
}

// The enemy lifted out of the path once the ball is on its way.
TEST_F(CatalogueRunTest, ATriggerKiThatLeavesTheRoomUntouchedEndsTheMoveWithNoDamage) {
  for (const int n : {168, 177, 235}) {
    cpu->changeState(S::VOLANDO);
    cpu->x = human->x + 200;
    cpu->y = human->y;
    const double hp = cpu->hp;
    human->changeState(S::SPECIAL);
    human->image_speed = 0;
    cpu->pause();
    ASSERT_TRUE(moves::startMoveTimeline(*human, n));
    int guard = 0;
    while (human->state != S::TRIGGER_KI_WAIT && guard++ < 200) steps(1);
    ASSERT_EQ(human->state, S::TRIGGER_KI_WAIT) << n;
    cpu->y -= 600;
    const int fired = human->move_moment;
    for (guard = 0; guard < 1500 && human->state != S::VOLANDO; ++guard) steps(1);
    EXPECT_EQ(human->state, S::VOLANDO) << n;
    EXPECT_EQ(human->move_moment, fired) << n << ": no later moment ran";
    EXPECT_DOUBLE_EQ(cpu->hp, hp) << n;
  }
}

TEST_F(CatalogueRunTest, TheHeldOpponentOf256IsFreedWhenItsBallMisses) {
  human->changeState(S::SPECIAL);
  human->image_speed = 0;
  cpu->pause();
  ASSERT_TRUE(moves::startMoveTimeline(*human, 256));
  int guard = 0;
  while (human->state != S::SPECIAL_LAUNCHING_BIG_KI && guard++ < 400) steps(1);
  ASSERT_EQ(human->state, S::SPECIAL_LAUNCHING_BIG_KI);
  EXPECT_EQ(cpu->state, S::PAUSE) << "held before the ball";
  cpu->y -= 600;  // out of the ball's path
  for (guard = 0; guard < 1500 && (human->state != S::VOLANDO || cpu->state != S::VOLANDO || cpu->is_paused); ++guard)
    steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(cpu->state, S::VOLANDO) << "the release frees the opponent the ball never reached";
  EXPECT_FALSE(cpu->is_paused);
}

// 200's wait: a punch caught runs the move through to its beam straight down; no punch in 20
// steps ends it at m0 (the sweep's case above).
TEST_F(CatalogueRunTest, ACaughtPunchRunsTheCounterThroughToItsBeam) {
  human->changeState(S::SPECIAL);
  human->image_speed = 0;
  ASSERT_TRUE(moves::startMoveTimeline(*human, 200));
  steps(2);
  ASSERT_EQ(human->state, S::COUNTER_SPECIAL_WAITING);
  combat::continueSpecialPhysicCounter(*cpu, *human);  // what a punch landing on the wait does
  int guard = 0;
  while (human->state != S::SPECIAL_LAUNCHING_ENERGY && guard++ < 200) steps(1);
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
  EXPECT_EQ(human->move_moment, 10) << "every moment ran";
  for (guard = 0; guard < 1500 && human->state != S::VOLANDO; ++guard) steps(1);
  EXPECT_EQ(human->state, S::VOLANDO) << "the beam's end ends the move";
}

// The enemy far off, so the barrage is still in flight when the move returns to neutral: leaving
// the barrage state takes the balls with it.
TEST_F(CatalogueRunTest, BarrageBallsInFlightVanishAtTheReturnToNeutral) {
  for (const int n : {165, 204, 227}) {
    human->changeState(S::VOLANDO);
    cpu->x = human->x + 3000;
    human->faceToEnemy();
    human->changeState(S::SPECIAL);
    human->image_speed = 0;
    ASSERT_TRUE(moves::startMoveTimeline(*human, n));
    int balls_seen = 0, guard = 0;
    while (human->state != S::VOLANDO && guard++ < 400) {
      steps(1);
      balls_seen = std::max(balls_seen, static_cast<int>(engine.world().count<combat::KiBig>()));
    }
    EXPECT_EQ(human->state, S::VOLANDO) << n;
    EXPECT_GT(balls_seen, 0) << n << ": the balls flew while the move ran";
    EXPECT_EQ(engine.world().count<combat::KiBig>(), 0) << n;
  }
}

}  // namespace
