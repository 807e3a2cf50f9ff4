#include "combat/combo_manager.h"

namespace combat {

void ComboManager::addHitCounter(double damage) {
  ++successful_hits_counter;
  addGenericSuccess(damage);
  alarm[kAlarmHits] = kCounterFrames;
}

void ComboManager::addGenericSuccess(double damage) {
  alarm[kAlarmStreak] = kCounterFrames;
  ++total_hits_success;
  total_damage_dealt += damage;
}

void ComboManager::onAlarm(int index) {
  if (index == kAlarmHits) successful_hits_counter = 0;
  if (index == kAlarmStreak) {
    total_hits_success = 0;
    total_damage_dealt = 0;
  }
}

void ComboManager::pause() {
  for (size_t i = 0; i < kept_alarms_.size(); ++i) {
    kept_alarms_[i] = alarm[i];
    alarm[i] = -1;
  }
}

void ComboManager::despause() {
  for (size_t i = 0; i < kept_alarms_.size(); ++i) alarm[i] = kept_alarms_[i];
}

// Stand-ins until the punch strings are built: an input throws nothing.
void ComboManager::add_combo_to_list(const std::string& /*letter*/) {}
void combo_manager_cpu::executePunch() {}

}  // namespace combat
