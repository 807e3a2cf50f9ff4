#pragma once
// The held-key volley: while the ki key is held its fighter fires a big ki ball every `_cadency`
// frames, `_max_quantity` + 1 times, standing in REPEAT_ENERGY; leaving that state ends it.
#include <string>

#include "platform/instance.h"

namespace combat {

class PlayerBase;

class RepeatEnergyManager : public platform::Instance {
  GAME_OBJECT(RepeatEnergyManager, platform::Instance)
 public:
  static constexpr int kKeyX = 88;
  static constexpr double kBallSpeed = 17, kBallOffset = 20;
  static constexpr int kAlarmRearm = 0, kAlarmEnd = 1;

  int _delegate = platform::noone;
  int _sprite_power = -1;
  int _max_quantity = 0;
  int _cadency = 1;
  double _damage = 0;          // kept, not applied: each ball has the big ball's own damage
  std::string _sound_on_shoot;  // kept, not applied: each ball plays its own launch sound
  int actual_index = 0;
  bool active = false;

  void initWithData(PlayerBase& fighter, int sprite, int max_quantity, int cadency, double damage,
                    const std::string& sound);
  // Whether the volley's key counts as held this frame: X on the keyboard for the human's
  // fighter; a computer fighter holds it itself, on its own cadence.
  bool keyHeld() const;

  void onStep() override;
  void onAlarm(int index) override;
};

// Ends the fighter's volley managers (its leaving REPEAT_ENERGY).
void destroyRepeatEnergyManagers(PlayerBase& fighter);

}  // namespace combat
