// The beam spawners the moves call, the sweeping and fake beams' own rules, the bloom finisher,
// and the win's clearing of every beam.
#include <cmath>
#include <vector>

#include "combat/beam_geometry.h"
#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/move_primitives.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "combat/special_energy.h"
#include "platform/curves.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kBeamLife = 85, kSweepLife = 40;

// What every beam of a caster shares: its anchor, owner, target, facing, rule and depth.
template <class Beam>
Beam* makeBeam(PlayerBase& caster, int sprite, double offset, int type, double angle) {
  auto* beam = caster.world().create<Beam>(caster.x, caster.y);
  // Overwrites the previous id, so rafagaKi names the caster's latest beam.
  caster.rafagaKi = beam->id();
  beam->sprite_index = sprite;
  beam->usuario = caster.id();
  beam->offsetPlayer = offset;
  beam->image_angle = angle;
  beam->objetivo = caster.enemigo;
  // Keeps just the sign of the caster's scale: a caster at -1.5 gives a beam at -1.
  beam->image_xscale = caster.image_xscale < 0 ? -1 : 1;
  beam->type = type;
  const PlayerBase* target = caster.enemy();
  // A larger depth lies further back, so the beam is drawn behind the target, or behind the caster
  // when there is no target.
  beam->depth = (target ? target->depth : caster.depth) + 1;
  beam->sprite_size_scalar = sizeForSprite(sprite);
  return beam;
}

// Differs from makeBeam in starting at a given point and setting the life alarm directly; the
// offset and x scale are left to the callers.
template <class Beam>
Beam* makeFake(PlayerBase& caster, int sprite, double px, double py, double angle, int life, int type,
               std::function<void()> end_script) {
  auto* beam = caster.world().create<Beam>(px, py);
  caster.rafagaKi = beam->id();
  beam->sprite_index = sprite;
  beam->alarm[obj_special_energy::kAlarmLife] = life;
  beam->usuario = caster.id();
  beam->image_angle = angle;
  beam->objetivo = caster.enemigo;
  beam->type = type;
  const PlayerBase* target = caster.enemy();
  // One less than the target's depth, so this beam is drawn in front of it, where makeBeam puts
  // its own behind.
  beam->depth = (target ? target->depth : caster.depth) - 1;
  beam->on_destruction_block = std::move(end_script);
  // Its width divisor from the sprite it now carries: at creation it had none.
  beam->sprite_size_scalar = sizeForSprite(sprite);
  return beam;
}

}  // namespace

obj_special_energy* dispararEnergiaEspecial(PlayerBase& caster, int sprite, double offset, int type,
                                            bool enter_and_save, std::optional<double> angle) {
  auto* beam = makeBeam<obj_special_energy>(caster, sprite, offset, type, angle.value_or(caster.image_angle));
  beam->setLifeTime(kBeamLife);
  beam->setSound("snd_buster_fire");
  // When this is false, the caster's state and its list of energies are left untouched, and both
  // are up to the calling move.
  if (enter_and_save) {
    caster.changeState(S::SPECIAL_LAUNCHING_ENERGY);
    caster.saveEnergy(beam->id());
  }
  return beam;
}

SpecialEnergyRotable* dispararEnergiaEspecialRotable(PlayerBase& caster, int sprite, double offset, double length,
                                                     int type) {
  auto* beam = makeBeam<SpecialEnergyRotable>(caster, sprite, offset, type, caster.image_angle);
  beam->large_energy = length;
  caster.state_special_energy.energy = beam->id();
  // onStep overwrites image_angle, so the starting angle is kept apart for the sweep to be
  // measured from.
  beam->original_image_angle = caster.image_angle;
  beam->setLifeTime(kSweepLife);
  caster.saveEnergy(beam->id());
  caster.changeState(S::SPECIAL_LAUNCHING_ENERGY);
  return beam;
}

// The beam takes the caster's whole x scale, not just its sign as in makeBeam. It is neither saved
// in the caster's energies nor tied to a change of state here.
void dispararFakeEnergy(PlayerBase& caster, int sprite, double offset, double angle, int life, int type,
                        std::function<void()> end_script) {
  auto* beam = makeFake<FakeSpecialEnergy>(caster, sprite, caster.x, caster.y, angle, life, type, std::move(end_script));
  beam->offsetPlayer = offset;
  beam->image_xscale = caster.image_xscale;
}

