// The big ki ball: its frame (grow-in, hit, angle, floor, homing), its impacts by type, its pause
// and its spawners.
#include "combat/ki_big.h"

#include <algorithm>
#include <cmath>

#include "combat/camera_helpers.h"
#include "combat/condition_player_manager.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/world.h"
#include "roster/sound.h"
#include "roster/sound_manager.h"
#include "shell/battle_helpers.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kExplosionPriority = 10;
constexpr int kImpactShake = 15;

// With unless_playing set, an explosion that is already sounding is left alone and no second one
// starts, so several balls landing close together make one sound. Without it a new one is
// requested every time.
void playExplosion(bool unless_playing = false) {
  platform::Audio& audio = platform::engine().audio();
  if (unless_playing && audio.isPlaying(audio.sound("snd_explosion"))) return;
  audio.play("snd_explosion", kExplosionPriority, false, 1);
}

void explosionParticles(platform::World& world, double x, double y, uint32_t colour) {
  if (obj_particle_sysyem* particles = particleSystem(world)) particles->createXplosionKi(x, y, colour);
}

// The signed turn from `from` to `to` in [-180, 180): the shorter way, clockwise when opposite.
double turnToward(double to, double from) {
  // Adding 540 shifts the difference by half a turn plus a full one, so the remainder minus 180
  // lands in [-180, 180). From 350 to 10: 10 - 350 + 540 = 200, less 180 gives +20, not -340. From
  // 180 to 0 the remainder is 0, which gives -180.
  double d = std::fmod(to - from + 540.0, 360.0);
  // fmod keeps the sign of its first argument, so this matters when the raw difference is below
  // -540, as with angles that were never wrapped.
  if (d < 0) d += 360.0;
  return d - 180.0;
}

}  // namespace

// The ball keeps ids, not pointers, and looks the fighter up on each call; callers must be ready
// for null.
PlayerBase* KiBig::target() const { return world().get<PlayerBase>(objetivo); }
PlayerBase* KiBig::caster() const { return world().get<PlayerBase>(usuario); }

void KiBig::onCreate() {
  depth = kDepth;
  image_speed = 0.2;
  // Scale 0 is the start of the grow-in, which stepSpawnGrowIn runs until expandPower or setScale
  // takes the size over.
  image_xscale = image_yscale = 0;
}

// Growth by expandPower and the spawn grow-in both write the scale each frame, so the grow-in has
// to be switched off here or it would overwrite `start`.
void KiBig::expandPower(double start, double maximum, double growth) {
  minRadius = start;
  maxRadius = maximum;
  expandSpeed = growth;
  image_xscale = image_yscale = start;
  expanding = true;
  spawnScaleActive = false;
}

void KiBig::moveToEnemy(double speed) {
  if (const PlayerBase* t = target()) motionSet(platform::point_direction(x, y, t->x, t->y), speed);
}

// Arms the ball, which is how a parked one becomes able to hit. The aim comes from the fighter's
// current enemy, not from the ball's own objetivo; with no enemy the ball keeps its old motion,
// yet is still armed and the state change still happens.
void KiBig::irAEnemigo(PlayerBase& fighter, double speed, bool enter_state) {
  active = true;
  if (PlayerBase* foe = fighter.enemy()) {
    motionSet(platform::point_direction(x, y, foe->x, foe->y), speed);
    if (foe->is_paused) foe->despause();
  }
  if (enter_state) fighter.changeState(S::SPECIAL_LAUNCHING_BIG_KI);
}

void KiBig::setProyectileType(double speed, double dir, double grav) {
  motionSet(dir, speed);
  gravity = grav;
  // This type is what makes stepFloorTest look for the ground; a ball of another type passes
  // through it.
  type = KiBigType::BALLISTIC;
}

void KiBig::rotate(double degrees_per_frame) {
  // From now on stepSpriteAngle spins the image by this amount each frame instead of pointing it
  // along the flight.
  rotation_animation = true;
  rotation_speed = degrees_per_frame;
}

// A static ball ends by whichever comes first, its life alarm or its last hit. With the defaults,
// 8 hits spaced 4 frames apart need about 28 frames after the first, well inside the life of 50.
void KiBig::setStaticKi(int life, int hits, int frames_between_hits) {
  type = KiBigType::STATIC;
  total_hits = hits;
  cadency = frames_between_hits;
  alarm[kAlarmLife] = life;
  image_speed = 0.5;
}

KiBig& KiBig::setDamage(double value) {
  damage = value;
  return *this;
}

KiBig& KiBig::setColor(uint32_t colour) {
  // Tints the ball alone. The explosion particles of a hit take custom_color, which has to be set
  // separately.
  image_blend = colour;
  return *this;
}

