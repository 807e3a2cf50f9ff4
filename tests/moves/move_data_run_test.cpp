// Moves played from data: a moment runs all its statements, pauses and resumes, the
// transformation's end once per run, the timeline dash and the bare dash, the release of an
// opponent a move left held, and the empty numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../combat/fighter_fixture.h"
#include "battle/background.h"
#include "battle/decoration.h"
#include "combat/ki_big.h"
#include "combat/special_energy.h"
#include "combat/zones.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_timeline.h"
#include "platform/timeline.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

// Most tests write one or more moments as move text, load them under a number, start that move on
// the human fighter and step the world, then check the state, position or angle it left. The first
// step runs position 0, so a moment at @N takes effect on step N + 1 unless something holds the
// timeline, and the step counts below rest on that. Two tests load move 8 anew for each case and
// rely on the new definition replacing the old. An image_angle of 77 is only a mark that a moment
// ran.
class MoveDataRunTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->y = cpu->y = 800;
    cpu->x = 600;
    cpu->changeState(S::VOLANDO);
  }
  void load(const std::string& text) {
    moves::MoveSet set;
    ASSERT_TRUE(moves::loadMoveText("test.txt", text, set)) << set.errors.at(0).message();
    moves::defineMoveData(engine.timelines(), set);
  }
  // Starts a move as a special does: SPECIAL, image speed 0, the opponent paused.
  void special(int number, bool pause_enemy = true) {
    human->changeState(S::SPECIAL);
    human->image_speed = 0;
    // Tests pass false when the opponent must be free to be hit or chased, or when the move itself
    // has to do the holding.
    if (pause_enemy) cpu->pause();
    ASSERT_TRUE(moves::startMoveTimeline(*human, number));
  }
};

TEST_F(MoveDataRunTest, ABeamAndAFrameLoopInOneMomentBothRunAndLaterMomentsWait) {
  // The third step runs m1. Its beam takes the fighter to another state and stops the timeline,
  // yet the rest of the same moment still runs, so the loop starts.
  load("move 8 beam\n"
       "m0 @0: sprite spr_kollup_spc1; setImageIndex 0\n"
       "m1 @2: dispararEnergiaEspecial spr_spcKi_blue_small 30; repeatAnimations [5,6] 2\n"
       "m2 @4: image_angle = 77\n");
  special(8);
  steps(3);
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY) << "the beam took the fighter out of SPECIAL";
  EXPECT_FALSE(human->timeline_running);
  EXPECT_EQ(human->list_animations, (std::vector<int>{5, 6})) << "the loop after the beam still started";
  steps(2);
  // The loop switches between two frames every two steps, so exactly one change falls between the
  // readings. Four steps would bring it back to the same frame.
  const double first = human->image_index;
  steps(2);
  EXPECT_NE(human->image_index, first) << "the loop steps its frames";
  steps(20);
  EXPECT_NE(human->image_angle, 77) << "no later moment fires while the beam holds the fighter";
  EXPECT_FALSE(cpu->is_paused) << "leaving SPECIAL let the opponent go";
  steps(85);
  EXPECT_EQ(human->state, S::VOLANDO) << "the beam's end ends the move";
}

TEST_F(MoveDataRunTest, APauseHoldsTheMoveAndAResumeGoesOnAtTheNextMoment) {
  load("move 8 steps\nm0 @0: x = 1010\nm1 @3: x = 1020\nm2 @6: x = 1030\n");
  human->changeState(S::IN_TECH);  // no step of its own, and the opponent stays free
  ASSERT_TRUE(moves::startMoveTimeline(*human, 8));
  // Four steps run positions 0 to 3, so m1 has run and position 4 is next.
  steps(4);
  EXPECT_DOUBLE_EQ(human->x, 1020);
  human->pause();
  steps(30);
  EXPECT_DOUBLE_EQ(human->x, 1020);
  // move_moment is the index of the last moment that ran, here m1.
  EXPECT_EQ(human->move_moment, 1);
  human->despause();
  EXPECT_TRUE(human->timeline_running);
  // Positions 4 and 5 hold no moment, and the third step after the resume runs 6. Had the 30
  // paused steps counted, m2 would already have been due.
  steps(2);
  EXPECT_DOUBLE_EQ(human->x, 1020) << "the position held where it stopped";
  steps(1);
  EXPECT_DOUBLE_EQ(human->x, 1030);
}

