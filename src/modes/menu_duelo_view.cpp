#include "modes/menu_duelo_view.h"

#include "modes/mode_rooms.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/rooms.h"

namespace modes {

const std::array<ModeMenuEntry, 5> MenuDueloView::kEntries{{
    {"Player vs CPU", "Juega contra la maquina"},
    {"Entrenamiento", "Entrena tus habilidades"},
    {"Por puntos", "Aun no disponible"},
    {"Online", "Aun no disponible"},
    {"Opciones", "Cambia las opciones de combate"},
}};

void MenuDueloView::onCreate() {
  spacing = 250;
  x_menu_offset = 210;
  setEntries(kEntries.data(), static_cast<int>(kEntries.size()), 0);
  menu_index_sprite.assign(kEntries.size(), 0);
  shell::global().variableDebugg = 0;
}

void MenuDueloView::menu_duelo_apply_battle_defaults() {
  shell::BattleData& data = shell::global().battle_data;
  // A duel is fought on the start-up rules, whatever mode ran last: a story chapter's clock,
  // start position or foe overrides must not follow the player here. The difficulty stays (the
  // fighter selection starts its button on it), and the stage selection sets intro and music.
  shell::BattleData fresh;
  fresh.dificult = data.dificult;
  fresh.intro_enabled = data.intro_enabled;
  fresh.selected_music = data.selected_music;
  data = fresh;
  data.max_player_to_select = 5;
  data.selection_mode = 0;
  data.max_points = 0;
  data.env_item = -1;
}

void MenuDueloView::menu_duelo_configure_battle_type() {
  shell::Globals& g = shell::global();
  switch (actual_index) {
    case TRAINING: g.battle_type = shell::BattleType::TRAINING; break;
    case BY_POINTS:
      g.battle_type = shell::BattleType::BY_POINTS;
      g.battle_data.selection_mode = 2;  // SelectionMode BY_POINTS
      g.battle_data.max_points = kPointsBudget;
      break;
    default: g.battle_type = shell::BattleType::VS_CPU; break;
  }
}

void MenuDueloView::menu_duelo_on_accept_selection() {
  platform::Engine& e = platform::engine();
  if (actual_index == ONLINE) {
    // Nothing stands behind it yet: say so and stay.
    roster::sound_play("snd_hud_close");
    shell::showSnackbar(kNotAvailable);
    return;
  }
  leaving = true;
  roster::sound_play("snd_hud_acept");
  if (actual_index == OPTIONS) {
    // The options screen holds the battle camera's border; the menu music plays on there.
    e.gotoRoom(shell::rooms::kOptions);
    return;
  }
  e.audio().stop(e.audio().sound(kMusic));
  menu_duelo_apply_battle_defaults();
  menu_duelo_configure_battle_type();
  e.gotoRoom(rooms::kSelectCharacter);
}

void MenuDueloView::menu_duelo_on_back() { goBack(); }

void MenuDueloView::menu_duelo_on_mouse_click() {
  if (verifyMouseTap(kBack)) {
    menu_duelo_on_back();
  } else if (verifyMouseTap(kPrevArrow)) {
    menu_duelo_mover_arriba();
  } else if (verifyMouseTap(kNextArrow)) {
    menu_duelo_mover_abajo();
  } else if (verifyMouseTap(kBand)) {
    menu_duelo_on_accept_selection();
  }
}

void MenuDueloView::onStep() {
  if (leaving) return;
  const platform::Input& in = platform::engine().input();
  shell::Globals& g = shell::global();
  if (in.wheelUp()) ++g.variableDebugg;
  if (in.wheelDown()) --g.variableDebugg;

  advanceArrows();
  if (in.keyPressed(platform::vk::up)) {
    menu_duelo_mover_arriba();
  } else if (in.keyPressed(platform::vk::down)) {
    menu_duelo_mover_abajo();
  }
  easeCarousel();
  // One activation a step: Enter and a press on the band together accept once.
  if (in.keyPressed(platform::vk::enter)) return menu_duelo_on_accept_selection();
  // The other two sub-menus leave on Escape; so does this one.
  if (in.keyPressed(platform::vk::escape)) return menu_duelo_on_back();
  if (shell::pointerLeftPressed()) menu_duelo_on_mouse_click();
}

}  // namespace modes
