// The effect scripts and objects: the impact of each kind, one-shot and timed effects, ghosts, the
// scale animation, the particle emissions, the charge dust, the sparks and the addons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/addons.h"
#include "combat/background_effect.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/fighter_fixture.h"
#include "combat/particle_system.h"
#include "content/art_manifest.h"
#include "platform/draw.h"
#include "platform/mathutil.h"

namespace {

using combat::ImpactKind::ENERGY;
using combat::ImpactKind::FLASH;
using combat::ImpactKind::HEAVY;
using combat::ImpactKind::KO;
using combat::ImpactKind::LIGHT;
using combat::ImpactKind::SWORD;

// Effects are checked by what they leave in the world: one-shot objects, particles and started
// sounds. These pile up within a test, so a test either clears them between cases or compares with
// a snapshot taken before the call.
class EffectsTest : public testing_combat::FighterTest {
 protected:
  // The particle system is created beside the pair because the emitting scripts look for one in
  // the world and do nothing without it.
  EffectsTest() {
    spawnPair();
    particles = engine.world().create<combat::obj_particle_sysyem>(0, 0);
  }
  // Names of the sounds that started since `before`.
  std::vector<std::string> soundsSince(const std::set<int>& before) {
    // Plays are told apart by handle and not by name, so a sound that was already playing is still
    // noticed when it starts again. A play that has ended by now is not reported.
    std::vector<std::string> names;
    for (const auto& play : engine.audio().playing())
      if (!before.count(play.handle)) names.push_back(play.name);
    return names;
  }
  std::set<int> playingHandles() {
    std::set<int> handles;
    for (const auto& play : engine.audio().playing()) handles.insert(play.handle);
    return handles;
  }
  // The pointers are gathered into a list first, so a caller can destroy the effects without doing
  // it during the walk over the world. Tests read the last entry as the newest effect, so the
  // order of the walk matters.
  std::vector<combat::obj_eff_endWithAnim*> oneShots() {
    std::vector<combat::obj_eff_endWithAnim*> list;
    engine.world().each<combat::obj_eff_endWithAnim>([&](combat::obj_eff_endWithAnim& e) { list.push_back(&e); });
    return list;
  }
  int sprite(const char* name) { return platform::spriteIndex(name); }

  combat::obj_particle_sysyem* particles = nullptr;
};

TEST_F(EffectsTest, EachImpactKindShowsItsEffectAndPlaysItsSound) {
  struct Case {
    int kind;
    std::vector<const char*> sprites;  // one-shot animations, in creation order
    const char* sound;                 // nullptr: one of the three punch sounds
    int particles;
  };
  const Case cases[] = {
      {LIGHT, {"spr_hit_light"}, nullptr, 0},
      {HEAVY, {"spr_hit_heavy"}, "snd_puch_stronge", 0},
      {KO, {"spr_gfk_ko_hit"}, "snd_ko_hit", 0},
      {ENERGY, {"spr_hit_light", "spr_gfx_hit_energy"}, "snd_hit_energy", 0},
      {SWORD, {}, "snd_sword_hit", 1},
      {FLASH, {"spr_hit_light"}, "snd_ko_hit", 0},
  };
  cpu->x = 900;
  cpu->y = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // No step runs between the cases, so a destroyed effect has to drop out of oneShots() at once.
    // Otherwise the count for the next kind would include the effects of the one before.
    for (auto* e : oneShots()) e->destroy();
    particles->system()->clear();
    const auto before = playingHandles();
    combat::createGFXImpact(*human, *cpu, c.kind);
    const auto shots = oneShots();
    // The counts must match before the loop, which uses the index of each effect found to read the
    // expected sprite. SWORD expects none, as it shows a particle instead of an animation.
    ASSERT_EQ(shots.size(), c.sprites.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i]->sprite_index, sprite(c.sprites[i]));
      EXPECT_EQ(shots[i]->x, cpu->x);
      EXPECT_EQ(shots[i]->y, cpu->y);
    }
    // Exactly one new sound is wanted even for ENERGY, which shows the light hit as well as its
    // own animation: the light part must not bring a punch sound along.
    const auto sounds = soundsSince(before);
    ASSERT_EQ(sounds.size(), 1u);
    if (c.sound) {
      EXPECT_EQ(sounds[0], c.sound);
    } else {
      EXPECT_TRUE(sounds[0] == "snd_punch_hit" || sounds[0] == "snd_punch_hit2" || sounds[0] == "snd_puch_hit3")
          << sounds[0];
    }
    EXPECT_EQ(particles->system()->count(), c.particles);
  }
}

