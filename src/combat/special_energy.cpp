// The beam's frame: fades, growth, the hit along its band, its frame groups and its drawing.
#include "combat/special_energy.h"

#include <algorithm>
#include <cmath>

#include "combat/beam_geometry.h"
#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;

PlayerBase* obj_special_energy::user() const { return world().get<PlayerBase>(usuario); }
PlayerBase* obj_special_energy::target() const { return world().get<PlayerBase>(objetivo); }

void obj_special_energy::onCreate() {
  sprite_size_scalar = sizeForSprite(sprite_index);
  image_speed = 0;
  colisioner = world().createDepth<ObjCollisioner>(x, y, ObjCollisioner::kDepth)->id();
  auto* clash = world().createDepth<ObjCollisionerEnergy>(x, y, ObjCollisionerEnergy::kDepth);
  clash->delegate = id();
  clash_collisioner = clash->id();
  alarm[kAlarmFrames] = kFrameEvery;
}

void obj_special_energy::setSound(int sound) {
  sound_effect = sound;
  if (sound >= 0) roster::sound_play(sound);
}

void obj_special_energy::setSound(const std::string& sound) { setSound(platform::engine().audio().sound(sound)); }

double obj_special_energy::spriteWidthSigned() const {
  return platform::spriteWidth(sprite_index) * (image_xscale < 0 ? -1.0 : 1.0) * std::abs(image_xscale);
}

void obj_special_energy::computeEnds() {
  if (image_xscale >= 0) {
    xInicio = x + platform::lengthdir_x(offsetPlayer, image_angle);
    yInicio = y + platform::lengthdir_y(offsetPlayer, image_angle);
    xFin = xInicio + platform::lengthdir_x(kiSpeed, image_angle);
    yFin = yInicio + platform::lengthdir_y(kiSpeed, image_angle);
  } else {
    // A mirrored beam points against its angle and always starts 35 px out.
    xInicio = x - platform::lengthdir_x(kMirrorStart, image_angle);
    yInicio = y - platform::lengthdir_y(kMirrorStart, image_angle);
    xFin = xInicio - platform::lengthdir_x(kiSpeed, image_angle);
    yFin = yInicio - platform::lengthdir_y(kiSpeed, image_angle);
  }
}

void obj_special_energy::onStep() {
  const double fade = 1.0 / intro_frames;
  if (energy_state == 1 && alarm[kAlarmLife] >= 0 && alarm[kAlarmLife] <= outro_frames) {
    energy_state = 2;
    haceDano = false;
    active = false;
  }
  if (energy_state == 0) {
    draw_scale += fade;
    // Twelve twelfths may sum to a hair under 1.
    if (draw_scale >= 1 - 1e-9) {
      draw_scale = 1;
      energy_state = 1;
      haceDano = true;
    }
  } else if (energy_state == 2) {
    draw_scale -= 1.0 / outro_frames;
    if (draw_scale <= 1e-9) {
      draw_scale = 0;
      return;
    }
  }
  if (paused) return;
  if (energy_state != 2) setSpecialLong();
  // The band is taken from this frame's state, not from the last drawing: a paused or unseen
  // beam must not hit from where it was drawn before.
  computeEnds();
  if (active && haceDano) {
    PlayerBase* t = target();
    if (t && t->state != S::DEFEAT && t->vulnerable &&
        collision_line_width(xInicio, yInicio, xFin, yFin, spriteWidthSigned(), *t))
      onImpact();
  }
  if (platform::Instance* clash = world().find(clash_collisioner)) {
    const double lead = spriteWidthSigned() / sprite_size_scalar;
    clash->x = xFin + platform::lengthdir_x(lead, image_angle);
    clash->y = yFin + platform::lengthdir_y(lead, image_angle);
    clash->image_xscale = image_xscale;
    clash->image_angle = image_angle;
  }
}

int& obj_special_energy::lifeAlarm() {
  // A hit that knocks the target out pauses the firer and so this beam: the cut life waits
  // with the kept timers, or it would run out unseen and the firer's return with it.
  return paused ? _alarm_buffer[kAlarmLife] : alarm[kAlarmLife];
}

void obj_special_energy::cutLife(int frames) {
  int& life = lifeAlarm();
  if (life < 0 || life > frames) life = frames;
}

void obj_special_energy::onImpact() {
  haceDano = false;
  PlayerBase* t = target();
  if (!t) return;
  if (bloom_efect) {
    if (PlayerBase* u = user()) createBloomScpeialEffect(*u, *t, damage);
    lifeAlarm() = -1;
    return;
  }
  hitByType(*t);
}

void obj_special_energy::hitByType(PlayerBase& t) {
  PlayerBase* u = user();
  platform::Instance& caller = u ? static_cast<platform::Instance&>(*u) : *this;
  const double along = platform::point_direction(xInicio, yInicio, xFin, yFin);
  double dealt = 0;
  if (type == BeamType::SINGLE_FLASH) {
    t.heridaGrave(0, 0, 40);
    dealt = 50;
    quitarHp(t, dealt);
    createGFXImpact(caller, t, ImpactKind::FLASH);
    cutLife(kSingleLifeCap);
  } else if (type == BeamType::CONTINUOUS) {
    if (t.state == S::BLOCK && t.ki > 2) {
      t.ki = std::max(0.0, t.ki - 2);
      createGFXImpact(caller, t, ImpactKind::LIGHT);
      dealt = damage / 2;
    } else {
      createGFXImpact(caller, t, ImpactKind::ENERGY);
      t.heridaLeve(4, along);
      dealt = damage;
    }
    quitarHp(t, dealt);
    alarm[kAlarmRearm] = kRearm;
  } else {
    t.heridaGrave(20, along, 45);
    dealt = 50;
    quitarHp(t, dealt);
    platform::engine().audio().play("snd_explosion", 10, false, 1);
    if (auto* particles = particleSystem(world())) particles->createXplosionKi(t.x, t.y);
    cutLife(kSingleLifeCap);
  }
  if (u) aumentarHitCounter(*u, std::round(dealt));
  combat::temblarCamara(15);
}