TEST_F(MoveDataRunTest, ATransformationFromDataEndsTwoStepsAfterItsLastMomentEachRun) {
  load("move 137 grow transform\nm0 @0: image_angle = 11\nm1 @3: image_angle = 22\n");
  const int target = g().character[14].transformation_data->index_to_transform;
  // Unlocked here so that the test does not depend on the target's earlier lock state.
  g().character[target].locked = false;
  // The second run catches an end that would work only once. Record 14 is loaded again each time
  // because a run leaves the new form in place.
  for (int run = 0; run < 2; ++run) {
    human->loadSprites(14);  // a record whose transformation plays 137
    ASSERT_TRUE(human->transformation_data) << "record 14 transforms";
    human->tech_level = human->max_tech_level;
    human->toNormalstate();
    const int before = human->index;
    human->transform();
    ASSERT_EQ(human->state, S::TRANSFORM) << run;
    // The last moment is at 3, so the end falls at position 5: five steps run positions 0 to 4,
    // and the sixth ends the show.
    steps(5);
    EXPECT_EQ(human->state, S::TRANSFORM) << run << ": positions 0 to 4 hold the show";
    EXPECT_DOUBLE_EQ(human->image_angle, 22) << run;
    steps(1);
    EXPECT_EQ(human->state, S::VOLANDO) << run << ": the end at step 5";
    EXPECT_NE(human->index, before) << run << ": the new form is loaded";
    steps(10);
    EXPECT_EQ(human->state, S::VOLANDO) << run;
  }
}

TEST_F(MoveDataRunTest, ADashThatTouchesResumesTheMoveAndOneThatMissesEndsIt) {
  // m1 can run only if the dash hands the timeline back, so its 77 tells a hit from a miss.
  load("move 8 dash\nm0 @0: changeToDashTml spr_kollup_front 0\nm1 @1: image_angle = 77\n");
  struct Case {
    double enemy_x;
    bool connects;
  };
  // At 15 px a step the dash covers 375 px in its 25 steps. The enemy at 600 is 200 px away, which
  // 14 steps cover, while the one at 2600 stays out of reach.
  for (const Case c : {Case{600, true}, Case{2600, false}}) {
    human->toNormalstate();
    cpu->toNormalstate();
    human->x = 400;
    human->y = cpu->y = 800;
    // The connecting case leaves the angle at 77, which would spoil the check of the miss.
    human->image_angle = 0;
    cpu->x = c.enemy_x;
    special(8);
    steps(1);
    EXPECT_EQ(human->state, S::TRIGGER_DASH_TML);
    EXPECT_DOUBLE_EQ(human->speed(), 15);
    steps(26);
    if (c.connects) {
      EXPECT_EQ(human->state, S::SPECIAL);
      EXPECT_EQ(cpu->state, S::SPECIAL_DEFENDING);
      EXPECT_DOUBLE_EQ(human->image_angle, 77) << "the next moment ran";
      EXPECT_DOUBLE_EQ(human->speed(), 0);
    } else {
      EXPECT_EQ(human->state, S::VOLANDO) << "25 steps without contact";
      EXPECT_NE(human->image_angle, 77);
      // The miss ends near 400 + 375 = 775, with room for about one step either way.
      EXPECT_NEAR(human->x, 400 + 25 * 15, 16);
    }
  }
}