TEST_F(EffectsTest, ImpactDetailsOfLightKoAndEnergy) {
  cpu->x = 900;
  cpu->y = 600;
  // The light hit is drawn at 0.6 of its size on both axes. It is destroyed after the checks so
  // that it does not stay among the one-shots when the next kind is looked up.
  combat::createGFXImpact(*human, *cpu, LIGHT);
  auto* light = oneShots().back();
  EXPECT_DOUBLE_EQ(light->image_xscale, 0.6);
  EXPECT_DOUBLE_EQ(light->image_yscale, 0.6);
  EXPECT_DOUBLE_EQ(light->image_speed, 0.4);
  light->destroy();
  // KO shows at the caller's opponent, turned as the caller draws its aim.
  combat::createGFXImpact(*human, *human, KO);
  // The target passed is the caller itself, yet the effect is looked for at cpu->x: this kind
  // takes its place from the caller's enemigo and not from the target.
  auto* ko = oneShots().back();
  EXPECT_EQ(ko->x, cpu->x);
  EXPECT_DOUBLE_EQ(ko->image_angle, human->directionForImageAngle());
  ko->destroy();
  // ENERGY turns to the target's opponent's drawing angle.
  combat::createGFXImpact(*human, *cpu, ENERGY);
  // ENERGY creates two effects, the light hit and then its own, so back() is the energy animation.
  // The target is cpu, whose opponent is human, hence human's angle.
  auto* energy = oneShots().back();
  EXPECT_DOUBLE_EQ(energy->image_angle, human->directionForImageAngle());
  EXPECT_DOUBLE_EQ(energy->image_speed, 0.3);
}

TEST_F(EffectsTest, OtherKindsAndEnergyAtANonFighterDoNothing) {
  // A plain solid stands in for the camera: it has a position but no opponent. ENERGY needs the
  // target's opponent for its angle, so it has to give up before it creates anything. The other
  // rows are numbers around and between the known kinds.
  auto* camera = engine.world().create<combat::obj_solid>(500, 500);
  struct Case {
    int kind;
    platform::Instance* target;
  };
  const Case cases[] = {{0, cpu}, {3, cpu}, {4, cpu}, {5, cpu}, {10, cpu}, {-1, cpu}, {ENERGY, camera}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto before = playingHandles();
    // The count of live instances catches an object of any type, not just the one-shot animations
    // that oneShots() would find.
    const int live = engine.world().liveCount();
    combat::createGFXImpact(*human, *c.target, c.kind);
    EXPECT_TRUE(soundsSince(before).empty());
    EXPECT_EQ(engine.world().liveCount(), live);
    EXPECT_EQ(particles->system()->count(), 0);
  }
  // Kinds that need only a position accept the camera.
  combat::createGFXImpact(*human, *camera, HEAVY);
  EXPECT_EQ(oneShots().size(), 1u);
}

TEST_F(EffectsTest, LightPlaysOneOfItsThreeSoundsEachWithItsShare) {
  std::map<std::string, int> counts;
  for (int i = 0; i < 300; ++i) {
    const auto before = playingHandles();
    combat::createGFXImpact(*human, *cpu, LIGHT);
    const auto sounds = soundsSince(before);
    ASSERT_EQ(sounds.size(), 1u);
    ++counts[sounds[0]];
    // The sound is stopped after it is counted, so the list of plays does not grow over the 300
    // rounds.
    engine.audio().stop(engine.audio().sound(sounds[0]));
  }
  ASSERT_EQ(counts.size(), 3u);
  // With equal shares each sound would come up about 100 times in 300. The bound of 60 leaves wide
  // room for chance, yet fails if one of them becomes rare.
  for (const auto& [name, n] : counts) EXPECT_GT(n, 60) << name;
}