KiBig& KiBig::setHomingKi(double rate) {
  homing_ki = true;
  rotate_speed = rate;
  return *this;
}

void KiBig::setDirection(double angle) {
  image_angle = angle;
  Instance::setDirection(angle);
}

void KiBig::setScale(double scale) {
  image_xscale = image_yscale = scale;
  spawnScaleActive = false;
}

void KiBig::pause() {
  // The speed has to be read before setSpeed(0), as despause restores the flight from this buffer.
  _buffer_speed = speed();
  paused = true;
  setSpeed(0);
  active = false;
}

void KiBig::despause() {
  // A ball fired after its fighter was paused was never stopped: it keeps its flight, or it
  // would hang in the air and hold its fighter in the launching state for good.
  if (paused) setSpeed(_buffer_speed);
  paused = false;
  active = true;
}

int KiBig::duplicate() {
  auto* copy = world().createDepth<KiBig>(x, y, depth);
  copy->depth = depth;  // its create event set the ball's own
  copy->sprite_index = sprite_index;
  copy->usuario = usuario;
  copy->image_angle = image_angle;
  copy->objetivo = objetivo;
  copy->image_xscale = image_xscale;
  return copy->id();
}

void KiBig::addAdvantage(double /*amount*/) {
  // Moves the ball one pixel along its image angle, whatever amount is passed.
  x += platform::lengthdir_x(1, image_angle);
  y += platform::lengthdir_y(1, image_angle);
}

void KiBig::stepSpawnGrowIn() {
  if (!spawnScaleActive) return;
  ++spawnScaleTimer;
  // The cast keeps the division fractional: frame 3 of 10 gives scale 0.3, and frame 10 gives 1
  // and ends the grow-in.
  image_xscale = image_yscale = std::clamp(spawnScaleTimer / static_cast<double>(spawnScaleFrames), 0.0, 1.0);
  if (spawnScaleTimer >= spawnScaleFrames) spawnScaleActive = false;
}

void KiBig::stepExpansion() {
  // The limit is checked before the step is added, so the final size can pass maxRadius by less
  // than one step: from 0.5 with steps of 0.3 and a maximum of 1, the scale goes 0.8, 1.1 and
  // stops. With start equal to the maximum it never grows.
  if (expanding && image_xscale < maxRadius) {
    image_xscale += expandSpeed;
    image_yscale += expandSpeed;
  }
}

bool KiBig::stepHitTest() {
  PlayerBase* t = target();
  // An inactive ball, whether parked, paused or waiting to rearm, is turned away here before any
  // overlap is tested, and so is a defeated or invulnerable target.
  if (!active || !t || t->state == S::DEFEAT || !shouldDoDamage() || !t->vulnerable) return false;
  if (!world().overlaps(*this, *t)) return false;
  if (type == KiBigType::STATIC) {
    impactStatic(*t);
    // A static ball reports no hit, so onStep carries on with its frame.
    return false;
  }
  impactStraight(*t);
  return true;
}

// Order matters: destroy can run onDestroy, which sends the caster back to its normal state,
// before the target's reaction and damage are applied. The later lines still read this ball's
// fields, so they rely on the object outliving the destroy call.
void KiBig::impactStraight(PlayerBase& t) {
  // The ball may end here and return its caster to neutral; the hit still lands in full.
  if (destroy_on_impact) destroy();
  if (PlayerBase* c = caster()) aumentarTotalHitsSuccess(*c, damage);
  effectOnImpact(t);
  quitarHp(t, damage);
  if (state_to_apply != 0)
    if (auto* conditions = world().get<ConditionPlayerManager>(t.condition_manager))
      conditions->startCondition(state_to_apply);
}

// One hit of a static ball: it spends a hit, goes inactive and sets the alarm that arms it again,
// so a target standing inside is struck once per cadency rather than every frame.
void KiBig::impactStatic(PlayerBase& t) {
  --total_hits;
  if (PlayerBase* foe = t.enemy()) createGFXImpact(*foe, t, ImpactKind::ENERGY);
  t.heridaLeve(0, 0);
  active = false;
  // cadency is -1 until setStaticKi runs; the lower bound of 1 makes sure the rearm alarm is a
  // real countdown.
  alarm[kAlarmRearm] = std::max(1, cadency);
  combat::temblarCamara(kImpactShake);
  if (total_hits <= 0) destroy();
  quitarHp(t, damage);
  if (PlayerBase* c = caster()) aumentarTotalHitsSuccess(*c, damage);
}

