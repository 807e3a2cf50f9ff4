// The zones: the circle's growth, life and hit cadence, listed and unlisted; the delayed
// explosion; the band's preview, widening and column hits; the instant knock-backs. Zones spare
// a target that is knocked out or not vulnerable.
#include <vector>

#include "combat/effect_objects.h"
#include "combat/ki_big.h"
#include "combat/repeat_energy.h"
#include "combat/beam_zone_fixture.h"
#include "combat/zones.h"
#include "platform/draw.h"

namespace {

using combat::KiExpandableArea;
using combat::KiExplosionZone;
using combat::KiSquareZone;
namespace S = combat::FighterState;

// Creates the circle, the delayed explosion, the band and the instant blasts from the human, then
// checks them against an enemy whose position the test controls. Lasting zones are stepped frame
// by frame and compared through hp, states and whether their ids still exist; the instant ones act
// within the call. A zone tied to its caster ends when the caster leaves the firing state, while
// an unlisted circle runs out its own life. Since hits move the enemy, loops that count them put
// it back after each step.
class ZoneTest : public testing_combat::BeamZoneTest {
 protected:
  int pink() { return engine.sprites().index("spr_kiExp_pink"); }
};

TEST_F(ZoneTest, ACircleGrowsATenthAFrameToItsMaximumAndLivesAHundredFrames) {
  // Far outside the circle, so no hit interferes with the life and growth being measured.
  cpu->x = 3000;
  KiExpandableArea* area = combat::createExpandableKiArea(*human, human->x, human->y, pink(), 10, 0.1, 1, 3, 0.3);
  const int id = area->id();
  EXPECT_EQ(human->state, S::EXPANDABLE_KI);
  EXPECT_EQ(area->depth, human->depth + 1);
  EXPECT_DOUBLE_EQ(area->collision_radio, 64);
  EXPECT_DOUBLE_EQ(area->image_speed, 0.3);
  std::vector<double> factors;
  // Stops at 99 because the circle is gone on frame 100 and its pointer may no longer be read.
  for (int f = 1; f <= 99; ++f) {
    steps(1);
    factors.push_back(area->factor());
  }
  EXPECT_DOUBLE_EQ(factors[0], 1) << "1 on the first frame";
  EXPECT_NEAR(factors[1], 1.1, 1e-9);
  // Index 20 is frame 21. The first frame does not grow, so the factor is 1 + 20 * 0.1 = 3. The
  // comparison allows a small error because repeated steps of 0.1 are not exact in floating point.
  EXPECT_NEAR(factors[20], 3, 1e-9) << "3 after 20 growths";
  EXPECT_NEAR(factors[98], 3, 1e-9) << "and no further";
  EXPECT_TRUE(engine.world().exists(id));
  steps(1);
  EXPECT_FALSE(engine.world().exists(id)) << "100 frames";
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(engine.world().count<combat::EffectGFXIndeterminateTime>(), 1) << "its fading ghost";
}

TEST_F(ZoneTest, ATargetRestingInsideLosesTheDamageEveryTenFramesAndStaysHurt) {
  // 40 px is already inside the starting radius of 64, so the first hit lands on frame 1, before
  // any growth.
  cpu->x = human->x + 40;
  const double hp = cpu->hp;
  combat::createExpandableKiArea(*human, human->x, human->y, pink(), 7, 0.1, 1, 3, 0.3);
  std::vector<int> hits;
  for (int f = 1; f <= 60; ++f) {
    const double before = cpu->hp;
    steps(1);
    cpu->x = human->x + 40;  // held in place
    cpu->setSpeed(0);
    if (cpu->hp < before) hits.push_back(f);
    // From the second frame on, the hurt of one hit has to last until the next, with no frame free
    // in between.
    if (f > 1) {
      EXPECT_EQ(cpu->state, S::HURT) << f;
    }
  }
  EXPECT_EQ(hits, (std::vector<int>{1, 11, 21, 31, 41, 51}));
  // Six hits of 7.
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 42);
}