void obj_special_energy::onClashPower() {
  if (PlayerBase* u = user()) u->activarChoqueEnergy();
}

void obj_special_energy::pause() {
  _alarm_buffer = {alarm[0], alarm[1], alarm[2]};
  _active_buffer = active;
  alarm[0] = alarm[1] = alarm[2] = -1;
  paused = true;
  active = false;
}

void obj_special_energy::despause() {
  // Only what a pause kept comes back: a beam never paused keeps its own timers.
  if (!paused) return;
  for (int i = 0; i < 3; ++i) alarm[i] = _alarm_buffer[i];
  active = _active_buffer;
  paused = false;
}

void obj_special_energy::stop() {
  alarm[kAlarmLife] = alarm[kAlarmRearm] = -1;
  paused = true;
  haceDano = false;
  // A frozen beam's collider stays where it was and must not start another clash.
  if (auto* clash = world().get<ObjCollisionerEnergy>(clash_collisioner)) clash->active = false;
}

int obj_special_energy::duplicate() {
  auto* copy = world().createDepth<obj_special_energy>(xstart, ystart, depth);
  copy->sprite_index = sprite_index;
  copy->usuario = usuario;
  copy->offsetPlayer = offsetPlayer;
  copy->image_angle = image_angle;
  copy->objetivo = objetivo;
  copy->image_xscale = image_xscale;
  copy->type = type;
  copy->sprite_size_scalar = sprite_size_scalar;
  copy->kiSpeed = kiSpeed;
  return copy->id();
}

void obj_special_energy::nextFrameGroups() {
  // The groups a sprite has: a second group of a piece exists when its frame in group 1 does.
  const int frames = platform::spriteFrames(sprite_index);
  max_sprite_start = frames > 3 ? 1 : 0;
  max_sprite_mid = frames > 4 ? 1 : 0;
  max_sprite_end = frames > 5 ? 1 : 0;
  auto next = [](int frame, int piece, int max_group) {
    const int group = frame / 3 + 1;
    return (group > max_group ? 0 : group) * 3 + piece;
  };
  actual_sprite_start = next(actual_sprite_start, 0, max_sprite_start);
  actual_sprite_mid = next(actual_sprite_mid, 1, max_sprite_mid);
  actual_sprite_end = next(actual_sprite_end, 2, max_sprite_end);
}

void obj_special_energy::onAlarm(int index) {
  switch (index) {
    case kAlarmLife: onLifeEnd(); break;
    case kAlarmRearm: haceDano = true; break;
    case kAlarmFrames:
      nextFrameGroups();
      alarm[kAlarmFrames] = kFrameEvery;
      break;
    default: break;
  }
}

void obj_special_energy::onLifeEnd() {
  volverALaNormalidad(world(), usuario);
  destroy();
}

void obj_special_energy::onDraw() {
  if (draw_scale <= 0 || sprite_index < 0) return;
  computeEnds();
  const double a = platform::point_direction(xInicio, yInicio, xFin, yFin);
  const double h = std::abs(spriteWidthSigned()) / sprite_size_scalar * draw_scale;
  const double nx = platform::lengthdir_x(h, a + 90), ny = platform::lengthdir_y(h, a + 90);
  const int n = static_cast<int>(std::floor(kiSpeed / kQuad));
  for (int i = 0; i <= n; ++i) {
    const double sx = xInicio + platform::lengthdir_x(kQuad * i, a), sy = yInicio + platform::lengthdir_y(kQuad * i, a);
    // Each quad overlaps the next by a pixel, so the body shows no seams between them.
    const double ex = sx + platform::lengthdir_x(kQuad + 1, a), ey = sy + platform::lengthdir_y(kQuad + 1, a);
    platform::drawSpritePos(sprite_index, actual_sprite_mid, sx + nx, sy + ny, ex + nx, ey + ny, ex - nx, ey - ny,
                            sx - nx, sy - ny, draw_scale);
  }
  platform::drawSpriteExt(sprite_index, actual_sprite_start, xInicio, yInicio, image_xscale, draw_scale, image_angle,
                          0xFFFFFF, draw_scale);
  platform::drawSpriteExt(sprite_index, actual_sprite_end, xFin, yFin, image_xscale, draw_scale, image_angle, 0xFFFFFF,
                          draw_scale);
}

void obj_special_energy::onDestroy() {
  // Every play of the beam's sound stops, another beam's too.
  if (sound_effect >= 0) platform::engine().audio().stop(sound_effect);
  if (on_destruction_block) {
    auto block = std::move(on_destruction_block);
    on_destruction_block = nullptr;
    block();
  }
  for (int part : {colisioner, clash_collisioner})
    if (platform::Instance* inst = world().find(part)) inst->destroy();
}

}  // namespace combat
