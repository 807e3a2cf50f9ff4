/*
 * Runs ki attacks that hit by area: a growing circle, a delayed explosion, a widening band and an
 * instant radius test. Firing one of the three lasting zones puts the caster into a state tied to
 * it, and the zone's end hands the caster back through returnFrom(). The circle and the band test
 * as they step and wait on an alarm between hits, while the explosion tests once, when its alarm
 * fires. Zones look up caster and target by id when needed, so either may be gone by then.
 */
#include "combat/zones.h"

#include <algorithm>
#include <cmath>

#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;
namespace {

// Stops an extra growth step caused by rounding: ten steps of 0.1 add up to just under 1, which
// would otherwise count as still below a maximum of 1.
constexpr double kEps = 1e-9;

// A zone's target that a hit may reach: there, not knocked out, open to hits.
PlayerBase* hittable(platform::World& world, int id) {
  PlayerBase* t = world.get<PlayerBase>(id);
  return t && t->state != S::DEFEAT && t->vulnerable ? t : nullptr;
}

double towardEnemy(const PlayerBase& caster) {
  const PlayerBase* e = caster.enemy();
  return e ? platform::point_direction(caster.x, caster.y, e->x, e->y) : 0;
}

// A zone's end returns its caster to neutral only from the state that fired it: a caster hit
// out of it meanwhile keeps its hurt. A caster frozen in that state goes back to flight on resume.
void returnFrom(platform::World& world, int caster_id, int fired_state) {
  PlayerBase* caster = world.get<PlayerBase>(caster_id);
  if (!caster) return;
  if (caster->state == fired_state)
    caster->toNormalstate();
  else if (caster->is_paused && caster->_buffer_state == fired_state)
    caster->_buffer_state = S::VOLANDO;
}

}  // namespace

// Clamping the centre into the box gives the box's nearest point. For a box from x 100 to 120 and
// a centre at x 90, level with it, that point is 10 px away, so r = 10 just touches. A centre
// inside the box gives distance 0.
bool boxTouchesCircle(const platform::Instance& instance, double cx, double cy, double r) {
  const platform::BBox b = instance.bbox();
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) <= r * r;
}

// The circle.

KiExpandableArea* KiExpandableArea::initExpandableKi(PlayerBase& d, int sprite, int t, double n, double growth,
                                                     double start, double maximum) {
  delegate = d.id();
  sprite_index = sprite;
  target = t;
  damage = n;
  rate = growth;
  actual_radio = start;
  max_radio = maximum;
  alarm[kAlarmLife] = duration;
  d.changeState(S::EXPANDABLE_KI);
  active = true;
  // The radio fields set at the start are scale factors, but this one is in pixels: a sprite 64 px
  // wide gives 32, so a factor of 1.5 reaches 48 px.
  collision_radio = platform::spriteWidth(sprite) / 2.0;
  return this;
}

void KiExpandableArea::pause() {
  active = false;
  // Both alarms are saved and stopped, so the life and rearm waits resume with the frames they had
  // left.
  _alarm_buffer = {alarm[kAlarmLife], alarm[kAlarmRearm]};
  alarm[kAlarmLife] = alarm[kAlarmRearm] = -1;
}

void KiExpandableArea::despause() {
  active = true;
  // Needs an earlier pause(): the buffer starts at -1, and restoring that would leave the circle
  // without its end alarm.
  alarm[kAlarmLife] = _alarm_buffer[0];
  alarm[kAlarmRearm] = _alarm_buffer[1];
}

void KiExpandableArea::onStep() {
  // The factor shown and tested this frame; it grows from the second frame on, paused or not,
  // and the last step may pass the maximum.
  if (grown_once_ && factor() < max_radio - kEps) scale_offset += rate;
  grown_once_ = true;
  if (!active) return;
  PlayerBase* t = hittable(world(), target);
  if (!t || !boxTouchesCircle(*t, x, y, collision_radio * factor())) return;
  platform::Instance* caller = world().find(delegate);
  createGFXImpact(caller ? *caller : *this, *t, ImpactKind::LIGHT);
  t->heridaLeve(0, 0, kStun);
  quitarHp(*t, damage);
  combat::temblarCamara(5);
  // Growth goes on during this wait; only the hit test is held back, for 10 frames.
  active = false;
  alarm[kAlarmRearm] = kRearm;
}