FakeSpecialEnergy* dispararFakeEnergyFromPoint(PlayerBase& caster, int sprite, double px, double py, double angle,
                                               int life, int type, std::function<void()> end_script, double xscale) {
  auto* beam = makeFake<FakeSpecialEnergy>(caster, sprite, px, py, angle, life, type, std::move(end_script));
  beam->image_xscale = xscale;
  return beam;
}

void SpecialEnergyRotable::onStep() {
  Super::onStep();
  // Adds up to 1 over kCycle steps and starts again from 0 once past it. The curve's value scales
  // the sweep, so a position of 0.5 turns the beam by half of kSweep from its starting angle.
  percent += 1.0 / kCycle;
  if (percent > 1) percent = 0;
  position = platform::curves().sample(0, "curva1", percent);
  image_angle = original_image_angle + kSweep * position;
}

void FakeSpecialEnergy::onImpact() {
  // Cleared at once, with the rearm alarm set even if the user is gone, so that contact on the
  // following steps does not hurt again straight away.
  haceDano = false;
  if (PlayerBase* u = user()) combat::hurtInCinematic(*u, damage, 0, 0, combat::HurtType::ENERGY);
  alarm[kAlarmRearm] = kFakeRearm;
}

void createBloomScpeialEffect(PlayerBase& caster, PlayerBase& target, double damage) {
  auto* bloom = caster.world().createDepth<SpecialEnergyBloomEffectManager>(caster.x, caster.y, caster.depth - 1);
  bloom->init(caster, target, damage);
}

// Starts the finisher and must follow creation, since no alarm runs until it has set alarm 0. That
// alarm later sets alarm 1, so the whole effect lasts two kPhase. The fighters are kept as ids
// because either may be gone by the time an alarm looks it up.
void SpecialEnergyBloomEffectManager::init(PlayerBase& c, PlayerBase& t, double n) {
  caster = c.id();
  target = t.id();
  damage = n;
  x = t.x;
  y = t.y;
  t.changeState(S::BLOOM_HIT);
  combat::fijarCamara(t.id(), 0, 1, true);
  t.faceToEnemy();
  createTemporalGFX(t.x, t.y, 50, "spr_gfx_shadow_line", t.image_xscale, t.image_angle, 0.3, t.depth);
  alarm[0] = kPhase;
}

void SpecialEnergyBloomEffectManager::onAlarm(int index) {
  // May be null. The target's animation, damage and particles are then skipped, but the camera
  // release, the sound and the end of the effect still happen.
  PlayerBase* t = world().get<PlayerBase>(target);
  if (index == 0) {
    combat::setZoom(0.2);
    black_screen = true;
    // Placed one depth in front of this object, because the black rectangle it draws over the room
    // would otherwise hide the bloom.
    if (t) createTemporalAnimation(t->x, t->y, "spr_gfx_bloom", 0.3, 0, 1, depth - 1);
    alarm[1] = kPhase;
  } else if (index == 1) {
    if (PlayerBase* c = world().get<PlayerBase>(caster)) c->changeStateToNormalRetarded(kPhase);
    black_screen = false;
    // Undoes the camera hold from init, so it stays outside the check on the target.
    combat::desfijarCamara();
    platform::engine().audio().play("snd_explosion", 10, false, 1);
    if (t) {
      quitarHp(*t, damage);
      const PlayerBase* c = world().get<PlayerBase>(caster);
      // Points from the caster to the target, so the blow drives the target away; with the caster
      // gone it falls back to 0.
      const double dir = c ? platform::point_direction(c->x, c->y, t->x, t->y) : 0;
      t->heridaGrave(20, dir, 60);
      if (auto* particles = particleSystem(world())) particles->createXplosionKi(t->x, t->y);
    }
    destroy();
  }
}

void SpecialEnergyBloomEffectManager::onDraw() {
  // The flag is set from alarm 0 to alarm 1, so the room is blacked out for the second phase
  // alone.
  if (!black_screen) return;
  const platform::Engine& e = platform::engine();
  platform::drawRectangleColour(0, 0, e.roomWidth(), e.roomHeight(), 0, 1, false);
}

void destroyAllBeams(platform::World& world) {
  std::vector<int> beams;
  // Ids are collected first so that no beam is destroyed while the world is walking its instances.
  // Looking each one up again skips a beam that an earlier destruction has already ended.
  world.each<obj_special_energy>([&](obj_special_energy& beam) { beams.push_back(beam.id()); });
  for (int id : beams)
    if (platform::Instance* beam = world.find(id)) beam->destroy();
}

}  // namespace combat
