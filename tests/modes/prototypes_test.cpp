// The two unlinked prototypes, each entered by its room's name: the boss mini-battle and the
// runner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/effect_objects.h"
#include "modes/prototype_boss.h"
#include "modes/prototype_rooms.h"
#include "modes/prototype_snake_way.h"
#include "platform/mathutil.h"
#include "shell/screens_fixture.h"

namespace {

using modes::Boss1Player;
using modes::BossMauvrekMorvash;
using modes::DamageObject;
using modes::EnemySnakeWay;
using modes::PunchBoss;
using modes::TarquoSnakeWay;

class PrototypeTest : public testing_shell::ScreensTest {
 protected:
  // The seed is set before the room starts, so that anything random drawn while the room is
  // created repeats from run to run.
  void enter(const char* room) {
    engine().random().seed(3);
    engine().start(room);
  }
  template <class T>
  T* first() {
    return engine().world().first<T>();
  }
  template <class T>
  int count() {
    return engine().world().count<T>();
  }
  void hold(int vk, bool down) { engine().input().keyEvent(vk, down); }
};

TEST_F(PrototypeTest, TheBossRoomSetsItsFightUp) {
  // Both globals start with values the room does not want, so the zeros checked below must come
  // from entering it.
  g().battle_type = 2;
  g().variableDebugg = 9;
  enter(modes::kRoomBossBattle);
  auto* control = first<modes::BossBattleControl1>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(g().battle_type, 0);
  EXPECT_EQ(g().variableDebugg, 0);
  auto* player = first<Boss1Player>();
  auto* boss = first<BossMauvrekMorvash>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(control->player1, player->id());
  EXPECT_EQ(control->boss, boss->id());
  EXPECT_EQ(player->enemigo, boss->id());
  EXPECT_EQ(player->x, 370);
  EXPECT_EQ(player->y, 290);
  EXPECT_EQ(player->depth, -6);
  EXPECT_EQ(boss->depth, -2);
  EXPECT_EQ(player->image_xscale, -1);
  EXPECT_EQ(player->state, Boss1Player::kFree);
}

struct Punch {
  const char* name;
  double player_x, player_y;  // the punch point is 8 px right of the player
  bool hits;
};

// Adding the 8 px turns the player positions into punch points. The right edge lies at 288: a
// player at 280 punches at 288 and hits, one at 281 punches at 289 and misses. The bottom edge is
// 401, with 402 already outside, so these edges count as part of the body.
TEST_F(PrototypeTest, APunchInsideTheBodyFlashesTheBossAndOneOutsideOnlyMisses) {
  const std::vector<Punch> cases = {
      {"well inside", 150, 300, true},
      {"on the top-left corner", 55, 194, true},
      {"on the bottom-right corner", 280, 401, true},
      {"just right of the body", 281, 300, false},
      {"just below the body", 150, 402, false},
      {"where the player starts", 370, 290, false},
  };
  for (const Punch& c : cases) {
    SCOPED_TRACE(c.name);
    // Sounds left from the case before would satisfy the playing checks, so each case starts
    // silent.
    engine().audio().stopAll();
    enter(modes::kRoomBossBattle);
    engine().world().each<DamageObject>([](DamageObject& shot) { shot.destroy(); });
    auto* player = first<Boss1Player>();
    auto* boss = first<BossMauvrekMorvash>();
    player->x = c.player_x;
    player->y = c.player_y;
    key('Z');
    EXPECT_EQ(player->state, Boss1Player::kPunching);
    ASSERT_EQ(count<PunchBoss>(), 1);
    EXPECT_TRUE(playing("snd_missHit")) << "the throw always sounds the miss";
    // The key press itself runs one frame, which creates the punch; the hit is settled on the
    // following one. That step both turns the boss red and removes the punch, while a miss leaves
    // it in place for two more frames.
    steps(1);
    EXPECT_EQ(playing("snd_punch_hit"), c.hits);
    EXPECT_EQ(boss->color_body, c.hits ? platform::c_red : platform::c_white);
    if (c.hits) {
      EXPECT_EQ(count<PunchBoss>(), 0);
      steps(4);
      EXPECT_EQ(boss->color_body, platform::c_white) << "red for 4 frames";
    } else {
      EXPECT_EQ(count<PunchBoss>(), 1);
      steps(2);
      EXPECT_EQ(count<PunchBoss>(), 0) << "a miss lasts 3 frames";
      EXPECT_FALSE(playing("snd_punch_hit"));
    }
  }
}

// The arrow is held during the punch to show that the movement is ignored, not merely absent. The
// key stays down, so the player walks as soon as the state returns to free without a new press.
TEST_F(PrototypeTest, ThePunchEndsAfterEightFramesAndThePlayerMovesAgain) {
  enter(modes::kRoomBossBattle);
  auto* player = first<Boss1Player>();
  key('Z');
  EXPECT_EQ(player->sprite_index, platform::spriteIndex("spr_kpelloq_p1"));
  EXPECT_DOUBLE_EQ(player->image_speed, 0.5) << "the punch's 4 frames over its 8 steps";
  hold(platform::vk::right, true);
  steps(6);
  EXPECT_EQ(player->state, Boss1Player::kPunching);
  EXPECT_EQ(player->x, 370) << "a punching player stands";
  steps(2);
  EXPECT_EQ(player->state, Boss1Player::kFree);
  // Read afresh instead of assuming 370, since the frame that frees the player may already have
  // moved it. The check is on the 4 px of the next frame.
  const double x = player->x;
  steps(1);
  EXPECT_EQ(player->x, x + 4);
}

TEST_F(PrototypeTest, TheArrowsMoveThePlayerWithoutBoundsAndADiagonalShowsTheVerticalPose) {
  enter(modes::kRoomBossBattle);
  auto* player = first<Boss1Player>();
  hold(platform::vk::left, true);
  hold(platform::vk::up, true);
  steps(200);
  // 200 frames at 4 px make 800 on each axis, so a diagonal is not slowed down. The player ends at
  // -430, -490, beyond the room's top-left corner, and nothing stops it.
  EXPECT_EQ(player->x, 370 - 800);
  EXPECT_EQ(player->y, 290 - 800);
  EXPECT_EQ(player->sprite_index, platform::spriteIndex("spr_kpelloq_jump"));
  hold(platform::vk::left, false);
  hold(platform::vk::up, false);
  steps(1);
  EXPECT_EQ(player->sprite_index, platform::spriteIndex("spr_kpelloq_stand"));
}

TEST_F(PrototypeTest, TheFirstShotLeavesAtTwentyFramesAimedWhereThePlayerStood) {
  enter(modes::kRoomBossBattle);
  auto* boss = first<BossMauvrekMorvash>();
  auto* player = first<Boss1Player>();
  player->x = 600;
  player->y = 100;
  int frame = 0;
  // The limit of 100 makes a boss that never fires fail the check below instead of hanging the
  // test.
  while (count<DamageObject>() == 0 && frame < 100) {
    steps(1);
    ++frame;
  }
  EXPECT_EQ(frame, 20);
  auto* shot = first<DamageObject>();
  ASSERT_NE(shot, nullptr);
  // The aim runs from the shot's starting point, 250, 253, to the player's position. The player
  // was moved off its starting place, so a direction fixed to that place would fail here.
  const double aim = platform::point_direction(250, 253, 600, 100);
  EXPECT_NEAR(shot->direction(), aim, 1e-9);
  EXPECT_NEAR(shot->image_angle, aim, 1e-9);
  EXPECT_NEAR(shot->speed(), 15, 1e-9);
  EXPECT_EQ(boss->state, BossMauvrekMorvash::kShooting);
  steps(19);
  EXPECT_EQ(boss->state, BossMauvrekMorvash::kShooting);
  steps(1);
  EXPECT_EQ(boss->state, BossMauvrekMorvash::kIdle) << "the shot pose ends 20 frames later";
}

TEST_F(PrototypeTest, ShotsComeEveryEightyFramesAndHitPointsNeverChange) {
  enter(modes::kRoomBossBattle);
  auto* boss = first<BossMauvrekMorvash>();
  auto* player = first<Boss1Player>();
  int shots = 0, impacts = 0;
  // Shots leave on frames 20, 100, 180, 260, 340 and 420, which is six in 420 frames. Both
  // branches advance exactly one frame, as key runs a step of its own, so the punches do not shift
  // the count.
  for (int frame = 1; frame <= 20 + 80 * 5; ++frame) {
    const int before = count<DamageObject>();
    if (frame % 30 == 0) key('Z');
    else steps(1);
    // A shot is counted when the number alive rises. This works because the one before is long
    // gone: it needs under ten frames to reach the player, and the next comes 80 frames later.
    if (count<DamageObject>() > before) ++shots;
    // The impact effects end by themselves, so the highest number seen is kept instead of a count
    // at the end.
    impacts = std::max(impacts, count<combat::obj_eff_endWithAnim>());
  }
  EXPECT_EQ(shots, 6);
  EXPECT_GT(impacts, 0) << "a shot on the player shows its heavy impact";
  EXPECT_EQ(player->hp, 300);
  EXPECT_EQ(boss->hp, 500);
}

TEST_F(PrototypeTest, AShotThatMissesIsDestroyedOnceOutsideTheRoom) {
  enter(modes::kRoomBossBattle);
  auto* player = first<Boss1Player>();
  player->x = 2000;  // far right of the room: the shot flies on and misses nothing
  steps(20);
  ASSERT_EQ(count<DamageObject>(), 1);
  player->x = 370;  // moved back; the shot does not follow
  // These 80 frames end on frame 100, when the second shot leaves. One object alive therefore
  // means the first has been destroyed; at 15 px a frame it would by now be 1200 px from where it
  // started.
  steps(80);
  EXPECT_EQ(count<DamageObject>(), 1) << "the second shot; the first is gone";
  steps(80 * 20);
  EXPECT_LE(count<DamageObject>(), 1) << "strays do not pile up";
}

TEST_F(PrototypeTest, TheRunnerJumpsOnceAndLandsOnItsStartHeight) {
  enter(modes::kRoomSnakeWay);
  auto* runner = first<TarquoSnakeWay>();
  ASSERT_NE(runner, nullptr);
  const double start = runner->y;
  key(platform::vk::up);
  EXPECT_TRUE(runner->jumping);
  EXPECT_EQ(runner->sprite_index, platform::spriteIndex("Sprite1916"));
  steps(5);
  const double rising = runner->vspeed();
  key(platform::vk::up);
  // The second press also runs one frame, in which gravity adds 1 to the vertical speed. A new
  // jump would have set the speed back to its upward start instead.
  EXPECT_EQ(runner->vspeed(), rising + 1) << "a second press in mid-jump does nothing";
  bool landed = false;
  for (int i = 0; i < 60 && !landed; ++i) {
    steps(1);
    landed = !runner->jumping;
  }
  ASSERT_TRUE(landed);
  EXPECT_EQ(runner->y, start);
  EXPECT_EQ(runner->vspeed(), 0);
  EXPECT_EQ(runner->gravity, 0);
  EXPECT_EQ(runner->sprite_index, platform::spriteIndex("Sprite1915"));
  // Speed and gravity must both be zero after landing; were either left over, the runner would
  // drift off its height during these ten frames.
  steps(10);
  EXPECT_EQ(runner->y, start);
}

TEST_F(PrototypeTest, ObstaclesScrollPastTheRunnerAndGoOnceOutsideTheRoom) {
  enter(modes::kRoomSnakeWay);
  auto* control = first<modes::MiniGameSnakeWayController>();
  steps(1);
  ASSERT_EQ(count<EnemySnakeWay>(), 1);
  auto* enemy = first<EnemySnakeWay>();
  EXPECT_EQ(enemy->y, 272);
  EXPECT_EQ(enemy->depth, -2);
  const double x = enemy->x;
  steps(10);
  EXPECT_EQ(enemy->x, x - 40);
  // The id is kept because the pointer must not be used once the obstacle is destroyed; looking
  // the id up gives null then.
  const int id = enemy->id();
  steps(300);
  EXPECT_EQ(engine().world().find(id), nullptr) << "gone once it left the room";
  int most = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    steps(1);
    most = std::max(most, count<EnemySnakeWay>());
  }
  EXPECT_LE(most, 4) << "obstacles do not pile up";
  EXPECT_EQ(first<TarquoSnakeWay>()->x, 120) << "nothing touches the runner";
  // step is 1 on the first frame and grows by one every 20 frames after it. With 3911 frames run,
  // that is 1 + 3910 / 20 = 196, rounded down.
  EXPECT_EQ(control->step, 1 + (1 + 10 + 300 + 3600 - 1) / 20);
}

}  // namespace