TEST_F(EffectsTest, OneShotAnimationEndsAtItsLastFrame) {
  // spr_hit_light has 5 frames: at 0.5 a step it ends on the tenth.
  auto* shot = combat::createTemporalAnimation(100, 100, "spr_hit_light", 0.5, 0, -1);
  // The id is kept because the effect destroys itself: asking the world about an id is valid after
  // that, while reading through the pointer is not.
  const int id = shot->id();
  EXPECT_DOUBLE_EQ(shot->image_xscale, -1);
  EXPECT_DOUBLE_EQ(shot->image_yscale, -1);
  EXPECT_EQ(shot->depth, -10);
  steps(9);
  EXPECT_TRUE(engine.world().exists(id));
  steps(1);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(EffectsTest, TimedEffectMirrorsGrowsAwayFromZeroFadesAndEnds) {
  auto* gfx = combat::createTemporalGFX(10, 20, 4, sprite("spr_gfx_wind_hit"), -1, 30, 0.2, 7, platform::c_red);
  const int id = gfx->id();
  // A scale of -1 mirrors this effect in x and leaves y at 1, whereas createTemporalAnimation
  // above puts the same -1 on both axes.
  EXPECT_DOUBLE_EQ(gfx->image_xscale, -1);
  EXPECT_DOUBLE_EQ(gfx->image_yscale, 1);
  EXPECT_EQ(gfx->depth, 7);
  EXPECT_EQ(gfx->image_blend, platform::c_red);
  // The growth is added away from zero on each axis. With 0.5 a step, x goes -1, -1.5, -2 and y
  // goes 1, 1.5, 2, so the mirrored side grows as fast as the other. The fade takes 0.1 off the
  // alpha in the same two steps, and the life of 4 ends the effect after two more.
  gfx->setExpandable(0.5);
  gfx->dissapear = true;
  steps(2);
  EXPECT_DOUBLE_EQ(gfx->image_xscale, -2);
  EXPECT_DOUBLE_EQ(gfx->image_yscale, 2);
  EXPECT_NEAR(gfx->image_alpha, 0.9, 1e-9);
  steps(2);
  EXPECT_FALSE(engine.world().exists(id));
  // A zero axis stays zero.
  auto* flat = combat::createTemporalGFX(0, 0, 10, sprite("spr_gfx_wind_hit"), 0, 0, 0);
  // Growth follows the sign of the axis, and zero has none, so an effect made flat is not opened
  // up by it.
  flat->setExpandable(0.2);
  steps(3);
  EXPECT_DOUBLE_EQ(flat->image_xscale, 0);
  EXPECT_DOUBLE_EQ(flat->image_yscale, 0);
}

TEST_F(EffectsTest, GhostCopiesTheFighterBehindItAndStaysWhereMade) {
  human->image_xscale = -1;
  human->image_angle = 15;
  auto* ghost = combat::createExpandablePlayer(*human);
  EXPECT_EQ(ghost->sprite_index, human->sprite_index);
  // A higher depth is drawn further back, so one more than the fighter's puts the ghost just
  // behind it.
  EXPECT_EQ(ghost->depth, human->depth + 1);
  EXPECT_DOUBLE_EQ(ghost->image_alpha, 0.5);
  EXPECT_DOUBLE_EQ(ghost->image_xscale, -1);
  EXPECT_DOUBLE_EQ(ghost->image_yscale, 1);
  EXPECT_DOUBLE_EQ(ghost->image_angle, 15);
  const double x0 = ghost->x;
  const int id = ghost->id();
  // The fighter moves after the copy is made, which would show at once if the ghost still followed
  // it. The ghost grows by 0.2 a step, -1 to -1.2, and is gone after ten steps in all.
  human->x += 50;
  steps(1);
  EXPECT_DOUBLE_EQ(ghost->x, x0);
  EXPECT_NEAR(ghost->image_xscale, -1.2, 1e-9);
  steps(9);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(EffectsTest, ScaleAnimationGrowsByTenthsAndStopsAtItsTarget) {
  struct Case {
    double xscale, yscale, target;
    int frames;
    double end_x, end_y;
  };
  const Case cases[] = {
      {-1, 1, 2, 1, -2, 2},   // facing left keeps its sign
      {1, 1, 1.5, 3, 1.5, 1.5},
      {2, 2, 1, 1, 2, 2},      // already past the target: no change
      {1.5, 1.5, 1.5, 1, 1.5, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    human->image_xscale = c.xscale;
    human->image_yscale = c.yscale;
    combat::addScale(*human, human->id(), c.target, c.frames);
    // Time enough for the longest growth here. From 1 to 2 takes ten tenths, and at one frame each
    // 13 steps cover it; from 1 to 1.5 at three frames each takes five tenths, and 37 steps cover
    // that. A controller still alive afterwards has missed its stop.
    steps(1 + 12 * c.frames);
    EXPECT_EQ(engine.world().count<combat::AnimationController>(), 0);
    // The last step may overshoot by less than a tenth.
    EXPECT_GE(std::abs(human->image_xscale), std::abs(c.end_x) - 1e-9);
    // Repeated additions of 0.1 are not exact in floating point, so the scale can be a hair short
    // of the target and take one more tenth. The check therefore allows a range above the end
    // value.
    EXPECT_LT(std::abs(human->image_xscale), std::abs(c.end_x) + 0.1);
    EXPECT_EQ(platform::sign(human->image_xscale), platform::sign(c.end_x));
    EXPECT_NEAR(human->image_yscale, c.end_y, 0.1);
  }
  // Its pace: one step a frame after the first.
  human->image_xscale = human->image_yscale = 1;
  // With two frames to a step, the first tenth comes at once, the next frame changes nothing and
  // the third adds another: 1.1, 1.1, 1.2.
  combat::addScale(*human, human->id(), 2, 2);
  steps(1);
  EXPECT_NEAR(human->image_xscale, 1.1, 1e-9);
  steps(1);
  EXPECT_NEAR(human->image_xscale, 1.1, 1e-9);
  steps(1);
  EXPECT_NEAR(human->image_xscale, 1.2, 1e-9);
  // A delegate that goes ends the controller.
  engine.world().each<combat::AnimationController>([](combat::AnimationController& a) { a.destroy(); });
  // The controller paced above had not reached 2 yet, so it was destroyed first, or it would still
  // be counted at the end. The new one scales human but has cpu as its delegate, so the loss of
  // cpu alone must end it.
  combat::addScale(*human, cpu->id(), 3, 1);
  cpu->destroy();
  steps(2);
  EXPECT_EQ(engine.world().count<combat::AnimationController>(), 0);
}

TEST_F(EffectsTest, BurstEffectLiesTowardTheOpponentAtTheCallersHeight) {
  // Level with its opponent and facing right: 40 px ahead, at its height.
  human->y = cpu->y;
  human->image_xscale = 1;
  // The two fighters are level, so the second offset of -40 must leave no trace in the height, and
  // the 40 lies wholly along x.
  combat::createBurstEffect(*human, 40, -40);
  const auto& p = particles->system()->particles().back();
  EXPECT_NEAR(p.x, human->x + 40, 1e-9);
  EXPECT_NEAR(p.y, human->y, 1e-9);
  // Facing left toward an opponent on its left: still toward the opponent.
  cpu->x = human->x - 300;
  // The opponent is now on the left, so the same 40 has to come out as -40 in x. If the facing
  // were applied on top of the direction, the two would cancel and put the burst behind the
  // fighter.
  human->image_xscale = -1;
  combat::createBurstEffect(*human, 40, 0);
  EXPECT_NEAR(particles->system()->particles().back().x, human->x - 40, 1e-9);
}

TEST_F(EffectsTest, DefaultBurstIsABlueRingThatShrinksAwayInSeventyFrames) {
  particles->createBurst(500, 500);
  const auto& ps = *particles->system();
  ASSERT_EQ(ps.count(), 1);
  EXPECT_EQ(ps.colourOf(ps.particles()[0]), platform::c_blue);
  EXPECT_DOUBLE_EQ(ps.particles()[0].size, 7);
  EXPECT_EQ(ps.particles()[0].life, 200);
  // A size of 7 that is gone after 70 frames shrinks by 0.1 a frame. The life of 200 is much
  // longer, so the particle goes on being counted for 130 frames after it can no longer be seen.
  steps(69);
  EXPECT_GT(ps.particles()[0].size, 0);
  steps(1);
  EXPECT_NEAR(ps.particles()[0].size, 0, 1e-9);
  EXPECT_EQ(ps.count(), 1);  // still alive, drawing nothing
}

TEST_F(EffectsTest, KiExplosionRecoloursItsTypeUntilTheNextCallAndBurstsInsideItsEllipse) {
  particles->createXplosionKi(1000, 800, platform::c_red);
  // The colour is stored in the particle type and not passed along with the burst. It stays red
  // through createRocks and changes when createXplosionKi runs again, where leaving the colour out
  // means white.
  EXPECT_EQ(particles->_burst_explosion.colour1, platform::c_red);
  const auto& ps = *particles->system();
  ASSERT_EQ(ps.count(), 5);
  for (const auto& p : ps.particles()) {
    // The five particles are placed at random, so the test checks the limits and not the places:
    // at most 100 px from the centre, with a life of 50 to 80 frames.
    EXPECT_LE(std::hypot(p.x - 1000, p.y - 800), 100 + 1e-9);
    EXPECT_GE(p.life, 50);
    EXPECT_LE(p.life, 80);
    EXPECT_EQ(ps.colourOf(p), platform::c_red);
  }
  particles->createRocks(0, 0);
  EXPECT_EQ(particles->_burst_explosion.colour1, platform::c_red);
  particles->createXplosionKi(0, 0);
  EXPECT_EQ(particles->_burst_explosion.colour1, platform::c_white);
  // The explosion script is the white one, with its sound.
  const auto before = playingHandles();
  combat::createExplosion(10, 10);
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"snd_explosion"});
}

TEST_F(EffectsTest, EmitOperationsMakeTheirParticles) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // particle system is handed in on each call.
    void (*emit)(combat::obj_particle_sysyem&);
    std::set<int> counts;
  };
  const Case cases[] = {
      {"rocks", [](combat::obj_particle_sysyem& p) { p.createRocks(0, 0); }, {3, 5, 8}},
      {"crack", [](combat::obj_particle_sysyem& p) { p.createCrack(0, 0); }, {1}},
      {"sparks", [](combat::obj_particle_sysyem& p) { p.createSparks(0, 0); }, {1}},
      {"dust", [](combat::obj_particle_sysyem& p) { p.createDust(0, 0); }, {1}},
      {"dust mini", [](combat::obj_particle_sysyem& p) { p.createDustMini(0, 0); }, {1}},
      {"dust explosion", [](combat::obj_particle_sysyem& p) { p.createDustXplosion(0, 0); }, {1}},
      {"ring", [](combat::obj_particle_sysyem& p) { p.createRingDust(0, 0, 45, 20); }, {1}},
      {"sword", [](combat::obj_particle_sysyem& p) { p.createSwordHitEffect(0, 0); }, {1}},
      {"boost", [](combat::obj_particle_sysyem& p) { p.createCharacterBoost(0, 0, 3, 30); }, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    particles->system()->clear();
    c.emit(*particles);
    // The number of rocks varies between calls, so their row accepts 3, 5 or 8. The other rows
    // name a single count.
    EXPECT_TRUE(c.counts.count(particles->system()->count())) << particles->system()->count();
  }
  // Without a sprite the boost shows nothing.
  particles->system()->clear();
  particles->createCharacterBoost(0, 0, -1);
  EXPECT_EQ(particles->system()->count(), 0);
  // The ring keeps the life and angle it was given.
  combat::createRingParticle(0, 0, 45, 20);
  // This goes through the free function, unlike the ring in the table, so it also checks that the
  // angle and the life are passed on in the right order: 45 is the orientation and 20 the life.
  const auto& ring = particles->system()->particles().back();
  EXPECT_EQ(ring.life, 20);
  EXPECT_DOUBLE_EQ(ring.orientation, 45);
}