void KiExpandableArea::onAlarm(int index) {
  if (index == kAlarmRearm) {
    active = true;
  } else if (index == kAlarmLife) {
    // The ghost takes the circle's place at its last size, since the circle is destroyed just
    // below.
    auto* ghost = createTemporalGFX(x, y, 10, sprite_index, factor(), image_angle, 0, depth);
    ghost->image_alpha = 0.8;
    ghost->dissapear = true;
    const int caster = delegate;
    destroy();
    returnFrom(world(), caster, S::EXPANDABLE_KI);
  }
}

void KiExpandableArea::onDraw() {
  const double f = factor();
  platform::drawSpriteExt(sprite_index, image_index, x, y, f, f, 0, 0xFFFFFF, 1);
}

KiExpandableArea* createExpandableKiArea(PlayerBase& caster, double x, double y, int sprite, double damage,
                                         double growth, double start, double maximum, double image_speed) {
  auto* area = caster.world().createDepth<KiExpandableArea>(x, y, caster.depth + 1);
  area->initExpandableKi(caster, sprite, caster.enemigo, damage, growth, start, maximum)->setImageSpeed(image_speed);
  caster.saveEnergy(area->id());
  return area;
}

KiExpandableArea* createExpandableKi(PlayerBase& caster, int sprite, double damage, double growth, double start,
                                     double maximum) {
  auto* area = caster.world().createDepth<KiExpandableArea>(caster.x, caster.y, caster.depth + 1);
  area->initExpandableKi(caster, sprite, caster.enemigo, damage, growth, start, maximum);
  // The list holds this area alone: what it held before is no longer paused or ended with it.
  caster.energy_list = {area->id()};
  return area;
}

KiExpandableArea* createUnlistedExpandableKi(PlayerBase& caster, int sprite, double damage, double growth,
                                             double start, double maximum) {
  auto* area = caster.world().createDepth<KiExpandableArea>(caster.x, caster.y, caster.depth + 1);
  return area->initExpandableKi(caster, sprite, caster.enemigo, damage, growth, start, maximum);
}

// The explosion.

void KiExplosionZone::createExplosion(uint32_t colour) {
  roster::sound_play("snd_basicbeam_charge");
  if (auto* particles = particleSystem(world()))
    for (double size : {6.0, 4.0, 2.0}) particles->createBurst(x + 15, y, colour, 30, size, 0.5, 1);
  // The hit is not tested until this alarm, which also lets the spawner set the ids after this
  // call.
  alarm[0] = kCharge;
}

void KiExplosionZone::pause() {
  _buffer_countdown = alarm[0];
  alarm[0] = -1;
}

void KiExplosionZone::despause() { alarm[0] = _buffer_countdown; }

void KiExplosionZone::onAlarm(int index) {
  if (index != 0) return;
  PlayerBase* t = hittable(world(), objetivo);
  PlayerBase* caster = world().get<PlayerBase>(usuario);
  // Tested once, against where the target is now, so a target that leaves the 50 px circle during
  // the charge is spared.
  if (active && t && boxTouchesCircle(*t, x, y, kRadius)) {
    platform::engine().audio().play("snd_explosion", 10, false, 1);
    quitarHp(*t, kDamage);
    if (caster) {
      aumentarTotalHitsSuccess(*caster, kDamage);
      t->heridaGrave(15, towardEnemy(*caster));
      if (PlayerBase* e = caster->enemy()) createGFXImpact(*caster, *e, ImpactKind::ENERGY);
    } else {
      t->heridaGrave(15, 0);
    }
    combat::temblarCamara(15);
  }
  // The blast shows whether or not it hit anyone.
  if (auto* particles = particleSystem(world())) particles->createXplosionKi(x, y);
  destroy();
}

void KiExplosionZone::onDestroy() {
  // Cleanup sits here so that a zone removed before its blast also stops the charge sound and
  // releases its caster.
  roster::sound_stop("snd_basicbeam_charge");
  returnFrom(world(), usuario, S::SPECIAL_LAUNCHING_DELAY_POWER);
}

