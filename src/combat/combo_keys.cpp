// The human's combo manager reads the punch, ki and teleport keys itself. The fighter's step runs
// first in a frame (it was created first), so a C press that starts a block leaves no teleport.
#include "combat/combo_manager.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/mathutil.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kKeyZ = 90, kKeyX = 88, kKeyC = 67;
constexpr double kTeleportReach = 60;

struct Keys {
  const platform::Input& in;
  bool pad = in.padConnected(0);
  bool pressed(int key, int button) const { return in.keyPressed(key) || (pad && in.padPressed(0, button)); }
  bool held(int key, int button) const { return in.keyHeld(key) || (pad && in.padHeld(0, button)); }
  bool released(int key, int button) const { return in.keyReleased(key) || (pad && in.padReleased(0, button)); }
};

}  // namespace

void ComboManager::readKeys() {
  PlayerBase* f = fighter();
  if (!f || !f->controlable || f->is_paused) return;
  const Keys keys{platform::engine().input()};
  const bool free = f->state == S::LIBRE || f->state == S::VOLANDO;

  if (keys.pressed(kKeyC, platform::gp::triggerl) && !combo_list.empty() && free)
    if (const PlayerBase* e = f->enemy(); e && platform::point_distance(f->x, f->y, e->x, e->y) < kTeleportReach)
      f->teleportALadoOpuesto();
  if (delay) return;
  if (!free || !f->canPunch || f->enCarga) return;

  if (keys.pressed(kKeyZ, platform::gp::face3)) punch_hold_time = 0;
  if (keys.held(kKeyZ, platform::gp::face3)) {
    ++punch_hold_time;
    if (punch_hold_time == hold_threshold)
      if (auto* flash = createExpandableForPlayer(*f)) charge_effect = flash->id();
  }
  if (keys.released(kKeyZ, platform::gp::face3)) {
    if (punch_hold_time >= hold_threshold) {
      if (platform::Instance* flash = world().find(charge_effect)) flash->destroy();
      charge_effect = platform::noone;
      add_combo_to_list(kChargedPunch);
    } else if (!f->modoVuelo && f->vspeed() != 0) {
      add_combo_to_list("J");
    } else {
      add_combo_to_list("P");
    }
    punch_hold_time = 0;
    return;
  }
  // The ki key is read here only, so one press is one "K".
  if (keys.pressed(kKeyX, platform::gp::face4)) add_combo_to_list("K");
}

void obj_comboMng_skelb73::onStep() {
  ComboManager::onStep();
  const platform::Input& in = platform::engine().input();
  if (actualCombo != 3 || !in.keyPressed(kKeyZ) || !in.keyPressed(platform::vk::down)) return;
  PlayerBase* f = fighter();
  if (!f) return;
  fisicaAlGolpear();
  actualCombo = 0;
  darGolpe(platform::spriteIndex("spr_skelb_combo5"), 2);
  alarm[kAlarmList] = 35;
  activarDelay(10);
}

}  // namespace combat
