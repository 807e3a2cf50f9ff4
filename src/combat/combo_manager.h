#pragma once
// Every fighter's companion that turns its punch and small-ki inputs into a combo string, throws
// the blow the string names, spawns the hit mask at the moment of impact, counts punches thrown,
// hits landed and damage dealt, and starts the ping-pong chain on a vulnerable enemy. The human's
// kind also reads the punch, ki and teleport keys; the computer's asks for its next blow.
// combo_manager.cpp holds the strings and blows, combo_keys.cpp the human's key reading.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/instance.h"

namespace combat {

class PlayerBase;
class ComboManager;

// What a fighter's punches came to over the battle, for the soaks' figures: blows that reached
// their target (blocked or not), blows that met nothing (from point blank, within 12 px of the
// target's centre, among them), and the hit points they took.
struct PunchTally {
  int thrown = 0, reached = 0, missed = 0, missed_point_blank = 0;
  double damage = 0;
};

// A fighter's combo override: true when it handled the string.
using ComboOverride = std::function<bool(ComboManager&)>;

class ComboManager : public platform::Instance {
  GAME_OBJECT(ComboManager, platform::Instance)
 public:
  // Alarms: 0 clears hits_thrown, 1 successful_hits_counter, 2 combo_list, 3 the input lock,
  // 4 the moment of impact, 5 the streak, 7 the computer's next blow.
  static constexpr int kAlarmThrown = 0, kAlarmHits = 1, kAlarmList = 2, kAlarmDelay = 3, kAlarmImpact = 4,
                       kAlarmStreak = 5, kAlarmCpuBlow = 7;
  static constexpr int kCounterFrames = 20;
  static constexpr int kHoldThreshold = 15;
  static constexpr int kPingPongInit = 103, kPingPongEnd = 102;
  static constexpr const char* kChargedPunch = "PPPPPPPPK";

  int delegate = platform::noone;
  std::string combo_list;
  int actual_pingpong_combo = 0;
  int hits_thrown = 0;
  int successful_hits_counter = 0;
  int total_hits_success = 0;
  double total_damage_dealt = 0;
  int punch_power = 1;
  bool delay = false;
  int punch_hold_time = 0;
  int hold_threshold = kHoldThreshold;
  int charge_effect = platform::noone;
  int actualCombo = 0;
  ComboOverride script_combo_character;
  PunchTally punch_tally;

  PlayerBase* fighter() const;

  // An input: "P" a punch, "K" a small ki blast, "J" an air punch, "PPPPPPPPK" a charged punch.
  virtual void add_combo_to_list(const std::string& letter);
  // One punch with that sprite and power; power 10 is the charged punch (HIPER_PUNCH).
  void darGolpe(int sprite, int power = 1, std::optional<int> lock_frames = std::nullopt);
  // The lunge at the enemy that goes with a combo punch.
  void fisicaAlGolpear();
  void golpeEnAire();
  // The punch duration D: the fighter's attack speed less its attack-speed buffs, at least 1.
  int punchDuration() const;

  void addAndResetPunchCount(int frames);
  // A landed hit, and a success of the streak; each counter clears 20 frames after its last.
  void addHitCounter(double damage = 0);
  void addGenericSuccess(double damage = 0);
  void activarDelay(int frames);
  void comboConAnimacion(int timeline);
  const std::string& getComboList() const { return combo_list; }

  // Alarms 0 to 4 are held while the fighter is paused and given back on resume.
  void pause();
  void despause();

  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}

 protected:
  // The human's reading of the punch, ki and teleport keys (combo_keys.cpp).
  void readKeys();

 private:
  void startPingPongHit();
  void throwFor(const std::string& list);
  void impact();
  std::array<int, 5> kept_alarms_{-1, -1, -1, -1, -1};
};

// The human fighter's combo manager, with a special-combo step that no flow reaches.
class obj_comboMng_skelb73 : public ComboManager {
  GAME_OBJECT(obj_comboMng_skelb73, ComboManager)
 public:
  void onStep() override;
};

// Every computer fighter's combo manager: the computer asks it for its next blow.
class combo_manager_cpu : public ComboManager {
  GAME_OBJECT(combo_manager_cpu, ComboManager)
 public:
  void executePunch();
  void onAlarm(int index) override;

 private:
  void chooseBlow();
};

// The combo override of a record's `indice`: 13 has one, every other none.
ComboOverride createComboManagerForId(int indice);
bool comboManager_brukka(ComboManager& combo);
bool comboManager_helzurblue(ComboManager& combo);

}  // namespace combat
