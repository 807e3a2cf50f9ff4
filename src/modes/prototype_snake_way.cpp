/*
 * Runs the endless runner from two repeating alarms and a jump. The controller's alarms spawn
 * obstacles and advance the marker, while the fighter handles its own jump and landing; the shown
 * code has no collision between them.
 */
#include "modes/prototype_snake_way.h"

#include "platform/draw.h"
#include "platform/engine.h"

namespace modes {

namespace {
constexpr double kRoomWidth = 960, kRoomHeight = 540;  // drawn at twice its size
}  // namespace

void MiniGameSnakeWayController::onCreate() {
  platform::engine().view() = {.x = 0, .y = 0, .width = kRoomWidth, .height = kRoomHeight};
  alarm[0] = 1;
  alarm[1] = 1;
  step = 0;
}

void MiniGameSnakeWayController::onDestroy() { platform::engine().view() = {}; }

void MiniGameSnakeWayController::onAlarm(int index) {
  if (index == 0) {
    createDevilEnemy();
    // An obstacle moving 4 a step needs 115 steps from x = 580 to the fighter at 120, so a wait of
    // 80 puts two on the way together.
    alarm[0] = platform::engine().random().choose({80, 120, 150, 270, 300});
  } else if (index == 1) {
    ++step;
    alarm[1] = 20;
  }
}

int MiniGameSnakeWayController::createDevilEnemy() {
  auto* enemy = world().createDepth<EnemySnakeWay>(kEnemyX, kEnemyY, -2);
  enemy->sprite_index = platform::spriteIndex("spr_devil_spc1");
  return enemy->id();
}

void MiniGameSnakeWayController::onDrawGui() {
  platform::drawRectangle(20, 25, 500, 30, false);
  platform::drawSpriteExt(platform::spriteIndex("spr_snake_head_indicator"), 0, 30 + step, 30, 2, 2, 0,
                          platform::c_white, 1);
}

void TarquoSnakeWay::onCreate() {
  sprite_index = platform::spriteIndex("Sprite1915");
  image_speed = 0.4;
}

void TarquoSnakeWay::onStep() {
  if (platform::engine().input().keyPressed(platform::vk::up) && !jumping) {
    jumping = true;
    setVspeed(kJumpSpeed);
    gravity = kJumpGravity;
    sprite_index = platform::spriteIndex("Sprite1916");
  }
  // The starting y is the ground. Gravity takes speed from -15 to 0 in about 15 steps and brings
  // the fighter down after about 30; snapping y back stops each landing from ending lower.
  if (jumping && vspeed() > 0 && y > ystart) {
    jumping = false;
    setVspeed(0);
    gravity = 0;
    y = ystart;
    sprite_index = platform::spriteIndex("Sprite1915");
  }
}

}  // namespace modes
