// The core boss of the story's hazard chapter: its firing cycle against the intros, its rays
// against the target's states, its eyes and the alert marker of rays off screen.
#include "battle/battle_fixture.h"
#include "battle/env_item.h"
#include "combat/camera_helpers.h"
#include "combat/effect_objects.h"
#include "combat/fighter_state.h"
#include "combat/particle_system.h"

namespace {

namespace S = combat::FighterState;
using battle::CoreQuarroxRay;
using battle::Point;
using battle::QuarroxCoreBoss;

// Starts real battles with the hazard switched on and can quieten the core, so that a case can
// place single rays and know that nothing else fires.
class CoreBossTest : public testing_battle::BattleTest {
 protected:
  void startCore(bool intros) {
    g().battle_type = 3;  // training: the computer stands still
    // Item 0 is the hazard that brings the core; the first case shows that -1 and 3 bring none.
    g().battle_data.env_item = 0;
    g().background_selected = 11;
    startBattle({0}, {60}, intros);
  }
  // Looked up anew by id on each call, because each battle started makes another core.
  QuarroxCoreBoss* core() { return engine().world().get<QuarroxCoreBoss>(control()->env_item); }
  int blooms() {
    int n = 0;
    const int bloom = platform::spriteIndex("spr_gfx_bloom");
    // Matched by sprite as well as by type, so other effects of the same type are not counted.
    engine().world().each<combat::obj_eff_endWithAnim>([&](auto& e) { n += e.sprite_index == bloom; });
    return n;
  }
  // The fight running, the core's own cycle stopped, the target hanging in mid-air, the
  // opponent far away.
  combat::PlayerBase& quietFight() {
    startCore(false);
    steps(130);
    // An alarm at -1 does not run. Both have to be stopped, or a bloom already under way would
    // still be followed by its burst.
    core()->alarm[QuarroxCoreBoss::kAlarmBloom] = core()->alarm[QuarroxCoreBoss::kAlarmFire] = -1;
    // Stopping the alarms does not remove rays already in flight, which could still hit the
    // target.
    engine().world().each<CoreQuarroxRay>([](CoreQuarroxRay& r) { r.destroy(); });
    player2()->x = 3600;
    combat::PlayerBase& p = *player1();
    p.x = 1500;
    p.y = 900;
    steps(1);
    return p;
  }
  CoreQuarroxRay* rayAt(double x, double y, double direction = 0) {
    auto* ray = engine().world().create<CoreQuarroxRay>(x, y);
    // The target is player 1 wherever the ray is placed, which lets a case put one right on the
    // opponent and see it pass.
    ray->launch(control()->player1, direction);
    return ray;
  }
};

TEST_F(CoreBossTest, OnlyTheHazardChapterHasACore) {
  for (int item : {-1, 3}) {
    g().battle_data.env_item = item;
    startBattle({0}, {60});
    EXPECT_EQ(control()->env_item, platform::noone) << item;
    EXPECT_EQ(engine().world().count<QuarroxCoreBoss>(), 0);
  }
  startCore(false);
  QuarroxCoreBoss* boss = core();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->x, 1920);
  EXPECT_EQ(boss->y, 860);
  EXPECT_EQ(boss->depth, 10);
  EXPECT_EQ(boss->target, control()->player1);
}

// Steps a frame at a time and notes the first frame out of the intro and the first with a bloom,
// then compares the two. During the intro neither blooms nor rays may exist.
TEST_F(CoreBossTest, NoBloomDuringTheIntrosAndTheFirstWithin20FramesAfter) {
  startCore(true);
  int left_intro = -1, first_bloom = -1;
  // Ends at the first bloom; the 900 frames are only a limit for when none comes.
  for (int frame = 1; frame <= 900 && first_bloom < 0; ++frame) {
    steps(1);
    const bool intro = player1()->state == S::INTRO;
    if (intro) {
      ASSERT_EQ(blooms(), 0) << frame;
      ASSERT_EQ(engine().world().count<CoreQuarroxRay>(), 0) << frame;
    } else if (left_intro < 0) {
      left_intro = frame;
    }
    if (!intro && blooms() > 0) first_bloom = frame;
  }
  // A value of 1 would mean that the first frame was already past the intro and that the loop had
  // checked nothing during it.
  ASSERT_GT(left_intro, 1) << "the intros ran";
  ASSERT_GT(first_bloom, 0);
  EXPECT_LE(first_bloom - left_intro, 20);
  // The burst follows its bloom 10 frames later, from the muzzle.
  steps(10);
  EXPECT_GE(engine().world().count<CoreQuarroxRay>(), 1);
}

