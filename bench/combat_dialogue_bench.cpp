/*
 * Times the battle dialogue from two sides: building its two phrase tables, and running the
 * controller's step inside a five-against-five battle. The second sets up the globals and starts
 * the battle room first, then calls the controller directly, so the rest of the battle stands
 * still while it is timed.
 */
#include <benchmark/benchmark.h>

#include "battle/battle_control.h"
#include "battle/combat_dialogue.h"
#include "battle/combat_lines.h"
#include "collection/capsules.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace {

// Both line tables, as the dialogue controller builds them at its creation.
void BM_CombatDialogueTables(benchmark::State& state) {
  for (auto _ : state) {
    battle::PhraseTable phrases = battle::createCombatDialoguePhrases();
    battle::PhraseTable characters = battle::createCombatDialoguePhrasesByCharacter();
    benchmark::DoNotOptimize(phrases);
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(BM_CombatDialogueTables)->Unit(benchmark::kMicrosecond);

// The controller's step in a running team battle (ten fighters), lines starting, fading and
// pausing in turn as a fight has them.
void BM_CombatDialogueStep(benchmark::State& state) {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  game::setup(engine);
  shell::cargarDatosDeLuchadores();
  modes::createSagaData();
  globals.get().capsules = shell::createCapsuleData();
  globals.get().show_battle_dialogues = true;
  globals.get().team[0] = {0, 1, 2, 3, 4};
  globals.get().team[1] = {60, 61, 62, 63, 64};
  globals.get().battle_data.intro_enabled = false;
  globals.get().battle_data.play_mode = 1;
  engine.start(shell::rooms::kBattle);
  // Runs the battle's opening frames untimed, so the controller is measured in a fight already
  // under way.
  for (int i = 0; i < 130; ++i) engine.step();
  auto* dialogue = engine.world().first<battle::CombatDialogueController>();
  if (!dialogue) {
    state.SkipWithError("no dialogue controller");
    return;
  }
  for (auto _ : state) {
    dialogue->onStep();
    // With no message showing, a longer wait is cut to 30: a cooldown of 200 becomes 30, while one
    // of 20 is left alone. Otherwise idle waiting would take up more of the measured steps.
    if (dialogue->cooldown_timer > 30 && dialogue->message_timer == 0) dialogue->cooldown_timer = 30;
  }
}
BENCHMARK(BM_CombatDialogueStep)->Unit(benchmark::kNanosecond);

}  // namespace
