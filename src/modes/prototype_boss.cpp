/*
 * Plays out a small fight in which the fighter and the boss meet through short-lived instances.
 * The controller fits the view to the room, creates both fighters and links the player to the
 * boss; from then on step and alarm callbacks drive everything. A punch tests its own point
 * against the boss's fixed body rectangle, and a shot tests for overlap with the player's type. A
 * hit gives a flash, a sound or an impact effect and leaves both hp fields as they were.
 */
#include "modes/prototype_boss.h"

#include <cmath>
#include <string>

#include "combat/effects.h"
#include "combat/move_primitives.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"
#include "shell/globals.h"

namespace modes {

namespace {

platform::Input& input() { return platform::engine().input(); }

// The room is drawn at half size: the prototype's coordinates fill a 960 x 540 room.
constexpr double kRoomWidth = 960, kRoomHeight = 540;

}  // namespace

void BossBattleControl1::onCreate() {
  shell::global().battle_type = 0;
  shell::global().variableDebugg = 0;
  platform::engine().view() = {.x = 0, .y = 0, .width = kRoomWidth, .height = kRoomHeight};
  player1 = createPlayer();
  auto* made = world().createDepth<BossMauvrekMorvash>(x, y, -2);
  boss = made->id();
  // The boss has no id until it is created, so the link is written afterwards. The player is
  // looked up by id, and a failed lookup skips the block.
  if (auto* player = world().get<Boss1Player>(player1)) {
    player->enemigo = boss;
    player->depth = -6;
  }
}

// A default view replaces the half-size one, which would otherwise stay set in the engine after
// this room.
void BossBattleControl1::onDestroy() { platform::engine().view() = {}; }

int BossBattleControl1::createPlayer() { return world().create<Boss1Player>(370, 290)->id(); }

// Positions such as x = 1672 lie beyond the 960-wide room, so this layer has its own, larger
// coordinates.
void BossBattleControl1::onDrawGui() {
  // A fixed mock-up of the battle HUD.
  platform::drawSpriteExt(platform::spriteIndex("spr_hud_charactersSelect"), 0, 815, 95, 5, 2, 0, platform::c_white,
                          1);
  platform::drawSpriteExt(platform::spriteIndex("spr_hud_hp"), 3, 815, 95, 5, 5, 0, platform::c_white, 1);
  platform::drawSpriteExt(platform::spriteIndex("spr_mauvrek_morvash_card"), 0, 1672, 45, 4, 4, 0, platform::c_white,
                          1);
  platform::drawText(15, 15, std::to_string(shell::global().variableDebugg));
}

void Boss1Player::onCreate() {
  sprite_index = platform::spriteIndex("spr_kpelloq_stand");
  image_speed = 0.2;
  image_xscale = -1;
}

void Boss1Player::onStep() {
  // A punch blocks movement and further punches until alarm 0 restores kFree, 8 frames later.
  if (state != kFree) return;
  // No bounds: the prototype lets the player walk off the room.
  if (input().keyHeld(platform::vk::right)) {
    x += movement_speed;
    sprite_index = platform::spriteIndex("spr_kpelloq_back");
  } else if (input().keyHeld(platform::vk::left)) {
    x -= movement_speed;
    sprite_index = platform::spriteIndex("spr_kpelloq_front");
  }
  // Tested apart from left and right, so a diagonal moves 4 on each axis, and the vertical sprite
  // wins because it is set last.
  if (input().keyHeld(platform::vk::up)) {
    y -= movement_speed;
    sprite_index = platform::spriteIndex("spr_kpelloq_jump");
  } else if (input().keyHeld(platform::vk::down)) {
    y += movement_speed;
    sprite_index = platform::spriteIndex("spr_kpelloq_fall");
  }
  if (input().keyPressed('Z')) {
    state = kPunching;
    // The punch hits by its own point, 8 to the right of the player: with the body spanning 63 to
    // 288, the player's x must be from 55 to 280.
    world().createDepth<PunchBoss>(x + 8, y, -1);
    sprite_index = platform::spriteIndex("spr_kpelloq_p1");
    image_index = 0;
    // The sprite has to be chosen before this call, which reads sprite_index.
    image_speed = combat::timeForanimationWithAlarm(sprite_index, kPunchFrames);
    alarm[0] = kPunchFrames;
  }
  if (!input().anyKeyHeld()) sprite_index = platform::spriteIndex("spr_kpelloq_stand");
}

void Boss1Player::onAlarm(int index) {
  if (index == 0) returnToNeutral();
}

void Boss1Player::returnToNeutral() {
  state = kFree;
  image_speed = 0.2;
  sprite_index = platform::spriteIndex("spr_kpelloq_stand");
}

bool BossMauvrekMorvash::insideBody(double px, double py) {
  return px >= kBodyLeft && px <= kBodyRight && py >= kBodyTop && py <= kBodyBottom;
}

void BossMauvrekMorvash::onCreate() {
  shell::global().variableDebugg = 0;
  alarm[2] = 20;
}

void BossMauvrekMorvash::onStep() {
  // Debug only: the wheel moves the counter the controller shows.
  if (input().wheelUp()) ++shell::global().variableDebugg;
  if (input().wheelDown()) --shell::global().variableDebugg;
}

void BossMauvrekMorvash::onAlarm(int index) {
  // Alarm 0 ends the red flash and alarm 1 the shot pose. Alarm 2 fires and sets itself again, so
  // the first shot comes after 20 frames and later ones 80 apart.
  switch (index) {
    case 0:
      color_body = platform::c_white;
      break;
    case 1:
      returnToNeutral();
      break;
    case 2:
      shootKi();
      alarm[2] = 80;
      break;
    default:
      break;
  }
}

void BossMauvrekMorvash::getHurt() {
  color_body = platform::c_red;
  // Another hit during the flash restarts the 4-frame count.
  alarm[0] = 4;
}

void BossMauvrekMorvash::shootKi() {
  const Boss1Player* player = world().first<Boss1Player>();
  auto* shot = world().createDepth<DamageObject>(kShotX, kShotY, -7);
  shot->sprite_index = platform::spriteIndex("spr_bigKi_red");
  // Without a target kind the shot's onStep returns at once and it could never hit.
  shot->target = &Boss1Player::staticKind();
  // Straight at where the player stands now; it does not follow.
  const double aim = player ? platform::point_direction(kShotX, kShotY, player->x, player->y) : 180;
  shot->image_angle = aim;
  shot->motionSet(aim, kShotSpeed);
  state = kShooting;
  alarm[1] = 20;
}

void BossMauvrekMorvash::onDraw() {
  platform::drawSpriteExt(platform::spriteIndex("spr_boss_1_body"), 0, 194, 273, 2, 2, 0, color_body, 1);
  int head_frame = 1;
  // A shot freezes the head at its last offset, and the bob resumes from the same phase. At 0.2 a
  // draw, one full swing of 3 pixels either way takes about 31 draws.
  if (state == kIdle) {
    fase += velocidad;
    y_head = amplitud * std::sin(fase);
    head_frame = 0;
  }
  platform::drawSpriteExt(platform::spriteIndex("spr_boss_1_head"), head_frame, 173, 253 + y_head, 2, 2, 0, color_body,
                          1);
}

void PunchBoss::onCreate() {
  roster::sound_play("snd_missHit");
  alarm[0] = 3;
}

void PunchBoss::onStep() {
  if (!BossMauvrekMorvash::insideBody(x, y)) return;
  roster::sound_play("snd_punch_hit");
  alarm[0] = -1;
  if (auto* boss = world().first<BossMauvrekMorvash>()) boss->getHurt();
  destroy();
}

void PunchBoss::onAlarm(int index) {
  if (index == 0) destroy();  // a miss
}

void DamageObject::onStep() {
  if (!target) return;
  if (!world().firstOverlapping(*this, *target)) return;
  // The effect takes this shot as its argument, so it is made before the shot is destroyed.
  combat::createGFXImpact(*this, *this, combat::ImpactKind::HEAVY);
  destroy();
}

}  // namespace modes