// A ray that hits costs 5 hp and is used up, a blocked one is used up without harm, and one that
// meets a target that is not vulnerable flies on. Three rays in one frame cost 15, so the first
// hit does not shield the fighter from the next.
TEST_F(CoreBossTest, RaysAgainstTheTargetsStates) {
  const struct {
    const char* name;
    bool block, vulnerable;
    int rays;
    double hp_lost;
    bool rays_survive;
  } cases[] = {
      {"three hits", false, true, 3, 15, false},
      {"blocked", true, true, 1, 0, false},
      {"not vulnerable", false, false, 1, 0, true},
  };
  for (const auto& c : cases) {
    // Starts a new battle for each case, so damage, state and leftover rays do not carry over.
    combat::PlayerBase& p = quietFight();
    if (c.block) p.changeState(S::BLOCK);
    p.vulnerable = c.vulnerable;
    const double hp = p.hp;
    auto* particles = combat::particleSystem(engine().world());
    const int dust = particles->system()->count();
    // The rays' own steps, with the fighter held in its state meanwhile.
    std::vector<int> rays;
    // Ids are kept instead of pointers, because a ray that hits is gone afterwards and must only
    // be asked for by id.
    for (int i = 0; i < c.rays; ++i) rays.push_back(rayAt(p.x, p.y - 40)->id());
    // Only the rays step. A full engine step would move the fighter on and could take it out of
    // the state under test.
    for (int id : rays) engine().world().get<CoreQuarroxRay>(id)->onStep();
    EXPECT_DOUBLE_EQ(hp - p.hp, c.hp_lost) << c.name;
    for (int id : rays) EXPECT_EQ(engine().world().exists(id), c.rays_survive) << c.name;
    if (!c.rays_survive) {
      EXPECT_GT(particles->system()->count(), dust) << c.name << ": the dust explosion";
      EXPECT_TRUE(engine().audio().isPlaying(engine().audio().sound("snd_explosion"))) << c.name;
    }
    if (c.hp_lost > 0) {
      EXPECT_NE(p.state, S::VOLANDO) << "hurt";
    }
    if (c.block) {
      EXPECT_EQ(p.state, S::BLOCK) << "a block takes nothing";
    }
  }
}

TEST_F(CoreBossTest, RaysHangWhileTheirTargetIsHeldAndPassTheOpponent) {
  combat::PlayerBase& p = quietFight();
  CoreQuarroxRay* ray = rayAt(QuarroxCoreBoss::kEye2.x, QuarroxCoreBoss::kEye2.y);
  p.is_paused = true;
  steps(5);
  // The ray stays on its starting point for as long as the target is held, instead of flying on
  // and hitting a fighter who cannot react.
  EXPECT_EQ(ray->x, QuarroxCoreBoss::kEye2.x) << "hangs by the muzzle";
  EXPECT_FALSE(ray->active);
  p.is_paused = false;
  steps(1);
  EXPECT_TRUE(ray->active);
  // A ray covers 18 px a frame, and direction 0 points along x.
  EXPECT_NEAR(ray->x, QuarroxCoreBoss::kEye2.x + 18, 1e-9) << "on again";
  // The opponent is no target.
  combat::PlayerBase& rival = *player2();
  rival.x = 2000;
  rival.y = 600;
  const double hp = rival.hp;
  CoreQuarroxRay* passing = rayAt(rival.x, rival.y - 40);
  // Taken before the step, since the pointer could not be used if the ray were destroyed in it.
  const int id = passing->id();
  steps(1);
  EXPECT_TRUE(engine().world().exists(id));
  EXPECT_EQ(rival.hp, hp);
}

TEST_F(CoreBossTest, RaysHangWhileTheirTargetPlaysASpecialOrTransforms) {
  for (int held : {S::SPECIAL, S::TRANSFORM}) {
    SCOPED_TRACE(combat::PlayerBase::getState(held));
    combat::PlayerBase& p = quietFight();
    const int back = p.state;
    p.state = held;  // as its move holds it; nothing else of the state is wanted here
    // Outlasts the five steps below, so the special does not end by itself while the ray is being
    // watched.
    p.alarm[combat::PlayerBase::kAlarmNormal] = 100;  // a special with its end still to come
    CoreQuarroxRay* ray = rayAt(QuarroxCoreBoss::kEye2.x, QuarroxCoreBoss::kEye2.y);
    steps(5);
    EXPECT_EQ(ray->x, QuarroxCoreBoss::kEye2.x) << "hangs by the muzzle";
    EXPECT_FALSE(ray->active);
    p.state = back;
    p.alarm[combat::PlayerBase::kAlarmNormal] = -1;
    steps(1);
    EXPECT_TRUE(ray->active);
  }
}

