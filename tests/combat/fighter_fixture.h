#pragma once
// Two fighters loaded from their records on a floor, human against computer, in a started engine
// with the roster built.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "combat/combo_manager.h"
#include "combat/control.h"
#include "combat/solid.h"
#include "game/description.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"

namespace testing_combat {

class FighterTest : public ::testing::Test {
 protected:
  FighterTest() {
    engine.log().setEcho(false);
    shell::__init_global();
    shell::cargarDatosDeLuchadores();
    engine.rooms().add({.name = "arena", .width = 3840, .height = 1720});
    engine.start("arena");
    combat::createFloor(engine.world(), 1540, 3840, 180);
  }

  template <class Control = combat::obj_control_cpu>
  Control* spawn(int fighter_id, double x, int side) {
    auto* f = engine.world().create<Control>(x, 1540);
    f->controlable = std::is_same_v<Control, combat::obj_control_player>;
    f->loadSprites(fighter_id);
    f->sprite_index = f->mask_index = f->sprite_idle;
    combat::moveToFloor(*f);
    f->index_team = f->battle_side = side;
    // A computer fighter here is a body that other code moves and hits; the AI's own tests turn it on.
    if (auto* cpu = dynamic_cast<combat::obj_control_cpu*>(f)) cpu->ENABLED_CPU = false;
    auto* combo = engine.world().create<combat::ComboManager>(f->x, f->y);
    combo->delegate = f->id();
    f->_combo_manager = combo->id();
    return f;
  }

  // The human's fighter 0 at x 400 against the computer's fighter 60 at x 600.
  void spawnPair() {
    human = spawn<combat::obj_control_player>(0, 400, 0);
    cpu = spawn<combat::obj_control_cpu>(60, 600, 1);
    human->enemigo = cpu->id();
    cpu->enemigo = human->id();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  int loggedCount(const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine.log().lines()) n += line.find(fragment) != std::string::npos;
    return n;
  }
  shell::Globals& g() { return scope.get(); }

  shell::GlobalsScope scope;
  platform::Engine engine{game::engineConfig()};
  combat::PlayerBase* human = nullptr;
  combat::PlayerBase* cpu = nullptr;
};

}  // namespace testing_combat