TEST_F(ZoneTest, ZonesSpareAKnockedOutOrInvulnerableTarget) {
  struct Case {
    const char* what;
    int state;
    bool vulnerable;
  };
  for (const Case c : {Case{"knocked out", S::DEFEAT, true}, Case{"not vulnerable", S::VOLANDO, false}}) {
    SCOPED_TRACE(c.what);
    cpu->x = human->x + 40;
    // Assigned directly, without running changeState; the three zones below then meet the same
    // target together.
    cpu->state = c.state;
    cpu->vulnerable = c.vulnerable;
    const double hp = cpu->hp;
    combat::createUnlistedExpandableKi(*human, pink(), 10, 0.1, 1, 3);
    // Built directly because createKiSquareZone would put the caster in SPECIAL_KI_SQUARE, and
    // leaving that state ends the band. shootKiInZone below changes the caster's state.
    auto* band = engine.world().create<KiSquareZone>(cpu->x, cpu->y);
    band->delegate = human->id();
    band->target = cpu->id();
    band->initKiSquare(cpu->x, 15, 20, 70, 0);
    combat::shootKiInZone(*human, 65535);
    // Outlasts the three zones: the explosion goes off at 30 frames, the circle lives 100 and the
    // band is gone at 121.
    for (int f = 0; f < 130; ++f) {
      steps(1);
      cpu->x = human->x + 40;
      cpu->y = human->y;
    }
    EXPECT_DOUBLE_EQ(cpu->hp, hp);
    // Restores what was written by hand, so the next case starts from a normal target.
    cpu->state = S::VOLANDO;
    cpu->vulnerable = true;
    human->changeState(S::VOLANDO);
  }
}

