#pragma once
// The two clash minigames: a tug-of-war on one balance that the human pushes up by tapping and
// the computer pushes down on a timer. When the time is up the side holding the balance strikes
// the other. The punch clash starts from timeline 95, the energy clash when two beams meet; each
// manager ends itself with its end alarm.
#include "platform/instance.h"

namespace combat {
class PlayerBase;
}

namespace battle {

class ClashManagerBase : public platform::Instance {
  GAME_OBJECT(ClashManagerBase, platform::Instance)
 public:
  static constexpr int kAlarmPush = 0, kAlarmEnd = 1, kAlarmCue = 2;
  static constexpr double kStrikeDamage = 50, kStrikeImpulse = 18;
  static constexpr int kStrikeReturn = 25;
  // The bar, in GUI pixels.
  static constexpr double kBarLeft = 600, kBarTop = 980, kBarRight = 1450, kBarBottom = 1030;

  double balance_power_actual = 50;  // + 1 a player input, - 1 a push; never clamped
  double total_power = 100;
  int leftPlayer = platform::noone;   // the human's fighter
  int rightPlayer = platform::noone;  // its opponent

  // A balance of exactly half is the player's.
  bool leftWins() const { return balance_power_actual >= total_power / 2; }
  // Where the red part of the bar ends (past either end when the balance leaves 0 to 100).
  double barSplit() const { return kBarLeft + balance_power_actual * (kBarRight - kBarLeft) / total_power; }

  void onDraw() override {}
  void onDrawGui() override;

 protected:
  combat::PlayerBase* left() const;
  combat::PlayerBase* right() const;
  virtual int markerFrame() const { return 0; }
  // The winner's blow: 50 hit points, an impulse of 18 away from it, back to neutral in 25.
  static void strike(combat::PlayerBase& striker, combat::PlayerBase& other);
};

// The punch clash, 150 frames.
class PowerClashManager : public ClashManagerBase {
  GAME_OBJECT(PowerClashManager, ClashManagerBase)
 public:
  static constexpr int kDepth = -10, kLength = 150, kVoiceEvery = 10;
  static constexpr int kKeyZ = 90;

  bool sound_index_play = true;  // the next voice is the left fighter's

  void init(combat::PlayerBase& left, combat::PlayerBase& right);
  // A press of the key this frame, or of the button on a connected gamepad 0.
  static bool input_pressed(int key, int button);
  // Frames to the computer's next push by difficulty; -1 for a value outside 0 to 2.
  static int pushDelay(int dificult);

  void onStep() override;
  void onAlarm(int index) override;
};

// The beam clash, 200 frames. The two energies are stopped copies the manager moves and ends.
class EnergyClashManager : public ClashManagerBase {
  GAME_OBJECT(EnergyClashManager, ClashManagerBase)
 public:
  static constexpr int kDepth = -1, kLength = 200, kCameraEvery = 25;

  int leftEnergy = platform::noone;
  int rightEnergy = platform::noone;
  int actual_step_camera = 0;  // 0 left fighter, 1 right fighter, 2 both
  double value_to_discount = 0;  // how far one push moves each energy

  void init(combat::PlayerBase& left, combat::PlayerBase& right, int left_energy, int right_energy);

  void onStep() override;
  void onAlarm(int index) override;

 protected:
  int markerFrame() const override { return 3; }

 private:
  void push(double toward_left);
  void stepCamera();
  void finish();
};

// The punch clash between the human's fighter and its opponent, started by the clash timeline's
// first moment.
void startPowerClash(combat::PlayerBase& starter, combat::PlayerBase& other);
// The beam clash between two fighters whose beams met, each pushing its stopped copy,
// `starter_energy` and `other_energy` (instance ids).
void startEnergyClash(combat::PlayerBase& starter, combat::PlayerBase& other, int starter_energy, int other_energy);

}  // namespace battle