void KiBig::effectOnImpact(PlayerBase& t) {
  if (auto* voices = world().get<roster::SoundManager>(t.sound_manager)) voices->playDefeatSound();
  combat::temblarCamara(kImpactShake);
  // Pushes the target away from the ball: +1 when it stands to the right, -1 to the left. At
  // exactly the same x the sign is 0 and the hit has no sideways push.
  const double s = platform::sign(t.x - x);
  switch (powerImpact) {
    case KiImpact::SWORD:
      t.heridaLeve(5 * s, 0);
      roster::sound_play("snd_sword_hit");
      createTemporalAnimation(x, y, "spr_gfx_hit", 0.2, 0, 1, depth);
      break;
    case KiImpact::LIGHT:
      t.heridaLeve(5 * s, 0, 25);
      playExplosion(true);
      explosionParticles(world(), x, y, custom_color);
      break;
    case KiImpact::HEAVY:
      t.heridaGrave(18 * s, -10);
      playExplosion();
      // HEAVY puts the explosion halfway between ball and target: a ball at x 100 and a target at
      // 140 give 120. The default case has the same reaction but explodes at the ball.
      explosionParticles(world(), (x + t.x) / 2, (y + t.y) / 2, custom_color);
      break;
    default:
      t.heridaGrave(18 * s, -10);
      playExplosion();
      explosionParticles(world(), x, y, custom_color);
      break;
  }
}

void KiBig::stepSpriteAngle() {
  if (rotation_animation)
    image_angle += rotation_speed;
  else
    image_angle = direction();
}

bool KiBig::stepFloorTest() {
  if (type != KiBigType::BALLISTIC) return false;
  // The mask placed with its origin at the ball's x and the bottom of its box.
  const platform::BBox box = bbox();
  // The box is lowered by the distance from the origin to its own bottom. With y at 100 and the
  // bottom at 120, the area tested ends at 140, so the ball bursts before its drawn edge reaches
  // the solid.
  const double dy = box.bottom - y;
  if (!world().collisionRectangle(box.left, box.top + dy, box.right, box.bottom + dy, obj_solid::staticKind(), this))
    return false;
  explosionParticles(world(), x, y, 0xFFFFFF);
  playExplosion(true);
  destroy();
  return true;
}

void KiBig::stepHoming() {
  const PlayerBase* t = target();
  if (!homing_ki || !t) return;
  const double want = platform::point_direction(x, y, t->x, t->y);
  const double d = turnToward(want, direction());
  // Within the last degree the ball snaps to the exact bearing, which stops it swinging from side
  // to side around the target. Flying at 350 with the target at 10, it turns to 351 this frame.
  const double next = std::abs(d) < kHomingTurn ? want : direction() + (d > 0 ? kHomingTurn : -kHomingTurn);
  motionSet(next, speed());
}

// Growth comes first so the hit test uses this frame's size. A straight or ballistic hit, or a
// landing, ends the frame early, so a ball that just ended neither turns nor lands as well. Homing
// is last, so the image angle set before it shows the heading from before this frame's turn.
void KiBig::onStep() {
  stepExpansion();
  stepSpawnGrowIn();
  if (stepHitTest()) return;
  stepSpriteAngle();
  if (stepFloorTest()) return;
  stepHoming();
}

void KiBig::onAlarm(int index) {
  if (index == kAlarmLife) {
    destroy();
  } else if (index == kAlarmRearm) {
    active = true;
  }
}

// Hit, floor, life alarm and leaving the room all end in destroy, so this one place frees the
// caster however the ball ends. Volley balls must have the flag off, or each would pull the caster
// out of its current move.
void KiBig::onDestroy() {
  if (on_destroy_back_normal) volverALaNormalidad(world(), usuario);
}

void KiBig::onDraw() {
  shell::dibujarShadow(*this);
  drawSelf();
}

void KiBigMultiHits::init(int hits, double value) {
  total_hits = hits;
  damage = value;
  destroy_on_impact = false;
}

void KiBigMultiHits::onAlarm(int index) {
  KiBig::onAlarm(index);
  if (index == kAlarmRearm) --total_hits;
}

// Spawners.

