// The beam: its 85-frame life with its fades and its hit cadence, the hit rules by type and
// against a block, the bloom finisher, facing, frame groups, pause, the sweeping and fake beams,
// and a win clearing every beam.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/beam_zone_fixture.h"
#include "combat/control.h"
#include "combat/ki_small.h"
#include "combat/special_energy.h"
#include "game/curves.h"
#include "moves/move_loader.h"
#include "platform/draw.h"
#include "platform/mathutil.h"
#include "platform/render.h"

namespace {

namespace BeamType = combat::BeamType;
using combat::obj_special_energy;
namespace S = combat::FighterState;

// Real fighters and real beams, stepped frame by frame. A beam can be destroyed during a step, so
// tests that outlast one keep its id and look it up in the world again rather than trust the
// pointer.
class BeamTest : public testing_combat::BeamZoneTest {
 protected:
  // Both fighters are turned and aimed, not just the human, because some tests fire from the
  // computer's side as well.
  void SetUp() override {
    BeamZoneTest::SetUp();
    human->faceToEnemy();
    human->angleToEnemy();
    cpu->faceToEnemy();
    cpu->angleToEnemy();
  }
  int sprite(const char* name) { return engine.sprites().index(name); }
  // Fires from the human with an offset of 35 px. The default is the continuous type with a
  // six-frame sprite; damage stays at the beam's own default unless the test sets it.
  obj_special_energy* fire(int type = BeamType::CONTINUOUS, const char* name = "spr_spcKi_blue_small") {
    return combat::dispararEnergiaEspecial(*human, sprite(name), 35, type);
  }
};

// The life in numbers: armed at frame 12, fade-out from frame 85 - 12 + 1 = 74, gone at frame 85.
// The firer stays in its launching state for as long as the beam lives.
TEST_F(BeamTest, LivesEightyFiveFramesArmedFromTheTwelfthWithTwelveFramesOfFadeOut) {
  obj_special_energy* beam = fire();
  const int id = beam->id();
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
  EXPECT_EQ(human->energy_list, std::vector<int>{id});
  EXPECT_EQ(human->rafagaKi, id);
  EXPECT_EQ(beam->depth, cpu->depth + 1);
  cpu->x = 3000;  // out of reach: the life alone
  int armed = -1, outro = -1, gone = -1;
  for (int f = 1; f <= 90 && gone < 0; ++f) {
    steps(1);
    auto* b = engine.world().get<obj_special_energy>(id);
    if (!b) {
      gone = f;
      break;
    }
    if (armed < 0 && b->haceDano) armed = f;
    if (outro < 0 && b->energy_state == 2) outro = f;
    // The outro is noted before this check, so at frame 74 the expected length is already the
    // frozen one: 15 * 73 = 1095 px, the length reached on the last frame before the fade.
    EXPECT_NEAR(b->kiSpeed, 15.0 * std::min(f, outro < 0 ? f : outro - 1), 1e-9) << "grows 15 a frame until the outro";
  }
  EXPECT_EQ(armed, 12);
  EXPECT_EQ(outro, 85 - 12 + 1);
  EXPECT_EQ(gone, 85);
  EXPECT_EQ(human->state, S::VOLANDO) << "its end returns the firer";
}

// From frame 12 the hits fall on 19, 26 and so on up to 68. The next would be 75, inside the
// fade-out that starts at 74, so nine hits are the most one beam can land. Damage and combo count
// are both checked against the number of hits seen.
TEST_F(BeamTest, AContinuousBeamHitsEverySevenFramesUntilItsOutro) {
  const double hp = cpu->hp;
  fire()->setDamage(9);
  const std::vector<int> hits = hitFrames(*cpu, 86);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front(), 12) << "the first armed frame, the tip already past the target";
  for (size_t k = 1; k < hits.size(); ++k) EXPECT_EQ(hits[k] - hits[k - 1], 7);
  EXPECT_LE(hits.back(), 73) << "no hit in the fade-out";
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 9.0 * hits.size());
  EXPECT_EQ(human->comboManager()->total_hits_success, static_cast<int>(hits.size()));
}

