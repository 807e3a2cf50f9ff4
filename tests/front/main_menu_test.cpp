#include <gtest/gtest.h>

#include <cmath>

#include "front/menu_principal_view.h"
#include "platform/curves.h"
#include "shell/screens_fixture.h"

namespace {

using front::MenuPrincipalView;
using testing_shell::ScreensTest;

class MainMenuTest : public ScreensTest {
 protected:
  MenuPrincipalView* menu() { return engine().world().first<MenuPrincipalView>(); }
  int musicHandle() {
    for (const auto& p : engine().audio().playing())
      if (p.name == MenuPrincipalView::kMusic) return p.handle;
    return -1;
  }
  // Back to the menu from a destination room (Escape leaves the rooms still to be built).
  void backToMenu() {
    key(27);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kMainMenu);
  }
};

TEST_F(MainMenuTest, UpAndDownWrapAroundTheTwelveEntries) {
  toMainMenu();
  EXPECT_EQ(menu()->index, 0);
  key(38);
  EXPECT_EQ(menu()->index, 11);
  EXPECT_EQ(plays("snd_hud_move"), 1);
  key(40);
  EXPECT_EQ(menu()->index, 0);
  for (int i = 0; i < 12; ++i) key(40);
  EXPECT_EQ(menu()->index, 0);
  // The pointer's arrows do the same; a press off them and off the band does nothing.
  click(1700, 300);
  EXPECT_EQ(menu()->index, 11);
  click(1700, 700);
  EXPECT_EQ(menu()->index, 0);
  click(1000, 700);
  click(1860, 700);  // the lower arrow's right edge: outside it, and below the band
  EXPECT_EQ(menu()->index, 0);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(MainMenuTest, TheColumnEasesTowardTheEntryAndAWrapScrollsThroughAll) {
  toMainMenu();
  key(38);  // to 11: the offset moves a fifth of the way each step
  EXPECT_NEAR(menu()->offset, 11 * 0.2, 1e-9);
  steps(1);
  EXPECT_NEAR(menu()->offset, 11 * (1 - 0.8 * 0.8), 1e-9);
  steps(60);
  EXPECT_NEAR(menu()->offset, 11, 1e-3);
  // Entry i is drawn at y 430 + (i - offset) x 250; the current one larger.
  auto labels = spritesOf("spr_icon_menu");
  ASSERT_FALSE(labels.empty());
  bool found_current = false;
  for (const auto& icon : labels) {
    const double entry = (icon.y - 430) / 250 + menu()->offset;
    EXPECT_NEAR(entry, std::round(entry), 1e-6);
    if (std::lround(entry) == 11) {
      EXPECT_EQ(icon.xscale, 3);
      EXPECT_EQ(icon.frame, 4) << "the exit icon";
      found_current = true;
    } else {
      EXPECT_EQ(icon.xscale, 2);
    }
  }
  EXPECT_TRUE(found_current);
}

TEST_F(MainMenuTest, TheArrowsFollowTheCurveOverThirtyStepsAPhase) {
  toMainMenu();
  const double phase = menu()->arrow_phase;
  steps(1);
  EXPECT_NEAR(menu()->arrow_phase, phase + 1.0 / 30, 1e-9);
  const double c = platform::curves().sample(0, "curva1", menu()->arrow_phase);
  auto arrows = spritesOf("spr_hud_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_NEAR(arrows[0].y, 337 + 20 * c, 1e-9);
  EXPECT_NEAR(arrows[1].y, 660 - 20 * c, 1e-9);
  EXPECT_NEAR(std::fmod(arrows[1].angle - arrows[0].angle + 360, 360), 180, 1e-9);
  for (int i = 0; i < 40; ++i) steps(1);
  EXPECT_GE(menu()->arrow_phase, 0);
  EXPECT_LE(menu()->arrow_phase, 1);
}

struct EntryCase {
  int entry;
  const char* room;  // nullptr: the game ends
  bool music_stops;
  int battle_type;
};

TEST_F(MainMenuTest, EveryEntryReachesItsRoomAndTheMenuReopensOnIt) {
  const EntryCase cases[] = {
      {0, shell::rooms::kMenuHistory, true, 4},    {1, shell::rooms::kChallenge, false, 0},
      {2, shell::rooms::kMenuDuelo, false, 0},     {3, shell::rooms::kShop, false, 0},
      {4, shell::rooms::kTournamentView, true, 2}, {5, shell::rooms::kLaboratory, false, 0},
      {6, shell::rooms::kCardCollection, false, 0}, {7, shell::rooms::kOptions, false, 0},
      {8, shell::rooms::kProfile, false, 0},       {9, shell::rooms::kTutorial, false, 0},
      {10, shell::rooms::kCredits, false, 0},
  };
  toMainMenu();
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.entry);
    g().battle_type = 0;
    while (menu()->index != c.entry) key(40);
    const int music = musicHandle();
    ASSERT_NE(music, -1);
    key(13);
    steps(1);
    EXPECT_EQ(room(), c.room);
    EXPECT_EQ(g().principal_menu_index, c.entry);
    EXPECT_EQ(g().battle_type, c.battle_type);
    EXPECT_EQ(musicHandle() == -1, c.music_stops);
    if (c.entry == 8) {
      // The profile page leaves through its back button and the saving window.
      click(50, 50);
      steps(200);
      ASSERT_EQ(room(), shell::rooms::kMainMenu);
    } else if (c.entry == 5 || c.entry == 6) {
      // The laboratory and the card album take no keys: only their back buttons leave.
      click(50, 50);
      steps(1);
      ASSERT_EQ(room(), shell::rooms::kMainMenu);
    } else {
      backToMenu();
    }
    EXPECT_EQ(menu()->index, c.entry) << "reopens on the entry activated last";
    // Unbroken music when it ran on; started again when the entry stopped it.
    if (!c.music_stops) EXPECT_EQ(musicHandle(), music);
    else EXPECT_NE(musicHandle(), -1);
  }
}

