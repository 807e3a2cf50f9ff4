// Edge cases of single catalogue moves that the range tests leave open: the dash a bare dash
// inherits, the first of several balls, balls that change nothing, the turn before each ball, the
// buffs of the techniques, the transformation's end, paced punches and 63's passes, points placed
// along the facing or the aim, zones and unlisted areas, held opponents let go, the mended ends,
// and one moment that knocks out both fighters of a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "../battle/battle_end_fixture.h"
#include "move_run_fixture.h"
#include "battle/background.h"
#include "combat/effect_objects.h"
#include "combat/ki_big.h"
#include "combat/stats_manager.h"
#include "combat/zones.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_start.h"
#include "moves/move_sweep.h"
#include "platform/mathutil.h"
#include "platform/sprites.h"
#include "roster/roster.h"

namespace {

using moves::SweepVariant;
namespace S = combat::FighterState;

const moves::MoveDef& moveOf(int number) {
  for (const moves::MoveDef& m : moves::builtInMoves().moves)
    if (m.number == number) return m;
  ADD_FAILURE() << number << " has no data";
  static const moves::MoveDef none;
  return none;
}

bool isOp(const moves::Statement& s, const std::string& name) { return s.op && name == s.op->name; }

// The first statement of the moment that calls the op, or null.
const moves::Statement* findOp(const moves::MoveDef& m, int moment, const std::string& op) {
  if (moment < 0 || moment >= static_cast<int>(m.moments.size())) return nullptr;
  for (const moves::Statement& s : m.moments[moment].statements)
    if (isOp(s, op)) return &s;
  return nullptr;
}

// Where a statement's anchor and offset put its point, resolved as the fighter would run it.
struct Point {
  double x = 0, y = 0;
};
Point resolvedPoint(const moves::Statement& st, combat::PlayerBase& self) {
  const std::vector<moves::ParamSpec>& params = st.op->params;
  size_t at = 0;
  while (at < params.size() && params[at].type != moves::ArgType::Anchor) ++at;
  EXPECT_LT(at, params.size()) << st.text << " has no anchor";
  if (at >= params.size()) return {};
  moves::MoveRun run{self};
  moves::OpCall call(*st.op, run, &self, nullptr, st.args);
  Point p;
  call.anchor(at, p.x, p.y);
  if (at + 1 < params.size() && std::string(params[at + 1].name) == "dx") p.x += call.num(at + 1);
  if (at + 2 < params.size() && std::string(params[at + 2].name) == "dy") p.y += call.num(at + 2);
  return p;
}

class EdgeRunTest : public testing_moves::MoveRunTest {
 protected:
  // Steps until the test holds or the guard runs out; true when it held.
  template <class Pred>
  bool stepUntil(Pred&& done, int guard = 1500) {
    for (int i = 0; i < guard; ++i) {
      if (done()) return true;
      steps(1);
    }
    return done();
  }
  void special(int number) { moves::startMoveInSlot(*human, number, moves::MoveSlot::Special); }
  int balls() { return static_cast<int>(engine.world().count<combat::KiBig>()); }
};

// A bare dash stores nothing of its own: on a fighter that has made no timeline dash it flies at 15
// for 25 steps, and after a timeline dash of 40 steps at 20 (20's) it takes those.
TEST_F(EdgeRunTest, ABareDashTakesTheSetUpDashOrTheLastTimelineDash) {
  struct Case {
    int number;
    int earlier;  // a move whose timeline dash misses first, or -1
    int life;
    double speed;
  };
  for (const Case& c : {Case{320, -1, 25, 15}, Case{333, -1, 25, 15}, Case{320, 20, 40, 20}, Case{333, 20, 40, 20}}) {
    const std::string what = std::to_string(c.number) + (c.earlier < 0 ? " fresh" : " after " + std::to_string(c.earlier));
    human->state_trigger_dash_tml = combat::TriggerDashTmlData{};  // as set up
    for (const int n : {c.earlier, c.number}) {
      if (n < 0) continue;
      human->changeState(S::VOLANDO);
      cpu->despause();
      human->x = 400;
      cpu->x = 3400;  // beyond any dash: it misses
      cpu->y = human->y;
      special(n);
      ASSERT_TRUE(stepUntil([&] { return human->state == S::TRIGGER_DASH_TML; }, 200)) << what << ": " << n;
      if (n != c.number) {
        ASSERT_TRUE(stepUntil([&] { return human->state == S::VOLANDO; })) << what;
        continue;
      }
      EXPECT_NEAR(human->speed(), c.speed, 1e-9) << what;
      int life = 0;
      while (human->state == S::TRIGGER_DASH_TML && life < 200) {
        steps(1);
        ++life;
      }
      EXPECT_EQ(human->state, S::VOLANDO) << what;
      EXPECT_NEAR(life, c.life, 1) << what;
    }
  }
}

// The techniques' buffs: 323 (DEF) and 164 (KI) give +5 that outlasts the move for 300 frames.
TEST_F(EdgeRunTest, TheTechniqueBuffsOutlastTheMoveForTheirFrames) {
  auto* stats = engine.world().get<combat::StatsManager>(human->stats_manager);
  ASSERT_NE(stats, nullptr) << "every fighter has a stats manager";
  struct Case {
    int number;
    int stat;
  };
  for (const Case& c : {Case{323, combat::BuffStat::DEF}, Case{164, combat::BuffStat::KI}}) {
    const double before = stats->buff_totals[c.stat];
    moves::startMoveInSlot(*human, c.number, moves::MoveSlot::Tech);
    steps(10);
    EXPECT_EQ(human->state, S::VOLANDO) << c.number << ": the technique is over";
    EXPECT_FALSE(cpu->is_paused) << c.number << ": a technique pauses no one";
    EXPECT_DOUBLE_EQ(stats->buff_totals[c.stat], before + 5) << c.number;
    steps(280);
    EXPECT_DOUBLE_EQ(stats->buff_totals[c.stat], before + 5) << c.number << ": still there before 300 frames";
    steps(30);
    EXPECT_DOUBLE_EQ(stats->buff_totals[c.stat], before) << c.number << ": gone after 300 frames";
  }
}

// Several balls that each return the fighter: the first one gone ends the move, and leaving the
// firing state takes the others with it in the same step (155's two discs, 359's three balls).
TEST_F(EdgeRunTest, TheFirstOfSeveralBallsToGoEndsTheMoveAndTakesTheOthers) {
  struct Case {
    int number;
    int count;
  };
  for (const Case& c : {Case{155, 2}, Case{359, 3}}) {
    human->changeState(S::VOLANDO);
    cpu->despause();
    cpu->changeState(S::VOLANDO);
    cpu->x = human->x + 200;
    cpu->y = human->y;
    human->faceToEnemy();
    special(c.number);
    int most = 0;
    ASSERT_TRUE(stepUntil([&] {
      most = std::max(most, balls());
      return human->state == S::SPECIAL_LAUNCHING_BIG_KI && balls() == c.count;
    }, 300)) << c.number << ": " << most << " balls";
    ASSERT_TRUE(stepUntil([&] { return balls() < c.count; })) << c.number;
    EXPECT_EQ(balls(), 0) << c.number << ": the others went with the first";
    EXPECT_EQ(human->state, S::VOLANDO) << c.number;
  }
}

// 369's first ball neither returns the fighter nor changes its state: when it has landed the move
// is still running; the second ball's end ends it.
TEST_F(EdgeRunTest, TheFirstBallOf369ChangesNothingAndTheSecondEndsTheMove) {
  const double hp = cpu->hp;
  special(369);
  ASSERT_TRUE(stepUntil([&] { return cpu->hp < hp; }, 300)) << "the first ball lands";
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_TRUE(human->timeline_running);
  EXPECT_LT(human->move_moment, 10);
  ASSERT_TRUE(stepUntil([&] { return human->move_moment == 10; }, 300));
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_BIG_KI);
  ASSERT_TRUE(stepUntil([&] { return human->state == S::VOLANDO; }));
  EXPECT_EQ(balls(), 0);
}

