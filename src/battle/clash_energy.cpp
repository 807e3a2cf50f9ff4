// The beam clash: 200 frames of pointer taps against the computer's pushes, each moving the two
// stopped energies; the camera cycles over the fighters, then the stronger side's blow and a blast.
#include <cmath>

#include "battle/clash_minigames.h"
#include "combat/camera_helpers.h"
#include "combat/energy_base.h"
#include "combat/mobile_device_drawer.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"

namespace battle {
namespace {

// An energy that has already gone is skipped, so a push still counts on the balance when one beam
// is missing.
void advance(platform::World& world, int energy, double amount) {
  if (auto* e = world.get<combat::EnergyBase>(energy)) e->addAdvantage(amount);
}

}  // namespace

void EnergyClashManager::init(combat::PlayerBase& l, combat::PlayerBase& r, int left_energy, int right_energy) {
  leftPlayer = l.id();
  rightPlayer = r.id();
  leftEnergy = left_energy;
  rightEnergy = right_energy;
  combat::hideMobileDevice(world());
  // The first push and the first camera cut come almost at once; their alarms are then set again
  // each time they fire, while the end alarm is set only here.
  alarm[kAlarmPush] = 1;
  alarm[kAlarmCue] = 1;
  alarm[kAlarmEnd] = kLength;
  combat::temblarCamara(kLength);
  // Half the gap between the fighters spread over 50 pushes: fighters 1000 apart give 10 a push.
  // It is measured once, at the start.
  value_to_discount = platform::point_distance(l.x, l.y, r.x, r.y) / 2 / 50;
  roster::sound_play("snd_spark_energy");
}

// Positive favours the left fighter, negative the right. The energies get opposite amounts: at 10
// a push, a tap gives the left one +10 and the right one -10.
void EnergyClashManager::push(double toward_left) {
  balance_power_actual += toward_left;
  advance(world(), leftEnergy, toward_left * value_to_discount);
  advance(world(), rightEnergy, -toward_left * value_to_discount);
}

void EnergyClashManager::onStep() {
  // Only the pointer counts here, keys and pads do not.
  if (platform::engine().input().mousePressed(platform::mb::left)) push(1);
}

void EnergyClashManager::stepCamera() {
  combat::PlayerBase* l = left();
  combat::PlayerBase* r = right();
  if (l && r) {
    switch (actual_step_camera) {
      case 0: combat::fijarCamara(l->id(), kCameraEvery, 0.3, true); break;
      case 1: combat::fijarCamara(r->id(), kCameraEvery, 0.3, true); break;
      // The third shot is centred on the midpoint: fighters at x 400 and 800 put it at 600.
      default: combat::fijarPosition(std::abs(l->x + r->x) / 2, std::abs(l->y + r->y) / 2, -1, 0.9, true); break;
    }
  }
  // The step moves on and the alarm is set again even when a fighter is missing, so the cycle
  // keeps running until the end alarm.
  actual_step_camera = (actual_step_camera + 1) % 3;
  alarm[kAlarmCue] = kCameraEvery;
}

void EnergyClashManager::finish() {
  combat::PlayerBase* l = left();
  combat::PlayerBase* r = right();
  auto* particles = combat::particleSystem(world());
  if (l && r) {
    combat::PlayerBase& winner = leftWins() ? *l : *r;
    combat::PlayerBase& loser = leftWins() ? *r : *l;
    // The winner leaves the clash state before it strikes.
    winner.toNormalstate();
    strike(winner, loser);
    if (particles) particles->createXplosionKi(loser.x, loser.y);
  } else {
    // A side gone mid-clash: whoever is left goes back to the fight.
    if (l) l->toNormalstate();
    if (r) r->toNormalstate();
  }
  platform::engine().audio().play("snd_explosion", 10, false, 1);
  combat::showMobileDevice(world());
  roster::sound_stop("snd_spark_energy");
  // The energies are looked up by id because either may have ended before the clash did.
  for (int energy : {leftEnergy, rightEnergy})
    if (platform::Instance* e = world().find(energy)) e->destroy();
  combat::desfijarCamara();
  destroy();
}

void EnergyClashManager::onAlarm(int index) {
  switch (index) {
    case kAlarmPush:
      push(-1);
      // The computer's pace here does not depend on the difficulty, unlike in the punch clash.
      alarm[kAlarmPush] = platform::engine().random().integer(5, 14);
      break;
    case kAlarmCue: stepCamera(); break;
    case kAlarmEnd: finish(); break;
    default: break;
  }
}


// The starter takes the left side, the one that taps help, so the human's fighter must come first,
// with its own energy in the matching place.
void startEnergyClash(combat::PlayerBase& starter, combat::PlayerBase& other, int starter_energy, int other_energy) {
  auto* manager = starter.world().createDepth<EnergyClashManager>(starter.x, starter.y,
                                                                          EnergyClashManager::kDepth);
  manager->init(starter, other, starter_energy, other_energy);
}

}  // namespace battle
