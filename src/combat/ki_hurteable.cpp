// The ground ki: hits while its target stays inside, at most once every 15 frames.
#include "combat/ki_hurteable.h"

#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "platform/world.h"
#include "roster/sound.h"

namespace combat {

void obj_ki_hurteable::onCreate() {
  depth = -1;
  alarm[kAlarmLife] = kLife;
}

void obj_ki_hurteable::onStep() {
  PlayerBase* t = world().get<PlayerBase>(objetivo);
  if (t && haceDano && world().overlaps(*this, *t)) {
    // Leaves before haceDano is spent, so the blast strikes on the first frame the target can be
    // hurt again. The widening below is skipped on such a frame too.
    if (!t->isHurteable()) return;
    haceDano = false;
    // Six hits at most fit into the 85 frames: the first at contact, then one every 15, with the
    // sixth 75 frames after the first.
    alarm[kAlarmRearm] = kRearm;
    const PlayerBase* user = world().get<PlayerBase>(usuario);
    t->heridaLeve(0, user ? user->directionForHit() : 0);
    roster::sound_play("snd_explosion");
    quitarHp(*t, kDamage);
    if (PlayerBase* foe = t->enemy()) aumentarHitCounter(*foe, kDamage);
    combat::temblarCamara(15);
    if (t->enPiso)
      if (obj_particle_sysyem* particles = particleSystem(world())) particles->createRocks(t->x, t->y + 25);
  }
  image_xscale += 0.01;
}

void obj_ki_hurteable::onAlarm(int index) {
  if (index == kAlarmRearm) {
    haceDano = true;
  } else if (index == kAlarmLife) {
    // The user is freed here when the time runs out, whether or not the blast ever hit; a hit
    // alone does not end the move.
    if (auto* user = world().get<PlayerBase>(usuario)) user->toNormalstate();
    destroy();
  }
}

obj_ki_hurteable* dispararKiEnZona(PlayerBase& user, int sprite, double x, double y) {
  auto* blast = user.world().create<obj_ki_hurteable>(x, y);
  blast->sprite_index = sprite;
  blast->usuario = user.id();
  blast->objetivo = user.enemigo;
  user.rafagaKi = blast->id();
  return blast;
}

}  // namespace combat