namespace {

TEST_F(PrototypeTest, TheRunnersBarAndMarkerCreepOnePixelEveryTwentyFrames) {
  enter(modes::kRoomSnakeWay);
  // Frame 41 is the first on which step is 3, by 1 + 40 / 20.
  steps(41);
  auto* control = first<modes::MiniGameSnakeWayController>();
  ASSERT_EQ(control->step, 3);
  // The checks inside the loop run only if a rectangle is found, so this flag keeps a missing bar
  // from passing unnoticed.
  bool bar = false;
  for (const auto& c : recorder->commands())
    if (c.kind == platform::DrawKind::Rectangle && c.layer == platform::Layer::Gui) {
      bar = true;
      EXPECT_EQ(c.x, 20);
      EXPECT_EQ(c.y, 25);
      EXPECT_EQ(c.x2, 500);
      EXPECT_EQ(c.y2, 30);
      EXPECT_FALSE(c.outline);
      EXPECT_EQ(c.colour, platform::drawGetColour()) << "in the current drawing colour";
    }
  EXPECT_TRUE(bar);
  const auto marker = spritesOf("spr_snake_head_indicator");
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].x, 33);
  EXPECT_EQ(marker[0].y, 30);
  EXPECT_EQ(marker[0].xscale, 2);
}

}  // namespace