// 382 turns to the opponent before each of its three balls: with the opponent moved to the other
// side before each, every ball leaves toward it; the balls in flight go at the return 45 steps on.
TEST_F(EdgeRunTest, The382FighterTurnsToTheOpponentBeforeEachBall) {
  human->x = 1920;  // room on both sides
  cpu->x = human->x + 200;
  special(382);
  int side = 1;
  std::set<int> seen;
  for (const int ball_moment : {4, 6, 8}) {
    ASSERT_TRUE(stepUntil([&] { return human->move_moment == ball_moment - 1; }, 300)) << ball_moment;
    side = -side;
    cpu->x = human->x + side * 1200;
    cpu->y = human->y;
    ASSERT_TRUE(stepUntil([&] { return human->move_moment == ball_moment; }, 300)) << ball_moment;
    EXPECT_EQ(human->image_xscale < 0 ? -1 : 1, side) << "m" << ball_moment << ": facing the opponent";
    const combat::KiBig* fresh = nullptr;
    engine.world().each<combat::KiBig>([&](combat::KiBig& b) {
      if (!seen.count(b.id())) fresh = &b;
    });
    ASSERT_NE(fresh, nullptr) << "m" << ball_moment;
    seen.insert(fresh->id());
    EXPECT_EQ(fresh->hspeed() < 0 ? -1 : 1, side) << "m" << ball_moment << ": the ball flies at the opponent";
  }
  EXPECT_GT(balls(), 0) << "the far opponent leaves balls in flight";
  ASSERT_TRUE(stepUntil([&] { return human->state == S::VOLANDO; }, 100));
  EXPECT_EQ(balls(), 0) << "the return takes the balls in flight";
}

}  // namespace