void shootKiInZone(PlayerBase& caster, uint32_t colour) {
  PlayerBase* enemy = caster.enemy();
  // The point is taken once, so the zone does not follow the enemy; without an enemy it lies on
  // the caster.
  const double zx = enemy ? enemy->x : caster.x, zy = enemy ? enemy->y : caster.y;
  auto* zone = caster.world().createDepth<KiExplosionZone>(zx, zy, KiExplosionZone::kDepth);
  zone->createExplosion(colour);
  zone->usuario = caster.id();
  zone->objetivo = caster.enemigo;
  caster.changeState(S::SPECIAL_LAUNCHING_DELAY_POWER);
  caster.saveEnergy(zone->id());
}

// The band.

void KiSquareZone::initKiSquare(double center_x, double n, int t, double max_half_width, uint32_t colour) {
  center = center_x;
  damage = n;
  time = t;
  // A half width: 100 makes a band 200 px across.
  max_width = max_half_width;
  color_type = colour;
  state_index = 0;
  alarm[kAlarmPreview] = kPreview;
}

void KiSquareZone::onStep() {
  if (state_index != 1) return;
  // With a maximum of 100 the band widens for 100 steps and ends on the next one.
  if (actual_width < max_width) {
    actual_width += 1;
  } else {
    // The last frame may still hit.
    destroy();
    returnFrom(world(), delegate, S::SPECIAL_KI_SQUARE);
  }
  if (!active) return;
  PlayerBase* t = hittable(world(), target);
  // Only the target's x counts, not its box or height, and the edges are outside: centre 500 and
  // width 30 hit strictly between 470 and 530.
  if (!t || t->x <= center - actual_width || t->x >= center + actual_width) return;
  const PlayerBase* caster = world().get<PlayerBase>(delegate);
  t->heridaLeve(0, caster ? towardEnemy(*caster) : 0);
  quitarHp(*t, damage);
  platform::Instance* caller = world().find(delegate);
  createGFXImpact(caller ? *caller : *this, *t, ImpactKind::ENERGY);
  active = false;
  combat::temblarCamara(5);
  alarm[kAlarmRearm] = kRearm;
}

void KiSquareZone::onAlarm(int index) {
  if (index == kAlarmPreview) state_index = 1;
  if (index == kAlarmRearm) active = true;
}

void KiSquareZone::onDraw() {
  if (sprite_index < 0) return;
  const double h = platform::engine().roomHeight();
  // The preview already covers the full final width, before the band can hit.
  if (state_index == 0)
    platform::drawSpriteStretchedExt(sprite_index, image_index, center - max_width, 0, 2 * max_width, h, 0xFFFFFF,
                                     0.3);
  else
    platform::drawSpriteStretchedExt(sprite_index, image_index, center - actual_width, 0, 2 * actual_width, h,
                                     0xFFFFFF, image_alpha);
}

void createKiSquareZone(PlayerBase& caster, double center_x, int time, double max_half_width, double damage,
                        uint32_t colour, int sprite) {
  auto* band = caster.world().createDepth<KiSquareZone>(center_x, caster.y, caster.depth + 1);
  band->initKiSquare(center_x, damage, time, max_half_width, colour);
  band->delegate = caster.id();
  band->target = caster.enemigo;
  band->sprite_index = sprite;
  // The band is kept in this field rather than through saveEnergy(), which the listed zones use.
  caster.state_special_energy.energy = band->id();
  caster.changeState(S::SPECIAL_KI_SQUARE);
}

// The instant tests.

void generateExplosionInZone(PlayerBase& caster, double cx, double cy, double radius, double /*unused*/) {
  PlayerBase* e = caster.enemy();
  // Measures to the enemy's position, not its box; a distance equal to the radius still counts.
  if (!e || platform::point_distance(cx, cy, e->x, e->y) > radius) return;
  e->heridaGrave(18, towardEnemy(caster), 30);
  createGFXImpact(caster, *e, ImpactKind::HEAVY);
}

void generateImpulseExplosion(PlayerBase& caster, double radius, double unused) {
  generateExplosionInZone(caster, caster.x, caster.y, radius, unused);
}

}  // namespace combat