KiBig* dispararKiSpecial(PlayerBase& caster, int sprite, double speed, bool back_to_normal, int power_impact,
                         bool enter_state, double offset) {
  platform::World& world = caster.world();
  // image_xscale carries the facing: with offset 16 and angle 0, a caster facing left at scale -1
  // fires from 16 pixels to its left.
  const double mx = caster.x + platform::lengthdir_x(offset * caster.image_xscale, caster.image_angle);
  const double my = caster.y + platform::lengthdir_y(offset * caster.image_xscale, caster.image_angle);
  auto* ball = world.createDepth<KiBig>(mx, my, KiBig::kDepth);
  caster.poder = ball->id();
  ball->sprite_index = sprite;
  ball->usuario = caster.id();
  ball->objetivo = caster.enemigo;
  ball->on_destroy_back_normal = back_to_normal;
  ball->powerImpact = power_impact;
  ball->original_direction = caster.directionForHit();
  // A flying caster fires along its line to the enemy; a grounded one fires level, with the sign
  // of image_xscale choosing the side, so speed 15 at scale -1 becomes -15.
  if (caster.modoVuelo) {
    ball->setDirection(ball->original_direction);
    ball->setSpeed(speed);
  } else {
    ball->setHspeed(speed * caster.image_xscale);
    ball->image_angle = caster.image_xscale < 0 ? 180 : 0;
  }
  // Entering the launch state may empty the list (leaving 13, 14 or 49) before the ball joins it.
  if (enter_state) caster.changeState(S::SPECIAL_LAUNCHING_BIG_KI);
  caster.saveEnergy(ball->id());
  createRingParticle(mx, my, caster.image_angle, 20);
  platform::Audio& audio = platform::engine().audio();
  if (!audio.isPlaying(audio.sound("sfx_ki_big_launch"))) roster::sound_play("sfx_ki_big_launch");
  return ball;
}

KiBig* crearKiGrande(PlayerBase& caster, int sprite, double start, double maximum, bool launch, double x_offset,
                     double y_offset) {
  platform::engine().log().write('x' + std::to_string(x_offset));
  auto* ball = caster.world().createDepth<KiBig>(caster.x + x_offset * caster.image_xscale, caster.y + y_offset,
                                                 KiBig::kDepth);
  caster.poder = ball->id();
  ball->sprite_index = sprite;
  ball->usuario = caster.id();
  ball->objetivo = caster.enemigo;
  // Growth is 0.01 a frame, so a ball going from 0.5 to 1 needs about 50 frames. It keeps growing
  // while parked or in flight, since stepExpansion does not look at `active`.
  ball->expandPower(start, maximum, 0.01);
  if (launch) {
    ball->irAEnemigo(caster, 15);
  } else {
    ball->active = false;
  }
  caster.state_special_ki.ki = ball->id();
  return ball;
}

namespace {

KiBig* parkedBall(PlayerBase& caster, int sprite, double x, double y, double image_speed) {
  auto* ball = caster.world().createDepth<KiBig>(x, y, KiBig::kDepth);
  ball->sprite_index = sprite;
  ball->image_speed = image_speed;
  ball->usuario = caster.id();
  ball->objetivo = caster.enemigo;
  // Inactive means only that stepHitTest skips the ball; it still animates and grows until
  // irAEnemigo arms it.
  ball->active = false;
  return ball;
}

}  // namespace

KiBig* createStaticKi(PlayerBase& caster, int sprite, double x, double y, double image_speed, double scale,
                      bool back_to_normal) {
  KiBig* ball = parkedBall(caster, sprite, x, y, image_speed);
  ball->expandPower(0.2, 1, 0.1);
  ball->powerImpact = KiImpact::HEAVY;
  // Must follow expandPower, which has just set the scale to 0.2. Growth stays on, so a scale
  // below 1 still rises by 0.1 a frame, while the default 1 is already at the maximum.
  ball->image_xscale = ball->image_yscale = scale;
  ball->on_destroy_back_normal = back_to_normal;
  caster.saveEnergy(ball->id());
  caster.state_special_ki.ki = ball->id();
  return ball;
}

KiBig* createInactiveBigKi(PlayerBase& caster, int sprite, double x, double y, double image_speed, double scale,
                           int power_impact) {
  KiBig* ball = parkedBall(caster, sprite, x, y, image_speed);
  // The default 7 is none of the KiImpact values, so such a ball takes the default case of
  // effectOnImpact.
  ball->powerImpact = power_impact;
  ball->image_xscale = ball->image_yscale = scale;
  caster.state_special_ki.ki = ball->id();
  return ball;
}

KiBigMultiHits* createBigKiMultiHits(PlayerBase& caster, int sprite, double x, double y, int hits, double damage,
                                     double speed, double direction) {
  auto* ball = caster.world().createDepth<KiBigMultiHits>(x, y, caster.depth - 1);
  // onCreate has already replaced the depth passed to createDepth with kDepth, so it is set again
  // to draw relative to the caster.
  ball->depth = caster.depth - 1;
  ball->sprite_index = sprite;
  // The base version sets the motion alone; stepSpriteAngle then derives the image angle from it.
  // The owner and target ids stay noone here, so the caller has to fill them in before the ball
  // can hit.
  ball->Instance::setDirection(direction);
  ball->setSpeed(speed);
  ball->init(hits, damage);
  return ball;
}

}  // namespace combat