// The guard needs strictly more than 2 ki. With 3 the blocker pays 2, keeps 1 and takes 5 of the
// 10 damage; with exactly 2 it pays nothing, takes all 10 and is thrown from its block into the
// hurt state.
TEST_F(BeamTest, ABlockerWithMoreThanTwoKiLosesTwoAndHalfTheDamage) {
  struct Case {
    double ki;
    double ki_after;
    double loss;
    int state_after;
  };
  for (const Case c : {Case{3, 1, 5, S::BLOCK}, Case{50, 48, 5, S::BLOCK}, Case{2, 2, 10, S::HURT},
                       Case{0, 0, 10, S::HURT}}) {
    SCOPED_TRACE(c.ki);
    combat::destroyAllBeams(engine.world());
    human->changeState(S::VOLANDO);
    // The last case may have left the fighter hurt, so it goes through the flying state before it
    // blocks again.
    cpu->changeState(S::VOLANDO);
    cpu->changeState(S::BLOCK);
    // Stops the fighter's running timers, so that the beam's hit is what decides its state and ki
    // in the frames that follow.
    cpu->alarm.fill(-1);
    cpu->ki = c.ki;
    const double hp = cpu->hp;
    fire()->setDamage(10);
    // Twelve frames take in the first hit and no more, as the second would come at frame 19. The
    // losses are therefore those of one hit.
    for (int f = 0; f < 12; ++f) steps(1);
    EXPECT_DOUBLE_EQ(cpu->ki, c.ki_after);
    EXPECT_DOUBLE_EQ(cpu->hp, hp - c.loss);
    EXPECT_EQ(cpu->state, c.state_after);
  }
}

// The three types share the single hit, the default damage of 50 and the cut life; they differ in
// the push. The flash leaves its target at speed 0, the explosion and type 5 send it off at 20.
TEST_F(BeamTest, ASingleHitBeamHitsOnceAndCutsItsLifeToThirty) {
  struct Case {
    int type;
    double speed;
  };
  for (const Case c : {Case{BeamType::SINGLE_FLASH, 0}, Case{BeamType::SINGLE_EXPLOSION, 20}, Case{5, 20}}) {
    SCOPED_TRACE(c.type);
    combat::destroyAllBeams(engine.world());
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
    // The previous case may have knocked the target away, so it is put back at rest and the human
    // aims again before firing.
    cpu->x = 600;
    cpu->y = 800;
    cpu->setSpeed(0);
    human->angleToEnemy();
    const double hp = cpu->hp;
    const int id = fire(c.type)->id();
    std::vector<int> hits = hitFrames(*cpu, 12);
    ASSERT_EQ(hits, std::vector<int>{12});
    EXPECT_DOUBLE_EQ(cpu->hp, hp - 50);
    EXPECT_EQ(cpu->state, S::HIPERDAMAGED);
    EXPECT_NEAR(cpu->speed(), c.speed, 1e-9);
    auto* beam = engine.world().get<obj_special_energy>(id);
    ASSERT_NE(beam, nullptr);
    // Uncut, a beam twelve frames into its 85 would have about 73 left. The hit replaces that with
    // 30, and the same frame already counts one off.
    EXPECT_EQ(beam->alarm[obj_special_energy::kAlarmLife], 30 - 1) << "cut to 30, one frame counted";
    // Back into the beam's path: without this, a missing second hit could be due to the knockback
    // alone. Forty frames also outlast the 29 that remain of the beam's life.
    cpu->x = 600;
    cpu->y = 800;
    hits = hitFrames(*cpu, 40);
    EXPECT_TRUE(hits.empty()) << "no further hit";
    EXPECT_FALSE(engine.world().exists(id));
  }
}

// Timeline from the shot: contact at frame 12 without damage, the hold through frame 50, the whole
// 90 in one blow at frame 51, and the firer released by frame 71. The effect manager exists only
// between contact and blow.
TEST_F(BeamTest, ABloomBeamHoldsItsTargetFortyFramesThenDealsItsDamageInOneBlow) {
  const double hp = cpu->hp;
  const int id = fire()->setDamage(90)->setBloomEffect()->id();
  steps(12);
  EXPECT_EQ(cpu->state, S::BLOOM_HIT);
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
  auto* beam = engine.world().get<obj_special_energy>(id);
  ASSERT_NE(beam, nullptr);
  // With its own life timer off, the beam no longer ends by itself here; it goes when its firer
  // leaves the launching state, as the end of this test checks.
  EXPECT_EQ(beam->alarm[obj_special_energy::kAlarmLife], -1) << "its life stopped";
  EXPECT_EQ(engine.world().count<combat::SpecialEnergyBloomEffectManager>(), 1);
  steps(38);
  EXPECT_EQ(cpu->state, S::BLOOM_HIT) << "the hit's frame and 39 more";
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
  steps(1);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 90);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED);
  EXPECT_EQ(engine.world().count<combat::SpecialEnergyBloomEffectManager>(), 0);
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
  steps(20);
  EXPECT_EQ(human->state, S::VOLANDO) << "20 frames after the blow";
  EXPECT_FALSE(engine.world().exists(id)) << "leaving the launching state ended the beam";
}

