#pragma once
// The thousand-missions list entered as the challenge menu enters it, after a new game; the
// battle's end played by writing `battle_result` as the battle does and calling its routine.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "modes/mision1000_result.h"
#include "modes/mision1000_view.h"
#include "modes/select_fixture.h"

namespace testing_modes {

class MissionTest : public SelectTest {
 protected:
  using List = modes::Mision1000View;

  void enterList() {
    g().battle_type = shell::BattleType::CHALLENGE;
    engine().gotoRoom(shell::rooms::kChallengeMision1000);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kChallengeMision1000);
    steps(1);
  }
  List* list() { return engine().world().first<List>(); }

  static std::pair<double, double> centre(const List::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void clickAt(const List::Rect& r) {
    auto [x, y] = centre(r);
    click(x, y);
  }
  void openDetails(int index) {
    list()->selected_index = index;
    key(13);
    ASSERT_TRUE(list()->show_details);
  }

  // What the battle leaves when it ends, then the battle's own routine.
  void battleEnds(bool won, int time_left) {
    g().battle_result = shell::BattleResult{time_left, won ? 0 : 1};
    modes::mission1000BattleEnd(won);
    steps(1);
  }

  // The sprite-font text of the last frame, one entry a line and colour, letters in x order.
  struct Line {
    std::string text;
    double y;
    uint32_t colour;
  };
  std::vector<Line> lines() {
    std::map<std::pair<double, uint32_t>, std::map<double, char>> glyphs;
    for (const auto& c : spritesOf("spr_font"))
      glyphs[{c.y, c.colour}][c.x] = static_cast<char>(c.frame + 32);
    std::vector<Line> out;
    for (const auto& [key, letters] : glyphs) {
      std::string text;
      for (const auto& [x, ch] : letters) text += ch;
      out.push_back({text, key.first, key.second});
    }
    return out;
  }
  // The texts drawn inside a row, in line order.
  std::vector<std::string> rowTexts(int k) {
    const List::Rect r = List::row(k);
    std::vector<std::string> out;
    for (const Line& l : lines())
      if (l.y >= r.top && l.y <= r.bottom) out.push_back(l.text);
    return out;
  }
  bool drawn(const std::string& text) {
    for (const Line& l : lines())
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }
  // The colour of the first line holding `text`; 1 (no colour of ours) when none does.
  uint32_t colourOf(const std::string& text) {
    for (const Line& l : lines())
      if (l.text == text) return l.colour;
    return 1;
  }
};

}  // namespace testing_modes