TEST_F(EffectsTest, EmissionsWithoutAParticleSystemDoNothing) {
  particles->destroy();
  steps(1);
  combat::createBurstEffect(*human, 10, 10);
  combat::createRingParticle(0, 0, 0, 10);
  combat::createCharacterBoost(0, 0, 3);
  combat::createExplosion(0, 0);
  combat::createGFXImpact(*human, *cpu, SWORD);
  // None of the calls may create a particle system of its own to make up for the one that is gone.
  // SWORD is among them because what it shows is a particle.
  EXPECT_EQ(engine.world().count<platform::ParticleSystem>(), 0);
}

TEST_F(EffectsTest, SpeedLinesCoverTheViewJustInFrontOfTheCaller) {
  combat::createAnimeLines(*human, 7);
  auto* lines = engine.world().first<combat::BackgroundEffect>();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->depth, human->depth - 1);
  EXPECT_EQ(lines->sprite_index, sprite("spr_anime_lines"));
  const int id = lines->id();
  steps(1);
  // The picture moves on at the first step and again by the fourth. The effect was given 7 frames:
  // it is still there after six steps and gone after the seventh.
  EXPECT_EQ(lines->animation_index, 1);
  steps(3);
  EXPECT_EQ(lines->animation_index, 2);
  steps(2);
  EXPECT_TRUE(engine.world().exists(id));
  steps(1);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(EffectsTest, ChargeDustStandsBelowTheFeetInTheFightersOwnFrame) {
  auto* dust = engine.world().get<combat::obj_efffect_carga>(human->effect_dust);
  ASSERT_NE(dust, nullptr);
  EXPECT_FALSE(dust->visible);
  human->image_angle = 0;
  steps(1);
  // The distance runs from the fighter's origin to the bottom of its box, plus 5 px. It is held at
  // zero or more, so a box that ends above the origin cannot pull the dust up.
  const double d = std::max(0.0, human->bbox().bottom - human->y) + 5;
  EXPECT_NEAR(dust->x, human->x, 1e-9);
  EXPECT_NEAR(dust->y, human->y + d, 1e-9);
  // Turned by 90 degrees (flying up) it stands beside the fighter.
  human->image_angle = 90;
  steps(1);
  // The box is measured again because turning the sprite can change it. Downwards turned by 90
  // degrees anticlockwise points right, so the whole distance moves from y to x.
  const double d90 = std::max(0.0, human->bbox().bottom - human->y) + 5;
  EXPECT_NEAR(dust->x, human->x + d90, 1e-6);
  EXPECT_NEAR(dust->y, human->y, 1e-6);
  // Destroying the fighter removes its dust and sparks on the next frame.
  const int dust_id = human->effect_dust, spark_id = human->spark;
  human->destroy();
  steps(1);
  EXPECT_FALSE(engine.world().exists(dust_id));
  EXPECT_FALSE(engine.world().exists(spark_id));
}

