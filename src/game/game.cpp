#include "game/game.h"

#include "battle/battle_json.h"
#include "battle/control_camera.h"
#include "battle/multi_track_camera.h"
#include "collection/card_rooms.h"
#include "collection/extras_rooms.h"
#include "collection/laboratory_rooms.h"
#include "collection/shop_rooms.h"
#include "content/art_generator.h"
#include "game/battle_rooms.h"
#include "game/curves.h"
#include "game/fighter_art.h"
#include "modes/battle_hooks.h"
#include "modes/mission_rooms.h"
#include "modes/mode_menu_rooms.h"
#include "modes/nexol_rooms.h"
#include "modes/prototype_rooms.h"
#include "modes/selection_rooms.h"
#include "modes/stage_rooms.h"
#include "modes/story_rooms.h"
#include "modes/survival_rooms.h"
#include "modes/tournament_rooms.h"
#include "modes/tower_rooms.h"
#include "platform/engine.h"
#include "roster/roster.h"
#include "front/control_game.h"
#include "front/create_profile_view.h"
#include "shell/globals.h"
#include "front/language_selector_view.h"
#include "front/menu_principal_view.h"
#include "front/profile_view.h"
#include "shell/rooms.h"
#include "shell/save_json.h"
#include "front/title_main_view.h"

namespace game {
namespace {

void addScreen(platform::Engine& engine, const char* room, const char* object) {
  engine.rooms().add({.name = room, .instances = {{object, 0, 0, 0}}});
}

void setupShellRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<front::obj_control_game>();
  objects.add<front::LanguageSelectorView>();
  objects.add<front::TitleMainView>();
  objects.add<front::MenuPrincipalView>();
  objects.add<front::CreateProfileView>();
  objects.add<front::ProfileView>();

  // The first room: where every run starts. The start-up controller stands in it before the
  // selector, so the tables exist before any screen needs them.
  engine.rooms().add({.name = shell::rooms::kLanguage,
                      .instances = {{"obj_control_game", 0, 0, front::obj_control_game::kDepth},
                                    {"LanguageSelectorView", 0, 0, 0}}});
  engine.rooms().setFirstRoom(shell::rooms::kLanguage);
  addScreen(engine, shell::rooms::kTitle, "TitleMainView");
  addScreen(engine, shell::rooms::kMainMenu, "MenuPrincipalView");
  addScreen(engine, shell::rooms::kCreateProfile, "CreateProfileView");
  addScreen(engine, shell::rooms::kProfile, "ProfileView");
}

// The cameras stand in no room: the battle and the story cinematic create theirs, and nothing
// creates the older two-fighter camera.
void setupCameraObjects(platform::Engine& engine) {
  engine.objects().add<battle::MultiTrackCamera>();
  engine.objects().add<battle::obj_control_camera>();
}

}  // namespace

void setup(platform::Engine& engine) {
  // Sprite names never change at run time, so the art can learn the fighters from a fresh table.
  registerFighterArt(content::artGenerator(engine), roster::buildCharacterTable());
  defineCurves();
  shell::__init_global();
  setupShellRooms(engine);
  setupCameraObjects(engine);
  collection::setupCardRooms(engine);
  collection::setupLaboratoryRooms(engine);
  collection::setupExtrasRooms(engine);
  collection::setupShopRooms(engine);
  modes::setupStoryRooms(engine);
  modes::setupSelectionRooms(engine);
  modes::setupModeMenuRooms(engine);
  modes::setupStageRooms(engine);
  modes::setupMissionRooms(engine);
  modes::setupNexolRooms(engine);
  modes::setupTowerRooms(engine);
  modes::setupSurvivalRooms(engine);
  modes::setupTournamentRooms(engine);
  modes::setupPrototypeRooms(engine);
  game::setupBattleRooms(engine);
  modes::setupBattleHooks();

  // The saved state in --dump-state, for scripted runs to assert on.
  engine.addStateSection("profile", [] { return shell::profileJson(shell::global().profile); });
  engine.addStateSection("shell", [] { return shell::shellGlobalsJson(); });
  engine.addStateSection("battle", [] { return battle::battleStateJson(); });
  engine.addStateSection("fighters", [] { return battle::fightersStateJson(); });
  engine.addStateSection("battle_control", [] { return battle::battleControlStateJson(); });
  engine.addStateSection("camera", [] { return battle::cameraStateJson(); });
  engine.addStateSection("gameData", [] {
    const auto& data = shell::global().gameData;
    return data ? shell::gameDataJson(*data) : std::string("null");
  });
}

}  // namespace game