TEST_F(ZoneTest, AListedCircleEndsWithItsCastersStateAnUnlistedOneOutlivesIt) {
  cpu->x = human->x + 40;
  auto* listed = combat::createExpandableKiArea(*human, human->x, human->y, pink(), 5, 0.1, 1, 3, 0.3);
  const int listed_id = listed->id();
  steps(3);
  // Being hit changes the caster's state, and the listed circle is gone at once, before another
  // frame runs.
  human->heridaLeve(0, 0);  // hit out of EXPANDABLE_KI
  EXPECT_FALSE(engine.world().exists(listed_id));

  human->changeState(S::VOLANDO);
  auto* unlisted = combat::createUnlistedExpandableKi(*human, pink(), 5, 0.1, 1, 3);
  const int unlisted_id = unlisted->id();
  EXPECT_TRUE(human->energy_list.empty());
  steps(3);
  // The 200 keeps the caster hurt past the circle's end, so the last check can tell whether that
  // end changed its state.
  human->heridaLeve(0, 0, 200);
  const double hp = cpu->hp;
  steps(20);
  EXPECT_TRUE(engine.world().exists(unlisted_id));
  EXPECT_LT(cpu->hp, hp) << "still hitting";
  // 3 + 20 + 80 = 103 frames since it was fired, past its life of 100.
  steps(80);
  EXPECT_FALSE(engine.world().exists(unlisted_id));
  EXPECT_EQ(human->state, S::HURT) << "its end does not cut the caster's hurt short";

  // Still in the state that fired it, the caster goes back to flight at its end.
  human->changeState(S::VOLANDO);
  combat::createUnlistedExpandableKi(*human, pink(), 5, 0.1, 1, 3);
  steps(100);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(ZoneTest, CreateExpandableKiLeavesOnlyItsAreaListed) {
  cpu->x = 3000;
  // Two ids already in the list must be replaced, not added to: the new area's id is the sole
  // entry afterwards.
  human->energy_list = {12345, 67890};
  auto* area = combat::createExpandableKi(*human, pink(), 10, 0.1, 1, 3);
  EXPECT_EQ(human->energy_list, std::vector<int>{area->id()});
  EXPECT_DOUBLE_EQ(area->damage, 10);
}

// The knock-out hand-off freezes the winner, then makes it WINNER: the state it fired from is
// never left, so what it listed (and its volleys) would stay frozen with it for good. The win
// ends them; an unlisted circle runs out its own life and leaves the winner as it is.
TEST_F(ZoneTest, AFrozenWinnerLosesItsListedEnergiesAndVolleys) {
  enum Kind { ListedCircle, PresetCircle, BigBall, Volley, UnlistedCircle };
  struct Case {
    const char* what;
    Kind kind;
    // Doubles as the expected result: a listed energy must be gone one frame after the win, an
    // unlisted one must still exist.
    bool listed;
  };
  const Case cases[] = {{"listed circle", ListedCircle, true},
                        {"preset circle", PresetCircle, true},
                        {"big ball", BigBall, true},
                        {"volley", Volley, true},
                        {"unlisted circle", UnlistedCircle, false}};
  const int ball = engine.sprites().index("spr_bigKi_1");
  for (const Case& c : cases) {
    // The enemy stands 2600 px away, so no contact ends an energy before the win does.
    resetPair(400, 3000);
    switch (c.kind) {
      case ListedCircle: combat::createExpandableKiArea(*human, human->x, human->y, pink(), 5, 0.1, 1, 3, 0.3); break;
      case PresetCircle: combat::createExpandableKi(*human, pink(), 10, 0.1, 1, 3); break;
      case BigBall: combat::dispararKiSpecial(*human, ball, 15); break;
      case Volley:
        engine.world().create<combat::RepeatEnergyManager>(human->x, human->y)->initWithData(*human, ball, 5, 15, 25,
                                                                                              "snd_kiShot");
        break;
      case UnlistedCircle: combat::createUnlistedExpandableKi(*human, pink(), 5, 0.1, 1, 3); break;
    }
    steps(2);
    std::vector<int> made;
    // The energies are found by type because the five cases create different classes through
    // different calls. Other instances, such as effects, are passed over, and exactly one match is
    // required.
    engine.world().each<platform::Instance>([&](platform::Instance& i) {
      if (i.is<KiExpandableArea>() || i.is<combat::KiBig>() || i.is<combat::RepeatEnergyManager>())
        made.push_back(i.id());
    });
    ASSERT_EQ(made.size(), 1u) << c.what;
    // Paused before the win, in the order the hand-off uses; otherwise the frozen case would not
    // be tested.
    human->pause();
    human->esGanador();
    steps(1);
    EXPECT_EQ(engine.world().exists(made[0]), !c.listed) << c.what;
    // Long enough for the unlisted circle to finish its 100 frames. Its end normally returns the
    // caster to flight, so the state check below shows that a winner is left alone.
    steps(110);
    EXPECT_FALSE(engine.world().exists(made[0])) << c.what;
    EXPECT_EQ(human->state, S::WINNER) << c.what;
    // The pair is reused, so the pause and the final state must be undone before the next case.
    human->despause();
    human->changeState(S::VOLANDO);
  }
}

TEST_F(ZoneTest, APausedCasterKeepsItsListedCircleGrowingButNotHitting) {
  cpu->x = human->x + 40;
  auto* area = combat::createExpandableKiArea(*human, human->x, human->y, pink(), 5, 0.1, 1, 3, 0.3);
  steps(1);
  human->pause();
  const double hp = cpu->hp, f = area->factor();
  // While the caster is paused, the frames left to the circle are kept in this buffer. They must
  // come back unchanged in the life alarm, so the pause uses up none of its life.
  const int life = area->_alarm_buffer[0];
  // Longer than the ten frames between hits, so a circle that still hit would have cost the enemy
  // hp.
  steps(15);
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
  EXPECT_GT(area->factor(), f);
  human->despause();
  EXPECT_EQ(area->alarm[KiExpandableArea::kAlarmLife], life);
}

TEST_F(ZoneTest, TheExplosionBlastsWithinFiftyPixelsThirtyFramesAfterItIsPlaced) {
  struct Case {
    const char* what;
    double moved;
    double loss;
  };
  for (const Case c : {Case{"stays", 0, 25}, Case{"steps aside", 120, 0}}) {
    SCOPED_TRACE(c.what);
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
    cpu->x = 600;
    cpu->y = 800;
    const double hp = cpu->hp;
    // The zone is placed where the enemy stands at this moment, x = 600, and does not follow it
    // afterwards.
    combat::shootKiInZone(*human, 8388736);
    EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_DELAY_POWER);
    auto* zone = engine.world().first<KiExplosionZone>();
    ASSERT_NE(zone, nullptr);
    const int id = zone->id();
    EXPECT_DOUBLE_EQ(zone->x, 600);
    EXPECT_EQ(zone->depth, KiExplosionZone::kDepth);
    EXPECT_TRUE(engine.audio().isPlaying(engine.audio().sound("snd_basicbeam_charge")));
    // Moved after placement: 120 px is beyond the blast's 50, so this case loses nothing, while
    // the one that stays loses 25.
    cpu->x += c.moved;
    // 29 frames with no effect, then the blast on the 30th.
    steps(29);
    EXPECT_TRUE(engine.world().exists(id));
    EXPECT_DOUBLE_EQ(cpu->hp, hp);
    steps(1);
    EXPECT_FALSE(engine.world().exists(id));
    EXPECT_DOUBLE_EQ(cpu->hp, hp - c.loss);
    EXPECT_EQ(cpu->state, c.loss > 0 ? S::HIPERDAMAGED : S::VOLANDO);
    EXPECT_EQ(human->state, S::VOLANDO) << "back either way";
    // The charge sound must stop with the zone, whether or not the blast hit.
    EXPECT_FALSE(engine.audio().isPlaying(engine.audio().sound("snd_basicbeam_charge")));
  }
}