TEST_F(EffectsTest, SparksFollowTheFighterAndHideFromTheirFirstTimerOn) {
  auto* sparks = engine.world().get<combat::obj_gfx_sparks>(cpu->spark);
  ASSERT_NE(sparks, nullptr);
  EXPECT_EQ(sparks->depth, -10);
  EXPECT_TRUE(sparks->visible);
  // The loop steps the engine one frame at a time to look at every frame. A single jump of 120
  // would miss sparks that flickered on in between.
  for (int i = 0; i < 120; ++i) {
    engine.step();
    EXPECT_FALSE(sparks->visible);
  }
  cpu->x = 1234;
  steps(1);
  EXPECT_DOUBLE_EQ(sparks->x, 1234);
}

TEST_F(EffectsTest, ThunderNeverComesFromItsEmptyList) {
  for (int id = -1; id < 130; ++id) EXPECT_EQ(combat::createThunderIfNeeded(*human, id), nullptr);
  EXPECT_EQ(engine.world().count<combat::ThunderGFX>(), 0);
}

TEST_F(EffectsTest, ThunderAddonFollowsItsFighterInFrontOfIt) {
  const int addon = combat::createAddon(*human, combat::AddonId::THUNDER);
  auto* thunder = engine.world().get<combat::ThunderAddon>(addon);
  ASSERT_NE(thunder, nullptr);
  EXPECT_EQ(thunder->depth, human->depth - 5);
  EXPECT_EQ(thunder->sprite_index, sprite("spr_gfx_sparks"));
  EXPECT_DOUBLE_EQ(thunder->image_speed, 0.2);
  thunder->initAddon(*human);
  human->x = 777;
  steps(1);
  EXPECT_DOUBLE_EQ(thunder->x, 777);
  // An id with no addon gives noone, and the count shows that no half-made object was left behind:
  // the thunder created above is still the only addon.
  EXPECT_EQ(combat::createAddon(*human, 1), platform::noone);
  EXPECT_EQ(engine.world().count<combat::AddonBase>(), 1);
}