// Facing left, the offset passed in (90) is not used: the beam starts 35 px out. Three frames of
// growth at 15 px then put the tip another 45 px to the left.
TEST_F(BeamTest, AMirroredBeamStartsThirtyFivePixelsOutWhateverItsOffsetAndRunsAtTheEnemy) {
  ASSERT_LT(cpu->image_xscale, 0);
  auto* beam = combat::dispararEnergiaEspecial(*cpu, sprite("spr_spcKi_blue_small"), 90);
  EXPECT_DOUBLE_EQ(beam->image_xscale, -1);
  steps(3);
  EXPECT_NEAR(beam->xInicio, cpu->x - 35, 1e-9);
  EXPECT_NEAR(beam->yInicio, cpu->y, 1e-9);
  EXPECT_NEAR(beam->xFin, cpu->x - 35 - 45, 1e-9) << "toward the human on the left";
  // Facing right, the offset holds (the other beam gone first, or the two would clash).
  combat::destroyAllBeams(engine.world());
  cpu->x = 3000;
  auto* right = fire();
  steps(1);
  EXPECT_NEAR(right->xInicio, human->x + 35, 1e-9);
}

// A group is three frames: start, middle and end. The six-frame sprite has middles 1 and 4 and
// swaps between them, first after one frame and then every two; a sprite of three frames has only
// middle 1 to show.
TEST_F(BeamTest, FrameGroupsAlternateEveryTwoFramesWhenTheSpriteHasTwo) {
  engine.sprites().define({.name = "spr_test_beam_one_group", .frames = 3, .width = 64, .height = 20});
  cpu->x = 3000;
  auto* two = fire();
  auto* one = fire(BeamType::CONTINUOUS, "spr_test_beam_one_group");
  std::vector<int> seen_two, seen_one;
  for (int f = 0; f < 8; ++f) {
    steps(1);
    seen_two.push_back(two->actual_sprite_mid);
    seen_one.push_back(one->actual_sprite_mid);
  }
  EXPECT_EQ(seen_two, (std::vector<int>{1, 4, 4, 1, 1, 4, 4, 1}));
  EXPECT_EQ(seen_one, std::vector<int>(8, 1));
  // Modulo 3 makes these hold for either group: starts are 0 or 3, ends 2 or 5.
  EXPECT_EQ(two->actual_sprite_start % 3, 0);
  EXPECT_EQ(two->actual_sprite_end % 3, 2);
}

// Twenty frames arm the beam and grow it to 300 px before the pause, so the target moved to 100 px
// in front stands within its reach. What spares it for 30 frames is the pause, and the first step
// after the resume hits.
TEST_F(BeamTest, APausedBeamNeitherGrowsNorHitsAndResumesItsTimers) {
  cpu->x = 3000;
  auto* beam = fire();
  steps(20);
  const double length = beam->kiSpeed;
  const int life = beam->alarm[obj_special_energy::kAlarmLife];
  beam->pause();
  cpu->x = human->x + 100;
  const double hp = cpu->hp;
  steps(30);
  EXPECT_DOUBLE_EQ(beam->kiSpeed, length);
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
  beam->despause();
  EXPECT_EQ(beam->alarm[obj_special_energy::kAlarmLife], life);
  steps(1);
  EXPECT_LT(cpu->hp, hp);
  // A despause with no pause before leaves the beam as it is.
  beam->alarm[obj_special_energy::kAlarmLife] = 33;
  beam->despause();
  EXPECT_EQ(beam->alarm[obj_special_energy::kAlarmLife], 33);
}

