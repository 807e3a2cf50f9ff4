#include "shell/battle_music.h"

#include <string>

#include "modes/saga_data.h"
#include "platform/engine.h"
#include "shell/battle_data.h"
#include "shell/globals.h"

namespace roster {

int getBattleSoundtrack() {
  const shell::Globals& g = shell::global();
  // A choice made on the stage screen stays in battle_data until a new record replaces it.
  if (g.battle_data.selected_music && *g.battle_data.selected_music != kAutomaticMusic)
    return *g.battle_data.selected_music;

  std::string track = modes::music::DEFAULT_BATTLE;
  if (g.battle_type == battle::BattleType::STORY) {
    const auto missions = modes::loadMissionData(g.history_data_selection.id);
    const int chapter = g.history_data_selection.chapter;
    if (chapter >= 0 && chapter < static_cast<int>(missions.size()) && missions[chapter].soundtrack)
      track = *missions[chapter].soundtrack;
  }
  return platform::engine().audio().sound(track);
}

}  // namespace roster