TEST_F(EffectsTest, ThunderAddonGoesWithItsFighter) {
  auto* thunder = engine.world().get<combat::ThunderAddon>(combat::createAddon(*cpu, combat::AddonId::THUNDER));
  ASSERT_NE(thunder, nullptr);
  thunder->initAddon(*cpu);
  const int id = thunder->id();
  cpu->destroy();
  steps(1);
  EXPECT_FALSE(engine.world().exists(id));
}

// This needs no world, since it compares names with the list of art.
TEST(EffectArt, EverySpriteTheEffectsNameIsListedArt) {
  const char* names[] = {"spr_hit_light", "spr_hit_heavy", "spr_gfk_ko_hit", "spr_gfx_hit_energy",
                         "spr_sword_hit_gfx", "spr_gfx_xplosion_2", "spr_particle_rock", "spr_gfx_crack",
                         "spr_gfx_ki_xplosion", "spr_dust_1", "spr_gfx_wind_ring", "spr_gfx_sparks",
                         "spr_gfx_white_spark", "spr_mini_dust", "spr_mini_dust_pulse", "spr_anime_lines",
                         "spr_aura_2", "spr_gfx_full_charge", "spr_gfx_wind_hit"};
  for (const char* name : names) EXPECT_TRUE(content::isListedArt(name)) << name;
  // The loop runs over the numeric values from 0 to Snow, so it covers the whole enum as long as
  // Snow stays the last shape.
  for (int s = 0; s <= static_cast<int>(platform::ParticleShape::Snow); ++s)
    EXPECT_TRUE(content::isListedArt(platform::particleShapeSprite(static_cast<platform::ParticleShape>(s))));
}

