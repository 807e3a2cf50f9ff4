#pragma once
// The martial tournament from the main menu: the record its entry makes, the option screen and
// the bracket entered with the record as a test leaves it, and the battle's end as the battle
// controller reports it.
#include "modes/tournament_match_view.h"
#include "modes/tournament_option_view.h"
#include "modes/tournament_result.h"
#include "shell/screens_fixture.h"

namespace testing_modes {

class TournamentTest : public testing_shell::ScreensTest {
 protected:
  using Options = modes::MartialTournamentOptionView;
  using Bracket = modes::TournamentMatchView;

  // What the main menu's tournament entry leaves: battle type 2, stage 4, a fresh record.
  void SetUp() override {
    toMainMenu();
    g().battle_type = shell::BattleType::MARTIAL_TOURNAMENT;
    g().background_selected = 4;
    g().tournament_data = shell::TournamentData{};
  }
  shell::TournamentData& t() { return *g().tournament_data; }

  void enterRoom(const char* name) {
    engine().gotoRoom(name);
    steps(1);
    ASSERT_EQ(room(), name);
  }
  void enterOptions() { enterRoom(shell::rooms::kTournamentOption); }
  // The option screen past its intro and fade, its controls live.
  void readyOptions() {
    enterOptions();
    while (options() && !options()->ready()) steps(1);
  }
  // The bracket as the fighter selection or a battle's end enters it.
  void enterBracket() { enterRoom(shell::rooms::kTournamentGeneralView); }
  // A bracket entered for a pick: seeded for the quarter-finals.
  void pickAndEnter(int fighter) {
    t().selected_player = fighter;
    g().team[0] = {fighter};
    enterBracket();
  }
  // Runs the pan out: the bracket in its browse sub-step.
  void panOut() {
    while (bracket() && bracket()->actual_step == Bracket::PAN) steps(1);
  }
  // From browse through versus into the battle room, by Enter.
  void toBattle() {
    panOut();
    key(13);
    key(13);
    steps(1);
  }

  Options* options() { return engine().world().first<Options>(); }
  Bracket* bracket() { return engine().world().first<Bracket>(); }
  void clickCentre(const Bracket::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void clickCentre(const Options::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
};

}  // namespace testing_modes