// The single hit that knocks the target out pauses the firer and its beam before the life is
// cut: the cut waits with the kept timers instead of running out while the beam is frozen.
TEST_F(BeamTest, ALifeCutWhilePausedWaitsForTheResume) {
  // The target stays away for the first twenty frames so the beam still has its one hit to give
  // when it is paused.
  cpu->x = 3000;
  auto* beam = fire(BeamType::SINGLE_FLASH);
  steps(20);
  beam->pause();
  cpu->x = human->x + 100;
  beam->haceDano = beam->active = true;  // the frame's contact, already under way
  beam->onImpact();
  // Longer than the cut life of 30: if the cut counted down during the pause, the beam would be
  // gone by now. After the resume all 30 frames must still be there.
  steps(40);
  ASSERT_TRUE(engine.world().exists(beam->id())) << "the frozen beam outlives its cut";
  beam->despause();
  EXPECT_EQ(beam->alarm[obj_special_energy::kAlarmLife], 30);
}

// The band is the beam's own, worked out as it steps: a beam nobody draws hits all the same.
TEST_F(BeamTest, AnUndrawnBeamHitsFromWhereItIs) {
  auto* beam = fire();
  beam->visible = false;
  const double hp = cpu->hp;
  steps(12);
  EXPECT_LT(cpu->hp, hp);
}

// The stop goes by sound and not by single play, so ending one beam also silences another that is
// still alive with the same sound.
TEST_F(BeamTest, DestroyingABeamStopsEveryPlayOfItsSound) {
  cpu->x = 3000;
  auto* a = fire();
  auto* b = combat::dispararEnergiaEspecial(*human, sprite("spr_spcKi_blue_small"), 35, 1, false);
  const int sound = engine.audio().sound("snd_buster_fire");
  ASSERT_TRUE(engine.audio().isPlaying(sound));
  EXPECT_EQ(a->sound_effect, sound);
  int runs = 0;
  b->on_destruction_block = [&] { ++runs; };
  a->destroy();
  EXPECT_FALSE(engine.audio().isPlaying(sound)) << "b's play of the same sound too";
  b->destroy();
  // Destroying twice must run the end block once; an effect hung on a beam's end would otherwise
  // happen again.
  b->destroy();
  EXPECT_EQ(runs, 1);
}

TEST_F(BeamTest, FiringFromASpecialEndsTheMovesTimeline) {
  // The state and the flag are set by hand, with no move started, so the change of both can only
  // come from the shot.
  human->changeState(S::SPECIAL);
  human->timeline_running = true;
  fire();
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
  EXPECT_FALSE(human->timeline_running);
}

// Unlike the ordinary beam it has its full 200 px from the first frame. The swing goes to one side
// of the base angle only, between 0 and 40 degrees, and has to pass 35 at its widest.
TEST_F(BeamTest, TheSweepingBeamHoldsItsLengthAndSwingsAboutItsBaseAngle) {
  game::defineCurves();
  cpu->x = 3000;
  auto* beam = combat::dispararEnergiaEspecialRotable(*human, sprite("spr_large_bream_red"), 10, 200, 0);
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
  EXPECT_EQ(human->state_special_energy.energy, beam->id());
  EXPECT_EQ(human->energy_list, std::vector<int>{beam->id()});
  EXPECT_DOUBLE_EQ(beam->sprite_size_scalar, 7);
  EXPECT_EQ(beam->sound_effect, -4) << "no sound";
  const double base = beam->original_image_angle;
  double widest = 0;
  for (int f = 0; f < 39; ++f) {
    steps(1);
    EXPECT_DOUBLE_EQ(beam->kiSpeed, 200);
    widest = std::max(widest, beam->image_angle - base);
    EXPECT_GE(beam->image_angle - base, -1e-9);
    EXPECT_LE(beam->image_angle - base, 40 + 1e-9);
  }
  EXPECT_GT(widest, 35);
  const int id = beam->id();
  steps(1);
  EXPECT_FALSE(engine.world().exists(id)) << "40 frames";
}

