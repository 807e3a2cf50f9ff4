// The punch clash: 150 frames of tapping against the computer's pushes, then the stronger side's
// blow.
#include "battle/clash_minigames.h"
#include "combat/camera_helpers.h"
#include "combat/effects.h"
#include "combat/mobile_device_drawer.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "roster/sound_manager.h"
#include "shell/globals.h"

namespace battle {

bool PowerClashManager::input_pressed(int key, int button) {
  const platform::Input& in = platform::engine().input();
  return in.keyPressed(key) || (in.padConnected(0) && in.padPressed(0, button));
}

int PowerClashManager::pushDelay(int dificult) {
  platform::Random& random = platform::engine().random();
  switch (dificult) {
    case 0: return random.integer(7, 15);
    case 1: return random.integer(5, 13);
    case 2: return random.integer(2, 4);
    default: return -1;
  }
}

void PowerClashManager::init(combat::PlayerBase& l, combat::PlayerBase& r) {
  combat::hideMobileDevice(world());
  combat::createAnimeLines(*this, kLength);
  leftPlayer = l.id();
  rightPlayer = r.id();
  alarm[kAlarmPush] = 1;
  alarm[kAlarmCue] = 1;
  alarm[kAlarmEnd] = kLength;
  combat::temblarCamara(kLength);
}

void PowerClashManager::onStep() {
  const platform::Input& in = platform::engine().input();
  // The pointer and the key are separate inputs: a press of each in one frame counts twice.
  if (in.mousePressed(platform::mb::left)) balance_power_actual += 1;
  if (input_pressed(kKeyZ, platform::gp::face3)) balance_power_actual += 1;
}

void PowerClashManager::onAlarm(int index) {
  switch (index) {
    case kAlarmPush:
      balance_power_actual -= 1;
      alarm[kAlarmPush] = pushDelay(shell::global().battle_data.dificult);
      break;
    case kAlarmCue: {
      combat::PlayerBase* voice = sound_index_play ? left() : right();
      if (voice)
        if (auto* sounds = world().get<roster::SoundManager>(voice->sound_manager)) sounds->playHitSound();
      sound_index_play = !sound_index_play;
      alarm[kAlarmCue] = kVoiceEvery;
      break;
    }
    case kAlarmEnd: {
      combat::desfijarCamara();
      combat::PlayerBase* l = left();
      combat::PlayerBase* r = right();
      if (l && r) {
        combat::PlayerBase& winner = leftWins() ? *l : *r;
        combat::PlayerBase& loser = leftWins() ? *r : *l;
        // The winner back first, then the loser, who takes the blow out of the clash.
        winner.toNormalstate();
        loser.toNormalstate();
        strike(winner, loser);
      } else {
        // A side gone mid-clash: whoever is left goes back to the fight.
        if (l) l->toNormalstate();
        if (r) r->toNormalstate();
      }
      combat::showMobileDevice(world());
      destroy();
      break;
    }
    default:
      break;
  }
}


void startPowerClash(combat::PlayerBase& starter, combat::PlayerBase& other) {
  auto* manager = starter.world().createDepth<PowerClashManager>(starter.x, starter.y,
                                                                         PowerClashManager::kDepth);
  manager->init(starter, other);
}

}  // namespace battle