// The iris moves at most 10 px from the eye's centre towards the target. For a target 300 right
// and 400 down, at distance 500, that gives 6 and 8. Nearer than 50 px the shift shrinks in
// proportion, so 25 px gives 5, and a target on the eye itself gives none.
TEST_F(CoreBossTest, IrisesFollowTheTargetAndSitCentredWithoutOne) {
  const Point e1 = QuarroxCoreBoss::kEye1, e2 = QuarroxCoreBoss::kEye2;
  const struct {
    Point eye, target, iris;
  } cases[] = {
      {e1, {-2000, e1.y}, {e1.x - 10, e1.y}},
      {e2, {-2000, e2.y}, {e2.x - 10, e2.y}},
      {e2, {e2.x, e2.y - 25}, {e2.x, e2.y - 5}},  // within 50 px: halfway pulled back
      {e1, {e1.x + 300, e1.y + 400}, {e1.x + 6, e1.y + 8}},
      {e1, e1, e1},
  };
  for (const auto& c : cases) {
    const Point iris = QuarroxCoreBoss::irisPosition(c.eye, &c.target);
    EXPECT_NEAR(iris.x, c.iris.x, 1e-9);
    EXPECT_NEAR(iris.y, c.iris.y, 1e-9);
  }
  // A core not yet given its target draws both irises on their centres.
  startCore(false);
  // Stands beside the battle's own core, which has a target and draws its irises too.
  auto* lone = engine().world().create<QuarroxCoreBoss>(1920, 860);
  steps(1);
  const int iris = platform::spriteIndex("spr_boss_quarrox_core_eye");
  int centred = 0;
  for (const auto& cmd : recorder->commands())
    if (cmd.sprite == iris && ((cmd.x == e1.x && cmd.y == e1.y) || (cmd.x == e2.x && cmd.y == e2.y))) ++centred;
  // A lower bound, because the other core's irises may happen to be centred as well.
  EXPECT_GE(centred, 2);
  EXPECT_EQ(lone->target, platform::noone);
}

// The marker is the ray's position pushed to 16 px inside the view. A ray above the view keeps its
// x and gets the top edge plus 16; one beyond a corner has both coordinates moved.
TEST_F(CoreBossTest, RaysOffScreenShowTheAlertMarkerInsideTheView) {
  quietFight();
  player1()->is_paused = true;  // the rays hang where they are put
  steps(150);                   // and the camera settles
  const combat::CameraRect v = combat::cameraRect();
  const struct {
    Point ray, marker;
  } cases[] = {
      {{v.left + 300, v.top - 200}, {v.left + 300, v.top + 16}},
      {{v.left - 500, v.top + 400}, {v.left + 16, v.top + 400}},
      {{v.left + v.width + 90, v.top - 90}, {v.left + v.width - 16, v.top + 16}},
  };
  const int alert = platform::spriteIndex("spr_sign_alert");
  for (const auto& c : cases) {
    CoreQuarroxRay* ray = rayAt(c.ray.x, c.ray.y);
    steps(1);
    const combat::CameraRect now = combat::cameraRect();
    // The expected markers were worked out from the earlier view, so a camera that had drifted
    // would make them wrong.
    ASSERT_NEAR(now.left, v.left, 0.01) << "the camera stood still";
    int markers = 0;
    for (const auto& cmd : recorder->commands()) {
      if (cmd.sprite != alert) continue;
      ++markers;
      EXPECT_NEAR(cmd.x, c.marker.x, 0.01);
      EXPECT_NEAR(cmd.y, c.marker.y, 0.01);
      EXPECT_EQ(cmd.colour, platform::c_red);
      EXPECT_NEAR(cmd.alpha, 0.8, 1e-9);
    }
    EXPECT_EQ(markers, 1);
    // Otherwise its marker would be counted again in the next case, which expects exactly one.
    ray->destroy();
  }
  // A ray in the view shows none.
  rayAt(v.left + 500, v.top + 500);
  steps(1);
  for (const auto& cmd : recorder->commands()) EXPECT_NE(cmd.sprite, alert);
}

}  // namespace
