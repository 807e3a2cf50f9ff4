// The cinematic beam's hit, its ends and its starter with the starter's debug line.
#include "combat/special_energy_cinematic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "combat/beam_geometry.h"
#include "combat/player_base.h"
#include "platform/engine.h"

namespace combat {
namespace S = FighterState;
namespace {

// Whole values without decimals, others with two, as the game's debug lines print numbers.
std::string num(double v) {
  char buf[48];
  if (v == std::floor(v) && std::abs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

bool SpecialEnergyCinematic::casterWaiting() const {
  const PlayerBase* c = user();
  return c && (c->state == S::TRIGGER_KI_WAIT || (c->is_paused && c->_buffer_state == S::TRIGGER_KI_WAIT));
}

void SpecialEnergyCinematic::onStep() {
  // A hit on the caster (or anything else) that took it out of the wait cancelled the move.
  if (!casterWaiting()) {
    destroy();
    return;
  }
  Super::onStep();
}

void SpecialEnergyCinematic::onImpact() {
  PlayerBase* c = user();
  PlayerBase* t = target();
  if (!c || !t || t->state == S::DEFEAT || !casterWaiting()) return;
  c->changeState(S::TRIGGER_KI_SUCCESS);
  t->changeState(S::DEFENDING_CINEMATIC);
  active = false;
  haceDano = false;
  destroy();
  c->resolverTriggerKi();
}

void SpecialEnergyCinematic::onLifeEnd() {
  // Unanswered: the move ends here, for a caster still waiting on it.
  if (casterWaiting()) volverALaNormalidad(world(), usuario);
  destroy();
}

SpecialEnergyCinematic* generateEnergyCinematic(PlayerBase& caster, int sprite, double offset, int timeline, int life,
                                                int sound, std::optional<double> angle) {
  caster.timeline_running = false;
  caster.changeState(S::TRIGGER_KI_WAIT);
  auto* beam = caster.world().create<SpecialEnergyCinematic>(caster.x, caster.y);
  beam->sprite_index = sprite;
  beam->sprite_size_scalar = sizeForSprite(sprite);
  beam->usuario = caster.id();
  beam->objetivo = caster.enemigo;
  beam->image_xscale = caster.image_xscale < 0 ? -1 : 1;
  beam->image_angle = angle.value_or(caster.image_angle);
  beam->offsetPlayer = offset;
  const PlayerBase* target = caster.enemy();
  beam->depth = (target ? target->depth : caster.depth) + 1;
  beam->timeline_cinematic = timeline;
  if (sound >= 0) beam->setSound(sound);
  beam->setLifeTime(life);
  caster.saveEnergy(beam->id());
  platform::engine().log().write(
      "[generateEnergyCinematic] caster x=" + num(caster.x) + " y=" + num(caster.y) +
      " image_angle=" + num(caster.image_angle) + " image_xscale=" + num(caster.image_xscale) +
      " | energy id=" + std::to_string(beam->id()) + " x=" + num(beam->x) + " y=" + num(beam->y) +
      " sprite=" + std::to_string(beam->sprite_index) + " image_angle=" + num(beam->image_angle) +
      " image_xscale=" + num(beam->image_xscale) + " offsetPlayer=" + num(beam->offsetPlayer) +
      " depth=" + std::to_string(beam->depth) + " visible=" + (beam->visible ? "1" : "0"));
  return beam;
}

}  // namespace combat