namespace {

// The number's slot decides what it plays, not its name: record 107's ultimate is 426, which
// shows the ultimate's art and voice, and its two specials are 428, with the special's.
TEST(CatalogueEdges, Record107PlaysItsSwappedNumbersInTheirSlots) {
  const std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  ASSERT_GT(records.size(), 107u);
  const roster::CharacterRecord& r = records[107];
  EXPECT_EQ(r.ultimate.time_line, 426);
  EXPECT_EQ(r.special_1.time_line, 428);
  EXPECT_EQ(r.special_2.time_line, 428);
  struct Case {
    int number;
    const char* name;
    const char* sprite;
    const char* voice;
  };
  for (const Case& c : {Case{426, "tml_xcalvex_spc1", "spr_xcalvex_ult", "sfx_xcalvex_ult"},
                        Case{428, "tml_xcalvex_ult", "spr_xcalvex_spc1", "sfx_xcalvex_spc1"}}) {
    const moves::MoveDef& m = moveOf(c.number);
    EXPECT_EQ(m.name, c.name);
    bool sprite = false, voice = false;
    for (const moves::MomentDef& k : m.moments)
      for (const moves::Statement& s : k.statements) {
        sprite = sprite || (isOp(s, "sprite") && s.args[0].word == c.sprite);
        voice = voice || (isOp(s, "sound_play_voice") && s.args[0].word == c.voice);
      }
    EXPECT_TRUE(sprite) << c.number << " shows " << c.sprite;
    EXPECT_TRUE(voice) << c.number << " says " << c.voice;
  }
}

// A sprite paced over N steps (a punch) gets its N steps before the next moment: 135, 138, 150
// over 8, 259 over 5.
TEST(CatalogueEdges, EveryPacedSpriteGetsItsStepsBeforeTheNextMoment) {
  std::set<int> paced;
  for (const moves::MoveDef& m : moves::builtInMoves().moves)
    for (size_t k = 0; k + 1 < m.moments.size(); ++k)
      for (const moves::Statement& s : m.moments[k].statements) {
        if (s.subject != moves::SubjectRef::Self || !(isOp(s, "playOver") || isOp(s, "timeForanimationWithAlarm")))
          continue;
        paced.insert(m.number);
        const int steps = static_cast<int>(s.args[1].number);
        EXPECT_GE(m.moments[k + 1].step - m.moments[k].step, steps) << m.number << " m" << k << ": " << s.text;
      }
  for (const int n : {135, 138, 150, 259}) EXPECT_EQ(paced.count(n), 1u) << n << " paces its punches";
}

// The transformation's end runs 2 steps after the last moment of 137, on the fighter of record 14.
class TransformEdgeTest : public testing_combat::FighterTest {};

TEST_F(TransformEdgeTest, TheTransformationEndsTwoStepsAfterItsLastMoment) {
  moves::defineDataMoves(engine.timelines());
  combat::PlayerBase* f = spawn(14, 400, 0);
  combat::PlayerBase* other = spawn(60, 800, 1);
  f->enemigo = other->id();
  other->enemigo = f->id();
  f->changeState(S::VOLANDO);
  ASSERT_EQ(moves::slotOfFighter(*f, 137), moves::MoveSlot::Transform);
  moves::startMoveInSlot(*f, 137, moves::MoveSlot::Transform);
  ASSERT_EQ(f->state, S::TRANSFORM);
  int at_last = -1, ended = -1;
  for (int step = 1; step <= 200 && ended < 0; ++step) {
    steps(1);
    f = engine.world().get<combat::PlayerBase>(f->id());
    ASSERT_NE(f, nullptr);
    if (f->move_moment == 13 && at_last < 0) at_last = step;
    if (f->state != S::TRANSFORM) ended = step;
  }
  ASSERT_GT(at_last, 0) << "m13 fired";
  EXPECT_EQ(ended - at_last, 2);
  EXPECT_EQ(f->state, S::VOLANDO);
  EXPECT_EQ(f->index, 15) << "record 14 turns into its next form";
}

}  // namespace

