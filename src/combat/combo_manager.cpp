#include "combat/combo_manager.h"

namespace combat {

void ComboManager::pause() {
  for (size_t i = 0; i < kept_alarms_.size(); ++i) {
    kept_alarms_[i] = alarm[i];
    alarm[i] = -1;
  }
}

void ComboManager::despause() {
  for (size_t i = 0; i < kept_alarms_.size(); ++i) alarm[i] = kept_alarms_[i];
}

}  // namespace combat