TEST_F(EffectsTest, AddonsOfARecordComeWithItsLoadAndGoWithTheNextOne) {
  // Record 45 lists the thunder; loading it twice (a transformation's re-load) keeps one set.
  human->loadSprites(45);
  ASSERT_EQ(human->addons.size(), 1u);
  const int first = human->addons[0];
  human->loadSprites(45);
  ASSERT_EQ(human->addons.size(), 1u);
  // The second load replaces the addon instead of keeping it: the old id is gone and one new
  // thunder is there. No step runs in between, so the old one must go at once for the count to be
  // 1.
  EXPECT_FALSE(engine.world().exists(first));
  EXPECT_EQ(engine.world().count<combat::ThunderAddon>(), 1);
  // A record without addons leaves none.
  human->loadSprites(0);
  EXPECT_TRUE(human->addons.empty());
  EXPECT_EQ(engine.world().count<combat::ThunderAddon>(), 0);
  // eliminateAddons empties the list and destroys what it held.
  human->loadSprites(45);
  // The record is loaded again first so that there is something to remove. Both sides are then
  // checked, as an emptied list alone would leave the thunder running in the world with no owner
  // to end it.
  combat::eliminateAddons(*human);
  EXPECT_TRUE(human->addons.empty());
  EXPECT_EQ(engine.world().count<combat::ThunderAddon>(), 0);
}

}  // namespace
