#pragma once
// A battle with its HUD, and what the last frame's GUI layer drew of it.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/hud.h"
#include "battle_fixture.h"
#include "combat/combo_manager.h"
#include "platform/draw.h"

namespace testing_battle {

class HudTest : public BattleTest {
 protected:
  battle::obj_hud* hud() { return battle::battleHud(); }
  // The GUI commands of one sprite, left to right.
  std::vector<platform::DrawCommand> gui(const std::string& sprite) {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : spritesOf(sprite))
      if (c.layer == platform::Layer::Gui) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return out;
  }
  // The same, on one side of the screen.
  std::vector<platform::DrawCommand> gui(const std::string& sprite, int side) {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : gui(sprite))
      if ((c.x < 960) == (side == 0)) out.push_back(c);
    return out;
  }
  // Filled GUI rectangles of a colour.
  std::vector<platform::DrawCommand> rects(uint32_t colour) {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.layer == platform::Layer::Gui && c.kind == platform::DrawKind::Rectangle && c.colour == colour) out.push_back(c);
    return out;
  }
  // A rectangle of the colour starting at (x, y), or nullptr.
  const platform::DrawCommand* rectAt(uint32_t colour, double x, double y) {
    for (const auto& c : recorder->commands())
      if (c.layer == platform::Layer::Gui && c.kind == platform::DrawKind::Rectangle && c.colour == colour && c.x == x &&
          c.y == y)
        return &c;
    return nullptr;
  }
  long guiCommands() {
    return std::count_if(recorder->commands().begin(), recorder->commands().end(),
                         [](const auto& c) { return c.layer == platform::Layer::Gui; });
  }
  // The fighter's combo streak as its manager counts it.
  void streak(combat::PlayerBase& f, int hits, double damage) {
    f.comboManager()->total_hits_success = hits;
    f.comboManager()->total_damage_dealt = damage;
  }
  // Sets a fighter's hit points as a replacement would, so the HUD reloads its side.
  void showHp(combat::PlayerBase& f, double hp) {
    f.hp = hp;
    hud()->updatePlayerStat(f.id());
  }
};

}  // namespace testing_battle
