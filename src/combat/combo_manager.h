#pragma once
// What the fighter reads of its combo manager and the freeze it asks of it. The punch strings
// themselves come with the human's and the computer's managers, which derive from this.
#include <array>
#include <string>

#include "platform/instance.h"

namespace combat {

class ComboManager : public platform::Instance {
  GAME_OBJECT(ComboManager, platform::Instance)
 public:
  static constexpr int kAlarmHits = 1, kAlarmStreak = 5;
  static constexpr int kCounterFrames = 20;

  int delegate = platform::noone;
  int hits_thrown = 0;
  int successful_hits_counter = 0;
  int total_hits_success = 0;
  double total_damage_dealt = 0;
  int actual_pingpong_combo = 0;

  // A landed hit, and a success of the streak; each counter clears 20 frames after its last.
  void addHitCounter(double damage = 0);
  void addGenericSuccess(double damage = 0);

  // An input: "P" a punch, "K" a small ki blast, "J" an air punch, "PPPPPPPPK" a charged punch.
  virtual void add_combo_to_list(const std::string& letter);

  // Alarms 0 to 4 are held while the fighter is paused and given back on resume.
  void pause();
  void despause();

  void onAlarm(int index) override;
  void onDraw() override {}

 private:
  std::array<int, 5> kept_alarms_{-1, -1, -1, -1, -1};
};

// The human fighter's combo manager.
class obj_comboMng_skelb73 : public ComboManager {
  GAME_OBJECT(obj_comboMng_skelb73, ComboManager)
};

// Every computer fighter's combo manager: the computer asks it for its next blow.
class combo_manager_cpu : public ComboManager {
  GAME_OBJECT(combo_manager_cpu, ComboManager)
 public:
  void executePunch();
};

}  // namespace combat