// What a sprite's width divisor does: the beam is drawn that thick, its sprite's width over the
// divisor to each side, and its clash collider leads its tip by the same; the divisors run from
// 1.5 to 12, and a sprite without one of its own is drawn a fifth of its width to each side.
TEST_F(BeamTest, EveryBeamTheMovesFireIsDrawnAsThickAsItsClashColliderLeadsItsTip) {
  std::set<std::string> sprites = {"spr_ki_1"};  // not a beam sprite: the default
  // The names come from the built-in moves themselves, so a beam sprite used by a new move is
  // tested without a change here. The set drops repeats, and statements without an operation are
  // passed over.
  for (const moves::MoveDef& move : moves::builtInMoves().moves)
    for (const moves::MomentDef& moment : move.moments)
      for (const moves::Statement& st : moment.statements)
        if (st.op && std::string(st.op->name) == "dispararEnergiaEspecial") sprites.insert(st.args[0].word);
  // Guards the search above: if the operation were renamed, the set would shrink to the default
  // sprite and the loop would pass having tested almost nothing.
  ASSERT_GE(sprites.size(), 10u);
  auto recorder = std::make_unique<platform::RecordingRenderer>();
  // The engine takes ownership of the recorder, so this plain pointer is good only while the
  // engine keeps that renderer.
  platform::RecordingRenderer* rec = recorder.get();
  engine.setRenderer(std::move(recorder));
  for (const std::string& name : sprites) {
    resetPair(400, 900);
    human->faceToEnemy();
    human->angleToEnemy();
    obj_special_energy* beam = fire(BeamType::CONTINUOUS, name.c_str());
    ASSERT_NE(beam, nullptr) << name;
    steps(20);
    ASSERT_TRUE(engine.world().exists(beam->id())) << name;
    ASSERT_DOUBLE_EQ(beam->draw_scale, 1) << name << ": grown in";
    const int index = sprite(name.c_str());
    // -1 means no quad of this sprite was found. The first and fourth corners span the beam's
    // thickness, so half their distance is the reach to one side: by the default divisor of 5, a
    // sprite 100 px wide reaches 20 px each way.
    double half = -1;
    for (const platform::DrawCommand& c : rec->commands())
      if (c.sprite == index && c.kind == platform::DrawKind::SpriteCorners)
        half = std::hypot(c.x - c.x4, c.y - c.y4) / 2;  // a quad's near edge
    ASSERT_GT(half, 0) << name << ": drawn";
    const double width = platform::spriteWidth(index);
    const double divisor = width / half;
    EXPECT_GE(divisor, 1.5 - 1e-9) << name;
    EXPECT_LE(divisor, 12 + 1e-9) << name;
    if (name == "spr_ki_1") {
      EXPECT_NEAR(divisor, 5, 1e-9) << "the default";
    }
    const platform::Instance* clash = engine.world().find(beam->clash_collisioner);
    ASSERT_NE(clash, nullptr) << name;
    EXPECT_NEAR(std::hypot(clash->x - beam->xFin, clash->y - beam->yFin), half, 1e-6)
        << name << ": the collider leads the tip by the drawn half-thickness";
    beam->destroy();
    steps(1);
  }
}

// A fake beam is tied to its caster only through rafagaKi: it is not in the energy list and does
// not put the caster in the launching state. It hits every 5 frames for 15 by default, and its end
// callback runs once.
TEST_F(BeamTest, AFakeBeamTakesTheDivisorOfItsOwnSpriteHitsEveryFiveAndLeavesItsCasterAlone) {
  int ended = 0;
  combat::dispararFakeEnergy(*human, sprite("spr_large_beam_pink"), 35, 0, 60, 1, [&] { ++ended; });
  auto* beam = engine.world().get<combat::FakeSpecialEnergy>(human->rafagaKi);
  ASSERT_NE(beam, nullptr);
  const int id = beam->id();
  EXPECT_DOUBLE_EQ(beam->sprite_size_scalar, 12) << "from the sprite it was given";
  EXPECT_EQ(beam->depth, cpu->depth - 1);
  EXPECT_TRUE(human->energy_list.empty());
  EXPECT_EQ(human->state, S::VOLANDO);
  const double hp = cpu->hp;
  const std::vector<int> hits = hitFrames(*cpu, 60);
  ASSERT_GE(hits.size(), 5u);
  for (size_t k = 1; k < hits.size(); ++k) EXPECT_EQ(hits[k] - hits[k - 1], 5);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 15.0 * hits.size());
  EXPECT_NE(cpu->state, S::HURT) << "a scripted hit: the hurt sprite without the state";
  EXPECT_FALSE(engine.world().exists(id));
  EXPECT_EQ(engine.world().count<combat::ObjCollisioner>(), 0) << "its marker ends with it";
  EXPECT_EQ(engine.world().count<combat::ObjCollisionerEnergy>(), 0) << "and its clash collider";
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(human->state, S::VOLANDO);
}