namespace {

// Points the rows set "in front of", "ahead of" or "behind" the fighter, or "toward the opponent"
// (which it faces as its move starts), turn with its facing; those set "right of" it stay put.
TEST_F(EdgeRunTest, PointsAlongTheFacingTurnWithItAndRoomOffsetsDoNot) {
  struct Case {
    int number;
    int moment;
    const char* op;
    double dx;           // from the fighter, for a fighter facing right
    bool along_facing;   // false: a room offset ("15 px right of the fighter")
  };
  const Case cases[] = {
      {30, 6, "generateExplosionInZone", 35, true},  // toward the opponent
      {30, 6, "createXplosionKi", 35, true},
      {107, 1, "createBurst", 35, true},  // in front
      {144, 3, "createSpecialKiTriangleIncremental", 50, true},  // toward the enemy
      {176, 11, "createTemporalAnimation", -40, true},  // behind
      {239, 10, "createTemporalAnimation", -35, true},
      {265, 22, "createDecoration", 35, true},  // ahead, times the facing sign
      {317, 3, "createSpecialKiTriangleIncremental", 50, true},
      {320, 14, "dispararFakeEnergyFromPoint", 25, true},
      {61, 0, "createBurst", 3, false},  // right of the fighter
      {303, 12, "createBurst", 15, false},
  };
  for (const double facing : {1.0, -1.0}) {
    // Facing left: the opponent on the fighter's left.
    cpu->x = human->x + facing * 200;
    human->faceToEnemy();
    ASSERT_EQ(human->image_xscale < 0 ? -1.0 : 1.0, facing);
    for (const Case& c : cases) {
      const moves::Statement* st = findOp(moveOf(c.number), c.moment, c.op);
      ASSERT_NE(st, nullptr) << c.number << " m" << c.moment << " " << c.op;
      const Point p = resolvedPoint(*st, *human);
      const double want = c.along_facing ? c.dx * facing : c.dx;
      EXPECT_NEAR(p.x - human->x, want, 1e-9) << c.number << " m" << c.moment << " " << c.op << " facing " << facing;
    }
  }
}

// The cones of 144 and 317 start 50 px from the fighter on its line to the opponent, above or
// below it too (getXOffset and getYOffset).
TEST_F(EdgeRunTest, TheConesStartOnTheLineToTheOpponent) {
  for (const double side : {1.0, -1.0})
    for (const double rise : {0.0, -150.0, 120.0}) {
      cpu->x = human->x + side * 150;
      cpu->y = human->y + rise;
      human->faceToEnemy();
      const double aim = human->directionForHit();
      for (const int n : {144, 317}) {
        const moves::Statement* st = findOp(moveOf(n), 3, "createSpecialKiTriangleIncremental");
        ASSERT_NE(st, nullptr) << n;
        const Point p = resolvedPoint(*st, *human);
        EXPECT_NEAR(p.x - human->x, platform::lengthdir_x(50, aim), 1e-9) << n << " side " << side << " rise " << rise;
        EXPECT_NEAR(p.y - human->y, platform::lengthdir_y(50, aim), 1e-9) << n << " side " << side << " rise " << rise;
      }
    }
}

// The dust of 176 comes up behind a fighter that faces left, mirrored with it.
TEST_F(EdgeRunTest, TheDustOf176RisesBehindAFighterFacingLeft) {
  std::swap(human->x, cpu->x);
  human->faceToEnemy();
  cpu->faceToEnemy();
  ASSERT_LT(human->image_xscale, 0);
  special(176);
  const int dust = platform::spriteIndex("spr_mini_dust");
  const platform::Instance* found = nullptr;
  ASSERT_TRUE(stepUntil([&] {
    engine.world().each<combat::obj_eff_endWithAnim>([&](combat::obj_eff_endWithAnim& e) {
      if (e.sprite_index == dust) found = &e;
    });
    return found != nullptr;
  }, 200));
  EXPECT_NEAR(found->x, human->x + 40, 1e-9) << "behind: to the right of a fighter facing left";
  EXPECT_LT(found->image_xscale, 0);
}

// 456's sequence goes to the room's horizontal centre, 50 px above the floor, wherever the
// opponent stands (the sequence itself is not played here; the point it is sent to is).
TEST_F(EdgeRunTest, The456SequenceIsSentAboveTheFloorAtTheRoomsCentre) {
  const moves::Statement* st = findOp(moveOf(456), 3, "updateXandY");
  ASSERT_NE(st, nullptr);
  const auto* floor = engine.world().first<combat::obj_solid>();
  ASSERT_NE(floor, nullptr);
  for (const double enemy_x : {300.0, 3500.0}) {
    cpu->x = enemy_x;
    const Point p = resolvedPoint(*st, *human);
    EXPECT_DOUBLE_EQ(p.x, engine.roomWidth() / 2.0);
    EXPECT_DOUBLE_EQ(p.y, floor->bbox().top - 50);
  }
}

}  // namespace
namespace {

// 63's seven passes fly at 20 px a step from their placement and land their hit as the fighter
// reaches the opponent: within a few px of it, neither short of it nor a step past it.
TEST(CatalogueEdges, The63PassesReachTheOpponentAsTheirHitsLand) {
  moves::MoveSweep sweep;
  const moves::SweepResult r = sweep.run(63, SweepVariant::Connect);
  int passes = 0;
  for (const moves::MomentShot& s : r.shots) {
    if (s.moment < 12 || s.moment > 24 || s.moment % 2) continue;
    ++passes;
    EXPECT_LT(std::hypot(s.caster.x - s.enemy.x, s.caster.y - s.enemy.y), 5) << "m" << s.moment;
  }
  EXPECT_EQ(passes, 7);
  EXPECT_DOUBLE_EQ(r.damage, 111);
}

}  // namespace

