#pragma once
// The Nexol tournament entered as the tournament menu leaves it, and battles ended the way the
// battle controller ends them: it writes `battle_result` and calls the tournament's end routine.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "modes/nexol_tournament.h"
#include "modes/nexol_tournament_views.h"
#include "modes/select_fixture.h"

namespace testing_modes {

class NexolTest : public SelectTest {
 protected:
  using Options = modes::NexolTournamentOptionView;
  using Match = modes::NexolTournamentMatchView;

  Options* options() { return engine().world().first<Options>(); }
  Match* match() { return engine().world().first<Match>(); }
  shell::NexolTournamentData& data() { return *g().nexol_tournament_data; }

  void clickIn(const Options::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void clickIn(const Match::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

  // The options screen with its veil gone.
  void toOptions() {
    g().battle_type = shell::BattleType::NEXOL_TOURNAMENT;
    engine().gotoRoom(shell::rooms::kNexolTournamentOption);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kNexolTournamentOption);
    steps(20);
  }
  // Options at `difficulty`, OK, then the first fighter of the selection's first row.
  void startTournament(int difficulty) {
    toOptions();
    for (int i = 0; i < difficulty; ++i) clickIn(Options::kDifficultyButton);
    clickIn(Options::kOk);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
    steps(1);
    pick(0);
    clickWindowOk();
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kNexolTournamentView);
    steps(1);
  }
  // The bracket's own record, entered straight.
  void enterBracket(const shell::NexolTournamentData& record) {
    g().nexol_tournament_data = record;
    g().battle_type = shell::BattleType::NEXOL_TOURNAMENT;
    engine().gotoRoom(shell::rooms::kNexolTournamentView);
    steps(2);
  }
  // From the bracket (or the boss panel) into the battle room, by Enter.
  void fightByEnter() {
    if (match()->step == Match::BRACKET) key(13);
    key(13);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kBattle);
  }
  // What the battle does at its end.
  void endBattle(bool won, double hp) {
    g().battle_result = shell::BattleResult{.time_left = 100, .result_battle = won ? 0 : 1};
    modes::nexolTournamentBattleEnd(*g().battle_result, hp);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kNexolTournamentView);
    steps(1);
  }

  // Whether the last frame drew `text` with the second menu font on one line; that font draws
  // letters only, so the other characters are left out of the comparison.
  bool menuTextDrawn(const std::string& text) {
    std::string want;
    for (char c : text)
      if (std::isalpha(static_cast<unsigned char>(c))) want += static_cast<char>(std::toupper(c));
    std::map<double, std::map<double, char>> lines;
    for (const auto& c : spritesOf("spr_font_menu_2")) lines[c.y][c.x] = static_cast<char>(c.frame + 65);
    for (const auto& [y, glyphs] : lines) {
      std::string line;
      for (const auto& [x, ch] : glyphs) line += ch;
      if (line == want) return true;
    }
    return false;
  }
  bool plainTextDrawn(const std::string& text) {
    return std::any_of(recorder->commands().begin(), recorder->commands().end(),
                       [&](const platform::DrawCommand& c) { return c.text == text; });
  }
  // The cards drawn in the last frame, by fighter id, read back through their sprites.
  int cardsDrawnOf(int fighter) { return static_cast<int>(spritesOf(g().character[fighter].marco).size()); }
};

}  // namespace testing_modes
