#include "shell/battle_music.h"

#include <string>

#include "platform/engine.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/saga_record.h"

namespace shell {

int getBattleSoundtrack() {
  shell::Globals& g = shell::global();
  // A choice made on the stage screen stays in battle_data until a new record replaces it.
  if (g.battle_data.selected_music && *g.battle_data.selected_music != kAutomaticMusic)
    return *g.battle_data.selected_music;

  std::string track = shell::music::DEFAULT_BATTLE;
  if (g.battle_type == shell::BattleType::STORY) {
    const int chapter = g.history_data_selection.chapter;
    for (shell::SagaRecord& saga : g.sagas_data) {
      if (saga.id != g.history_data_selection.id) continue;
      if (const auto own = saga.chapterSoundtrack(chapter)) track = *own;
      break;
    }
  }
  return platform::engine().audio().sound(track);
}

}  // namespace shell