namespace {

// 322 flings its opponent with no return at m4 and sends its ball at m8: with the opponent taken
// out of the ball's path the ball misses, and the release still frees the opponent.
TEST_F(EdgeRunTest, The322OpponentIsFreedWhenItsBallMisses) {
  const double hp = cpu->hp;
  special(322);
  ASSERT_TRUE(stepUntil([&] { return human->state == S::SPECIAL_LAUNCHING_BIG_KI; }, 400));
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED_SPECIAL) << "flung with no return";
  cpu->y -= 600;
  cpu->setSpeed(0);
  ASSERT_TRUE(stepUntil([&] { return human->state == S::VOLANDO && cpu->state == S::VOLANDO && !cpu->is_paused; }));
  EXPECT_DOUBLE_EQ(hp - cpu->hp, 30) << "the blow of m4 only: the ball missed";
}

// 43 and 379, given an end, close with it in their last moments and leave nothing behind (194,
// 261, 295 and 308 are the range test's).
TEST(CatalogueEdges, TheMendedEndsAreInTheirLastMoments) {
  struct Case {
    int number;
    std::vector<std::string> closing;  // statements the last moment holds
  };
  const Case cases[] = {
      {43, {"desoscurecerFondo", "support_object.destroy", "support_background_object.destroy", "enemy.toNormalstate",
            "toNormalstate"}},
      {379, {"support_object.destroy", "toNormalstate"}},
  };
  for (const Case& c : cases) {
    const moves::MomentDef& last = moveOf(c.number).moments.back();
    for (const std::string& want : c.closing) {
      const bool has = std::any_of(last.statements.begin(), last.statements.end(),
                                   [&](const moves::Statement& s) { return s.text == want; });
      EXPECT_TRUE(has) << c.number << " m" << last.index << " lacks " << want;
    }
  }
  moves::MoveSweep sweep;
  moves::SweepOptions options;
  options.linger = 200;
  for (const int n : {43, 379}) {
    const moves::SweepResult r = sweep.run(n, SweepVariant::Connect, options);
    EXPECT_TRUE(r.ended) << n;
    EXPECT_EQ(r.last_moment, r.moment_count - 1) << n;
    EXPECT_EQ(r.caster_state, "VOLANDO") << n;
    EXPECT_EQ(r.enemy_state, "VOLANDO") << n;
    for (const std::string& left : r.live) EXPECT_NE(left, "Decoration") << n;
  }
}

