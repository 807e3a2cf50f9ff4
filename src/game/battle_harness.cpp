#include "game/battle_harness.h"

#include "platform/engine.h"
#include "platform/files.h"
#include "front/control_game.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_data.h"
#include "shell/texts.h"

namespace game {
namespace {

// The set-up the harness starts, held by the engine it was set up on.
struct HarnessSetup {
  battle::BattleSetup setup;
};

class BattleHarness : public platform::Instance {
  GAME_OBJECT(BattleHarness, platform::Instance)
 public:
  void onDraw() override {}
  // After the controller's game-start event, which empties the teams.
  void onRoomStart() override {
    if (!shell::checkLangInIni()) shell::init_langs_list("ESP");
    if (shell::loadData() == shell::LoadOutcome::Missing) shell::startNewGameState();
    battle::applyBattleSetup(platform::engine().services().get<HarnessSetup>().setup);
    platform::engine().gotoRoom(shell::rooms::kBattle);
  }
};

}  // namespace

void setupBattleHarness(platform::Engine& engine, const battle::BattleSetup& setup) {
  engine.services().set(std::make_unique<HarnessSetup>(HarnessSetup{setup}));
  engine.objects().add<BattleHarness>();
  engine.rooms().add({.name = kBattleStartRoom,
                      .instances = {{"obj_control_game", 0, 0, front::obj_control_game::kDepth},
                                    {"BattleHarness", 0, 0, 0}}});
  engine.rooms().setFirstRoom(kBattleStartRoom);
}

}  // namespace game