// With no angle given, the human's beam runs right and the computer's runs left. One fired from a
// point instead starts at that point with no offset, and its life is set at once from the
// argument.
TEST_F(BeamTest, AFakeBeamAtTheDefaultAngleFollowsItsCastersFacing) {
  cpu->x = 3000;
  combat::dispararFakeEnergy(*human, sprite("spr_large_beam_pink"), 35);
  auto* right = engine.world().get<combat::FakeSpecialEnergy>(human->rafagaKi);
  combat::dispararFakeEnergy(*cpu, sprite("spr_large_beam_pink"), 35);
  auto* left = engine.world().get<combat::FakeSpecialEnergy>(cpu->rafagaKi);
  steps(3);
  EXPECT_GT(right->xFin, right->xInicio);
  EXPECT_LT(left->xFin, left->xInicio);
  auto* point = combat::dispararFakeEnergyFromPoint(*human, sprite("spr_spcki_violet"), 100, 200, 90, 41, 1, {}, 1);
  EXPECT_DOUBLE_EQ(point->x, 100);
  EXPECT_DOUBLE_EQ(point->offsetPlayer, 0);
  EXPECT_DOUBLE_EQ(point->sprite_size_scalar, 6);
  EXPECT_EQ(point->alarm[obj_special_energy::kAlarmLife], 41);
}

// At this point the beam is ten frames old and not yet armed, so its tip spends small blasts
// before it can hurt a fighter. The distant blast shows that contact is needed.
TEST_F(BeamTest, ASmallBlastFlyingIntoABeamsTipIsSpent) {
  cpu->x = 3000;
  auto* beam = fire();
  steps(10);
  auto* clash = engine.world().get<combat::ObjCollisionerEnergy>(beam->clash_collisioner);
  ASSERT_NE(clash, nullptr);
  auto* near = engine.world().create<combat::obj_ki_small>(clash->x + 30, clash->y);
  auto* far = engine.world().create<combat::obj_ki_small>(clash->x + 300, clash->y - 300);
  const int near_id = near->id(), far_id = far->id();
  steps(1);
  EXPECT_FALSE(engine.world().exists(near_id));
  EXPECT_TRUE(engine.world().exists(far_id));
}

// The threat check has to be registered before the computer can report beams. At frame 5 the beam
// is not armed and is not reported; at frame 13, one past arming, it is.
TEST_F(BeamTest, TheComputerSeesAnArmedBeamComingAtIt) {
  combat::registerBeamThreat();
  auto* ai = dynamic_cast<combat::obj_control_cpu*>(cpu);
  ASSERT_NE(ai, nullptr);
  cpu->x = 800;
  auto* beam = fire();
  steps(5);
  EXPECT_FALSE(ai->getIncomingProjectileThreat().found) << "not armed yet";
  steps(8);
  const combat::ProjectileThreat threat = ai->getIncomingProjectileThreat();
  EXPECT_TRUE(threat.found);
  EXPECT_EQ(threat.projectile, beam->id());
  EXPECT_EQ(threat.type, "special");
}

// The computer wins while both beams belong to the human, so the clearing is not limited to the
// winner's own. Counting the base type takes in the fake beam, and the helper instances have to go
// too.
TEST_F(BeamTest, AWinClearsEveryBeamFakeOnesIncluded) {
  cpu->x = 3000;
  fire();
  combat::dispararFakeEnergy(*human, sprite("spr_large_beam_pink"), 35);
  ASSERT_EQ(engine.world().count<obj_special_energy>(), 2);
  cpu->esGanador();
  EXPECT_EQ(engine.world().count<obj_special_energy>(), 0);
  EXPECT_EQ(engine.world().count<combat::ObjCollisionerEnergy>(), 0);
  EXPECT_EQ(engine.world().count<combat::ObjCollisioner>(), 0);
}

}  // namespace