// The moves that darken the stage in mid-move light it again by their end, the mended ones (43,
// 194 and 261) among them, on the battle's real backdrop.
TEST_F(EdgeRunTest, TheDarkeningMovesLightTheStageAgainByTheirEnd) {
  auto* backdrop = engine.world().create<battle::obj_background>(0, 0);
  for (const int n : {43, 162, 194, 261}) {
    human->changeState(S::VOLANDO);
    cpu->despause();
    cpu->changeState(S::VOLANDO);
    cpu->setSpeed(0);
    human->x = 1500;
    cpu->x = human->x + 200;
    cpu->y = human->y;
    human->faceToEnemy();
    backdrop->blackmode = false;
    special(n);
    bool dark = false;
    ASSERT_TRUE(stepUntil([&] {
      dark = dark || backdrop->blackmode;
      return human->state == S::VOLANDO && human->move_moment == static_cast<int>(moveOf(n).moments.size()) - 1;
    }, 1500)) << n << " ends at m" << human->move_moment;
    EXPECT_TRUE(dark) << n << " darkens the stage";
    EXPECT_FALSE(backdrop->blackmode) << n << " leaves it dark";
    steps(200);
  }
}

// 208 bars the view and hides the HUD from m0 to m2 only: the bars go before its beam is fired.
TEST(CatalogueEdges, The208LetterboxIsLiftedBeforeTheBeam) {
  const moves::MoveDef& m = moveOf(208);
  ASSERT_EQ(m.moments.size(), 3u);
  ASSERT_NE(findOp(m, 0, "enableCinematicMode"), nullptr);
  int off = -1, beam = -1, i = 0;
  for (const moves::Statement& s : m.moments[2].statements) {
    if (isOp(s, "disableCinematicMode")) off = i;
    if (isOp(s, "dispararEnergiaEspecial")) beam = i;
    ++i;
  }
  ASSERT_GE(off, 0);
  ASSERT_GE(beam, 0);
  EXPECT_LT(off, beam);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(findOp(m, k, "disableCinematicMode"), nullptr) << "m" << k;
}

}  // namespace

namespace {

// 350 at an opponent with 1 hp, its user at 50 hp or less: one moment knocks out both fighters.
// The opponent falls first, and its fall is handed over as the return blow takes the user out of
// its special; the user's own fall then comes after the battle is decided. One outcome, the
// user's side winning, paid once, and no stall.
class SelfDestructBattleTest : public testing_battle::BattleEndTest {};

TEST_F(SelfDestructBattleTest, TheSelfDestructThatFellsBothEndsTheBattleOnce) {
  struct Case {
    int caster_side;
    double caster_hp;
    int outcome;  // for the player's side
  };
  for (const Case& c : {Case{0, 50, shell::BattleOutcome::WON}, Case{0, 20, shell::BattleOutcome::WON},
                        Case{1, 50, shell::BattleOutcome::LOST}}) {
    const std::string what = "side " + std::to_string(c.caster_side) + " at " + std::to_string(c.caster_hp);
    g().battle_type = shell::BattleType::VS_CPU;
    g().battle_result.reset();
    if (c.caster_side == 0) enterBattle({11}, {60});
    else enterBattle({60}, {11});
    ASSERT_TRUE(control() != nullptr) << what;
    // The computer's fighter stands still: nothing but the move touches either fighter.
    for (combat::PlayerBase* f : {player1(), player2()})
      if (auto* cpu = dynamic_cast<combat::obj_control_cpu*>(f)) cpu->ENABLED_CPU = false;
    for (int i = 0; i < 3000 && control()->battle_state != battle::BattleState::FIGHT; ++i) steps(1);
    ASSERT_EQ(control()->battle_state, battle::BattleState::FIGHT) << what;
    steps(130);
    combat::PlayerBase* caster = c.caster_side == 0 ? player1() : player2();
    combat::PlayerBase* enemy = c.caster_side == 0 ? player2() : player1();
    ASSERT_TRUE(caster && enemy) << what;
    enemy->changeState(S::VOLANDO);
    enemy->y = caster->y;
    enemy->x = caster->x + 150;
    enemy->setSpeed(0);
    caster->setSpeed(0);
    caster->hp = c.caster_hp;
    enemy->hp = 1;
    const int64_t exp_before = g().profile.exp;
    moves::startMoveInSlot(*caster, 350, moves::MoveSlot::Special);
    ASSERT_EQ(caster->state, S::SPECIAL) << what;
    int guard = 0;
    while (!control()->end_battle && guard++ < 2000) steps(1);
    ASSERT_TRUE(control()->end_battle) << what << ": the battle stalled";
    EXPECT_LE(caster->hp, 0) << what;
    EXPECT_LE(enemy->hp, 0) << what;
    ASSERT_TRUE(g().battle_result.has_value()) << what;
    EXPECT_EQ(g().battle_result->result_battle, c.outcome) << what;
    steps(300);
    EXPECT_EQ(g().profile.exp - exp_before, 25) << what << ": paid once";
    EXPECT_EQ(room(), shell::rooms::kBattle) << what;
    EXPECT_EQ(control()->battle_state, battle::BattleState::END_MENU) << what;
  }
}

}  // namespace