TEST_F(MoveDataRunTest, ABareDashReusesTheLastDashSettings) {
  // Move 8 gives a life of 40 steps and a speed of 20. Move 9 gives no figures, so it shows what
  // the fighter has stored.
  load("move 8 long\nm0 @0: changeToDashTml spr_kollup_front 0 40 20\n"
       "move 9 bare\nm0 @0: bareDash\n");
  cpu->x = 3600;  // out of reach: both dashes miss
  special(9);
  steps(1);
  EXPECT_DOUBLE_EQ(human->speed(), 15) << "a fighter that never dashed uses 25 and 15";
  steps(25);
  EXPECT_EQ(human->state, S::VOLANDO);
  // From 400, 40 steps at 20 px end at 1200, far short of the enemy at 3600.
  human->x = 400;
  special(8);
  steps(41);
  ASSERT_EQ(human->state, S::VOLANDO);
  human->x = 400;
  special(9);
  steps(1);
  EXPECT_DOUBLE_EQ(human->speed(), 20);
  // This is 39 steps in, past the default life of 25 but still short of 40.
  steps(38);
  EXPECT_EQ(human->state, S::TRIGGER_DASH_TML) << "its life is the stored 40";
  steps(2);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(MoveDataRunTest, AnOpponentLeftHeldIsLetGo40StepsAfterTheCasterIsFree) {
  struct Case {
    const char* what;
    const char* hold;  // the statement that leaves the opponent held
    int held_until;    // steps after the caster's return it is still held (-1: not checked)
    int free_at;       // steps after the caster's return it is free
  };
  const Case cases[] = {
      {"paused", "enemy.pausePlayerInCinematic", 39, 41},
      {"held defending", "enemy.changeState SPECIAL_DEFENDING", 39, 41},
      {"cinematic defending", "enemy.changeState DEFENDING_CINEMATIC", 39, 41},
      {"knocked away, no return", "hurtInCinematic 5 0 0 2", 39, 41},
      {"knocked away with its own return, which is kept", "hurtInCinematic 5 0 0 2 20", -1, 25},
  };
  for (const Case& c : cases) {
    human->toNormalstate();
    cpu->toNormalstate();
    // The knocked-away cases deal damage, so each case starts from the same hit points.
    cpu->hp = 100;
    load(std::string("move 8 hold\nm0 @0: ") + c.hold + "\nm1 @2: toNormalstate\n");
    // The opponent is not paused here, so the statement under test is the only thing that holds
    // it.
    special(8, false);
    // m1 runs on the third step, and held_until and free_at count from there.
    steps(3);
    ASSERT_EQ(human->state, S::VOLANDO) << c.what;
    ASSERT_NE(cpu->state, S::VOLANDO) << c.what;
    if (c.held_until > 0) {
      steps(c.held_until);
      EXPECT_NE(cpu->state, S::VOLANDO) << c.what;
    }
    // Two steps remain after a check at 39. In the last case -1 is raised to 0, so the full 25 are
    // run, and a release by then cannot come from the 40-step limit.
    steps(c.free_at - std::max(c.held_until, 0));
    EXPECT_EQ(cpu->state, S::VOLANDO) << c.what;
  }
}

TEST_F(MoveDataRunTest, AKnockedOutOpponentStaysDownAfterTheMove) {
  load("move 8 last\nm0 @0: hurtInCinematic 500 90 0 2\nm1 @2: toNormalstate\n");
  special(8, false);
  steps(3);
  // The state is set by hand, so the test does not depend on how a knockout comes about. The 60
  // steps go well past the 40 after which a held opponent is let go.
  cpu->changeState(S::DEFEAT);
  steps(60);
  EXPECT_EQ(cpu->state, S::DEFEAT);
}

TEST_F(MoveDataRunTest, AnEmptyNumberReturnsTheFighterToNeutralWithOneLine) {
  for (int number : {4, 207}) {
    human->changeState(S::SPECIAL);
    // The count may already be above zero, so it is taken before the call and must rise by exactly
    // one.
    const int before = loggedCount("move timeline " + std::to_string(number) + " is not built");
    EXPECT_FALSE(moves::startMoveTimeline(*human, number));
    // Checked before any step, so it is the failed start itself that returns the fighter to
    // neutral.
    EXPECT_EQ(human->state, S::VOLANDO) << number;
    EXPECT_EQ(loggedCount("move timeline " + std::to_string(number) + " is not built"), before + 1);
    steps(2);
    EXPECT_EQ(human->state, S::VOLANDO) << number << ": nothing holds it in SPECIAL";
  }
}

TEST_F(MoveDataRunTest, StatementsActOnTheirSubjectAndSkipOneThatIsMissing) {
  // The x += 7 stands last, so it runs only if the skipped statements before it let the moment go
  // on.
  load("move 8 subjects\n"
       "m0 @0: enemy.image_angle = 45; image_xscale = -facing; last.setDamage 5; support_object.x = 9; x += 7\n");
  // With facing at 1, -facing must give -1.
  human->image_xscale = 1;
  const double x = human->x;
  human->changeState(S::IN_TECH);
  ASSERT_TRUE(moves::startMoveTimeline(*human, 8));
  steps(1);
  EXPECT_DOUBLE_EQ(cpu->image_angle, 45);
  EXPECT_DOUBLE_EQ(human->image_xscale, -1);
  EXPECT_DOUBLE_EQ(human->x, x + 7) << "nothing was made nor kept, so the last. and kept statements are skipped";
}

TEST_F(MoveDataRunTest, BeamZoneAndBackdropOpsDoTheRealThingAndLastIsTheSpawn) {
  struct Case {
    const char* line;
    std::function<void()> check;
  };
  auto* backdrop = engine.world().create<battle::obj_background>(0, 0);
  // A failed ASSERT inside a check leaves only its lambda, so the loop still cleans up and goes on
  // to the next case.
  const std::vector<Case> cases = {
      {"dispararEnergiaEspecial spr_spcKi_blue_small 30; last.setBloomEffect; last.setLifeTime 40",
       [this] {
         auto* beam = engine.world().first<obj_special_energy>();
         ASSERT_NE(beam, nullptr) << "a beam is in the room";
         EXPECT_TRUE(beam->bloom_efect) << "last. reached the beam";
         EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
       }},
      {"createKiSquareZone 70 15 65535 enemy",
       [this] {
         auto* band = engine.world().first<KiSquareZone>();
         ASSERT_NE(band, nullptr) << "a band zone is in the room";
         EXPECT_DOUBLE_EQ(band->x, cpu->x) << "centred on the enemy";
         EXPECT_EQ(human->state, S::SPECIAL_KI_SQUARE);
       }},
      {"createKiSquareZone 70 15",
       [this] {
         auto* band = engine.world().first<KiSquareZone>();
         ASSERT_NE(band, nullptr);
         EXPECT_EQ(band->sprite_index, engine.sprites().index("spr_squareki_blue")) << "the default band sprite";
       }},
      // The preset area: its figures are its own, only the image speed is the move's.
      {"createExpandableKi 0.5",
       [this] {
         auto* area = engine.world().first<KiExpandableArea>();
         ASSERT_NE(area, nullptr) << "an area is in the room";
         EXPECT_EQ(area->sprite_index, engine.sprites().index("spr_kiExp_pink"));
         EXPECT_DOUBLE_EQ(area->damage, 10);
         EXPECT_DOUBLE_EQ(area->rate, 0.1);
         EXPECT_DOUBLE_EQ(area->actual_radio, 1);
         EXPECT_DOUBLE_EQ(area->max_radio, 3);
         EXPECT_DOUBLE_EQ(area->image_speed, 0.5);
         EXPECT_EQ(area->depth, human->depth + 1);
         EXPECT_EQ(human->energy_list, std::vector<int>{area->id()}) << "the list is this area alone";
         EXPECT_EQ(human->state, S::EXPANDABLE_KI);
       }},
      {"oscurecerFondo",
       [backdrop] { EXPECT_TRUE(backdrop->blackmode); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Cleared for each case, so the last one sees a blackmode that its own line set.
    backdrop->blackmode = false;
    load(std::string("move 8 bound\nm0 @0: ") + c.line + "\n");
    // The fighter starts in a state that none of the checks expects, so the state they find was
    // set by the op.
    human->changeState(S::IN_TECH);
    const int before = loggedCount("stand-in");
    ASSERT_TRUE(moves::startMoveTimeline(*human, 8));
    steps(1);
    c.check();
    EXPECT_EQ(loggedCount("stand-in"), before) << "no stand-in line";
    // What the case made is destroyed and a step run before the next one starts. The checks take
    // the first object of a type, so the second zone case could otherwise find the zone of the
    // first.
    human->changeState(S::VOLANDO);
    engine.world().each<obj_special_energy>([](obj_special_energy& b) { b.destroy(); });
    engine.world().each<KiSquareZone>([](KiSquareZone& b) { b.destroy(); });
    engine.world().each<KiExpandableArea>([](KiExpandableArea& a) { a.destroy(); });
    steps(1);
  }
}

// The parked ball's scale and return to neutral come from the data, the return true unless given.
TEST_F(MoveDataRunTest, AParkedBallTakesItsScaleAndItsReturnFromTheData) {
  // The first ball gives its last three values and the second leaves them out, so it shows the
  // defaults.
  load("move 8 park\n"
       "m0 @0: createStaticKi spr_bigKi_electric self 0 -50 0.3 0.5 false; createStaticKi spr_bigKi_electric self 0 50\n");
  special(8);
  steps(1);
  ASSERT_EQ(human->energy_list.size(), 2u);
  // energy_list holds ids in the order the balls were made, so entry 0 is the one given false.
  auto* kept = engine.world().get<KiBig>(human->energy_list[0]);
  auto* returning = engine.world().get<KiBig>(human->energy_list[1]);
  ASSERT_TRUE(kept && returning);
  EXPECT_FALSE(kept->on_destroy_back_normal);
  EXPECT_TRUE(returning->on_destroy_back_normal);
  EXPECT_LT(kept->image_xscale, 1) << "shown at 0.5, growing 0.1 a frame";
  EXPECT_DOUBLE_EQ(returning->image_xscale, 1);
}

// A volley's end waits while a listed ball flies at its live target, 90 steps at most; a ball
// flying away holds nothing. A ball at 2 px a step, fired 600 px from its target, is still far
// from it after all of them.
TEST_F(MoveDataRunTest, AVolleysEndWaitsForABallClosingOnItsTargetNinetyStepsAtMost) {
  // At 2 px a step the ball covers less than 200 px in the 93 steps played, so it cannot end the
  // wait by landing.
  load("move 8 slow\n"
       "m0 @0: changeToKiWithTml; dispararKiSpecial spr_bigKi_electric 2 return=false state_change=false\n"
       "m1 @2: toNormalstate\n"
       "move 9 away\n"
       "m0 @0: changeToKiWithTml; dispararKiSpecial spr_bigKi_electric 2 return=false state_change=false; "
       "last.setDirection 180\n"
       "m1 @2: toNormalstate\n");
  cpu->x = human->x + 600;
  special(8, false);
  steps(3);  // m1 first comes due on the third step
  EXPECT_EQ(human->state, S::SPECIAL_KI_WITH_TML);
  steps(89);
  EXPECT_EQ(human->state, S::SPECIAL_KI_WITH_TML) << "89 steps on, the ball still closing";
  // m1 has been due since step 3, and a 0 here shows that it is held back and has not run yet.
  EXPECT_EQ(human->move_moment, 0);
  // Step 93 is 90 after the step on which m1 first came due. It runs now and leaves the list
  // empty.
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO) << "the end comes 90 steps late";
  EXPECT_EQ(human->move_moment, 1);
  EXPECT_TRUE(human->energy_list.empty());

  // Turned to 180, the same ball moves away from the target, so m1 runs on the third step as
  // written.
  special(9, false);
  steps(3);
  EXPECT_EQ(human->state, S::VOLANDO) << "a ball flying away holds no end";
}

// A decoration is drawn as itself unless the data stretches it over the view; 194's exploding
// backdrop (m31) is stretched.
TEST_F(MoveDataRunTest, ADecorationIsStretchedOverTheViewWhenTheDataSaysSo) {
  // last is the newest spawn, so each decoration is stored right after it is made. With both made
  // first, the two fields would name the same one.
  load("move 8 props\n"
       "m0 @0: createDecoration spr_hiper_explosion view_topleft depth=1 image_speed=0.2 background=true; "
       "support_background_object = last; createDecoration spr_hiper_explosion self; support_object = last\n");
  special(8);
  steps(1);
  auto* backdrop = engine.world().get<battle::Decoration>(human->support_background_object);
  auto* prop = engine.world().get<battle::Decoration>(human->support_object);
  ASSERT_TRUE(backdrop && prop);
  EXPECT_TRUE(backdrop->draw_as_background);
  EXPECT_FALSE(prop->draw_as_background);

  int stretched = 0;
  // The built-in moves are searched as well. Statements without an op are passed over, and
  // args.at(7) is the eighth argument, the background flag, where at() throws if a statement has
  // fewer.
  for (const moves::MoveDef& m : moves::builtInMoves().moves)
    for (const moves::MomentDef& moment : m.moments)
      for (const moves::Statement& st : moment.statements)
        if (st.op && std::string(st.op->name) == "createDecoration" && st.args.at(7).number != 0) {
          EXPECT_EQ(m.number, 194);
          // The loop variables are references into the vectors, so this difference of addresses is
          // the moment's index within its move.
          EXPECT_EQ(&moment - m.moments.data(), 31);
          ++stretched;
        }
  EXPECT_EQ(stretched, 1) << "only 194's row draws a decoration stretched over the view";
}

}  // namespace