TEST_F(ZoneTest, PausingTheCasterDelaysTheExplosionByThePause) {
  combat::shootKiInZone(*human, 65535);
  const int id = engine.world().first<KiExplosionZone>()->id();
  steps(10);
  human->pause();
  steps(40);
  EXPECT_TRUE(engine.world().exists(id));
  human->despause();
  // 10 frames before the pause and 19 + 1 after it make the 30; the 40 paused frames do not count.
  steps(19);
  EXPECT_TRUE(engine.world().exists(id));
  steps(1);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(ZoneTest, TheBandPreviewsFiftyFramesWidensSeventyAndHitsAnywhereInItsColumn) {
  cpu->y = 200;  // far above the caster: height does not matter
  const double hp = cpu->hp;
  combat::createKiSquareZone(*human, cpu->x, 20, 70, 15, 16711680, engine.sprites().index("spr_kiExp_pink"));
  EXPECT_EQ(human->state, S::SPECIAL_KI_SQUARE);
  auto* band = engine.world().first<KiSquareZone>();
  ASSERT_NE(band, nullptr);
  const int id = band->id();
  EXPECT_EQ(human->state_special_energy.energy, id);
  // Copied while the band exists, because the loop still places the enemy by it on the frame the
  // band disappears.
  const double center = band->center;
  std::vector<int> hits;
  int running = -1, gone = -1;
  for (int f = 1; f <= 130 && gone < 0; ++f) {
    const double before = cpu->hp;
    steps(1);
    cpu->x = center + 30;
    cpu->y = 200;
    cpu->setSpeed(0);
    // Existence is tested first so that the branch after it never reads the band's state through a
    // pointer to a destroyed object.
    if (!engine.world().exists(id)) gone = f;
    else if (running < 0 && band->state_index == 1) running = f;
    if (cpu->hp < before) hits.push_back(f);
  }
  EXPECT_EQ(running, 50);
  // 50 frames of preview, 70 of widening, and gone on the next one: 121.
  EXPECT_EQ(gone, 50 + 70 + 1);
  ASSERT_FALSE(hits.empty());
  // The enemy is held 30 px from the centre, so nothing touches it during the preview or the first
  // 30 frames of widening. The first hit comes on frame 81.
  EXPECT_EQ(hits.front(), 50 + 31) << "once the half-width passes 30";
  for (size_t k = 1; k < hits.size(); ++k) EXPECT_EQ(hits[k] - hits[k - 1], 7);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 15.0 * hits.size());
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(ZoneTest, LeavingTheBandsStateEndsTheBand) {
  combat::createKiSquareZone(*human, cpu->x, 20, 70, 15, 0, -1);
  const int id = engine.world().first<KiSquareZone>()->id();
  // As with the listed circle, the change of state removes the band without a frame being stepped.
  human->changeState(S::VOLANDO);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(ZoneTest, TheInstantTestsThrowAnEnemyInsideTheirCircle) {
  struct Case {
    double gap;
    bool thrown;
  };
  // The radius is 100: a gap of 90 is inside and 110 is outside.
  for (const Case c : {Case{90, true}, Case{110, false}}) {
    SCOPED_TRACE(c.gap);
    cpu->changeState(S::VOLANDO);
    cpu->x = human->x + c.gap;
    cpu->y = human->y;
    // The enemy is tested and thrown inside this call, so its state and speed are read with no
    // step.
    combat::generateImpulseExplosion(*human, 100);
    EXPECT_EQ(cpu->state == S::HIPERDAMAGED, c.thrown);
    if (c.thrown) {
      EXPECT_NEAR(cpu->speed(), 18, 1e-9);
    }
  }
  // Clears the throw left by the first case, so HIPERDAMAGED below can come only from the second
  // blast.
  cpu->changeState(S::VOLANDO);
  cpu->x = human->x + 80;
  // Distance counts from the given centre, not from the caster: the enemy is 80 - 35 = 45 px from
  // it, within the radius of 50.
  combat::generateExplosionInZone(*human, human->x + 35, human->y, 50);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED);
  EXPECT_EQ(human->state, S::VOLANDO) << "the caster's state does not change";
}

}  // namespace