TEST_F(MainMenuTest, TheTournamentEntryMakesAFreshTournament) {
  toMainMenu();
  g().tournament_data = shell::TournamentData{};
  g().tournament_data->actual_round = 2;
  g().tournament_data->selected_player = 17;
  menu()->tapMenu(4);
  EXPECT_EQ(g().tournament_data, shell::TournamentData{});
  EXPECT_EQ(g().tournament_data->cuarters, std::vector<int>(8, -1));
  EXPECT_EQ(g().background_selected, 4);
  EXPECT_EQ(g().battle_type, 2);
}

TEST_F(MainMenuTest, ExitEndsTheGameAndAPressOnTheBandActivatesTheCurrentEntry) {
  toMainMenu();
  key(38);
  click(100, 600);  // anywhere in the band
  EXPECT_TRUE(engine().ended());
  EXPECT_EQ(g().principal_menu_index, 11);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
}

TEST_F(MainMenuTest, AStoredIndexOutsideTheColumnWrapsAndEnterWithAPressActsOnce) {
  toMainMenu();
  for (const auto& [stored, entry] : {std::pair{13, 1}, std::pair{-1, 11}}) {
    g().principal_menu_index = stored;
    engine().gotoRoom(shell::rooms::kMainMenu);
    steps(1);
    EXPECT_EQ(menu()->index, entry) << stored;
  }
  menu()->index = 1;
  const int accepts = plays("snd_hud_acept");
  auto& in = engine().input();
  in.mouseMove(100, 600);  // the band
  in.mouseButton(platform::mb::left, true);
  in.keyEvent(13, true);
  steps(1);
  EXPECT_EQ(plays("snd_hud_acept") - accepts, 1) << "one activation";
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kChallenge);
}

TEST_F(MainMenuTest, OpensOnTheStoredEntryWithMusicOnceAndResetsTheDebugCounter) {
  writeConfig("ESP");
  start();
  steps(1);
  key(13);
  g().principal_menu_index = 7;
  g().variableDebugg = 9;
  key(13);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(menu()->index, 7);
  EXPECT_EQ(menu()->offset, 7);
  EXPECT_EQ(plays(MenuPrincipalView::kMusic), 1);
  EXPECT_EQ(g().variableDebugg, 0);
  // The wheel counts here as well as in the start-up controller.
  engine().input().mouseWheel(1);
  steps(1);
  EXPECT_EQ(g().variableDebugg, 2);
  EXPECT_EQ(MenuPrincipalView::entryDetail(7), "Cambia el idioma del juego (en desarrollo)");
  EXPECT_EQ(MenuPrincipalView::entryLabel(6), "Coleccion de Cartas");
  EXPECT_EQ(MenuPrincipalView::entryDetail(8), "");
}

}  // namespace