namespace {

// 30's zone is the circle of 50 px around the point 35 px ahead of its fighter, whichever way the
// fighter faces: an opponent inside is knocked back at 18 and loses no hp, one outside is untouched.
TEST_F(EdgeRunTest, The30ZoneHurtsOnlyInsideItsCircleAheadOfTheFighter) {
  struct Case {
    double ahead;  // the opponent's distance ahead of the fighter (the move turns it to face it)
    bool hit;
  };
  for (const double facing : {1.0, -1.0})
    for (const Case& c : {Case{10, true}, Case{35, true}, Case{84, true}, Case{86, false}, Case{200, false}}) {
      const std::string what = "facing " + std::to_string(facing) + ", " + std::to_string(c.ahead) + " ahead";
      human->changeState(S::VOLANDO);
      cpu->despause();
      cpu->changeState(S::VOLANDO);
      cpu->setSpeed(0);
      cpu->x = human->x + facing * 200;
      cpu->y = human->y;
      human->faceToEnemy();
      cpu->x = human->x + facing * c.ahead;
      const double hp = cpu->hp;
      special(30);
      ASSERT_TRUE(stepUntil([&] { return human->move_moment == 6; }, 100)) << what;
      EXPECT_EQ(cpu->state == S::HIPERDAMAGED, c.hit) << what;
      if (c.hit) {
        EXPECT_NEAR(cpu->speed(), 18, 1e-9) << what;
      }
      EXPECT_DOUBLE_EQ(cpu->hp, hp) << what << ": no hp taken";
      ASSERT_TRUE(stepUntil([&] { return human->state == S::VOLANDO; }, 100)) << what;
      steps(60);
    }
}

// The areas 287 and 293 make directly are not among their fighter's energies: a hit that takes
// the fighter out of its area state leaves them alive, and each ends by its own life. The area
// 291 makes through createExpandableKiArea is listed and goes with the fighter's state.
TEST_F(EdgeRunTest, UnlistedAreasOutliveTheirFightersEnergies) {
  struct Case {
    int number;
    bool listed;
  };
  for (const Case& c : {Case{287, false}, Case{293, false}, Case{291, true}}) {
    human->changeState(S::VOLANDO);
    cpu->despause();
    cpu->changeState(S::VOLANDO);
    cpu->x = human->x + 1500;  // out of the areas' reach
    cpu->y = human->y;
    human->faceToEnemy();
    special(c.number);
    ASSERT_TRUE(stepUntil([&] { return human->state == S::EXPANDABLE_KI; }, 100)) << c.number;
    const auto areas = [&] { return static_cast<int>(engine.world().count<combat::KiExpandableArea>()); };
    ASSERT_EQ(areas(), 1) << c.number;
    EXPECT_EQ(std::count(human->energy_list.begin(), human->energy_list.end(),
                         engine.world().first<combat::KiExpandableArea>()->id()) == 1,
              c.listed)
        << c.number;
    steps(10);
    human->heridaGrave(5, 180, 20);  // out of EXPANDABLE_KI
    steps(1);
    EXPECT_EQ(areas(), c.listed ? 0 : 1) << c.number;
    if (!c.listed) {
      steps(100);
      EXPECT_EQ(areas(), 0) << c.number << ": gone at the end of its life";
    }
    ASSERT_TRUE(stepUntil([&] { return human->state == S::VOLANDO; }, 200)) << c.number;
  }
}

}  // namespace
