/*
 * Drives the challenge, duel and tournament menus with keys, clicks and the wheel, then checks the
 * selected entry, the carousel's movement, the recorded drawing and the globals handed to the next
 * room. Tests reach a menu either through the main menu's entry or by going straight to its room,
 * and find it through the base class that all three share. A step runs between asking for a room
 * and checking it. Globals carry over from room to room, so tests seed them with telling values
 * first, and they silence a sound before counting its plays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "front/menu_principal_view.h"
#include "game/game.h"
#include "modes/challenge_view.h"
#include "modes/menu_duelo_view.h"
#include "modes/mode_menu_rooms.h"
#include "modes/mode_rooms.h"
#include "modes/tournament_selection_view.h"
#include "platform/curves.h"
#include "shell/overlays.h"
#include "shell/screens_fixture.h"

namespace {

using modes::ChallengeView;
using modes::MenuDueloView;
using modes::ModeMenuView;
using modes::TournamentSelectionView;
using testing_shell::ScreensTest;
namespace mr = modes::rooms;
namespace sr = shell::rooms;

// The track of the main menu. The menus differ in when they stop it, which several tests check.
constexpr const char* kMusic = "snd_main_menu";

class ModeMenusTest : public ScreensTest {
 protected:
  // Every test starts in the main menu, so its music is already playing when a mode menu opens.
  ModeMenusTest() { toMainMenu(); }

  // Finds whichever of the three menus is in the world, through their common base. Looking it up
  // at each call spares the tests from holding a pointer across a room change.
  ModeMenuView* view() { return engine().world().first<ModeMenuView>(); }
  template <class T>
  T* as() {
    return engine().world().first<T>();
  }
  // From the main menu through its own entry, as the player goes.
  void enterFromMainMenu(int entry) {
    // Calls the main menu's own handler, so whatever that entry does before leaving happens too.
    // enter() goes straight to the room and skips it.
    engine().world().first<front::MenuPrincipalView>()->tapMenu(entry);
    steps(1);
  }
  void enter(const char* room) {
    engine().gotoRoom(room);
    steps(1);
    // The parameter hides the fixture's method of the same name, hence the explicit this.
    ASSERT_EQ(this->room(), room);
  }
  // Stops every play of the sound, so that the next plays() counts only what follows.
  void silence(const std::string& sound) { engine().audio().stop(engine().audio().sound(sound)); }
  void selectEntry(int entry) {
    // Presses Down until the entry is reached. The longest menu has five entries, so eight presses
    // cover a full round, and the check after the loop catches an entry that never comes up.
    for (int i = 0; i < 8 && view()->actual_index != entry; ++i) key(40);
    ASSERT_EQ(view()->actual_index, entry);
  }
  // The texts the last frame drew in a TTF font.
  std::vector<std::string> textsDrawn() {
    std::vector<std::string> out;
    // Only font text carries a string in its command; sprite-font letters arrive as separate
    // sprites and are looked for in other ways.
    for (const auto& c : recorder->commands())
      if (!c.text.empty()) out.push_back(c.text);
    return out;
  }
};

// ---- All three menus: wrap, glide, pointer zones ----

struct MenuCase {
  // What sets the menus apart for the shared tests: the room, the number of entries and the
  // distance in pixels between two of them.
  const char* room;
  int entries;
  double spacing;
};
const MenuCase kMenus[] = {{sr::kChallenge, 3, 220}, {sr::kMenuDuelo, 5, 250}, {sr::kTournamentView, 2, 250}};

TEST_F(ModeMenusTest, UpOnTheFirstEntrySelectsTheLastAndDownOnTheLastTheFirst) {
  for (const MenuCase& m : kMenus) {
    SCOPED_TRACE(m.room);
    enter(m.room);
    ASSERT_EQ(view()->actual_index, 0);
    ASSERT_EQ(view()->entryCount(), m.entries);
    EXPECT_EQ(view()->spacing, m.spacing);
    EXPECT_EQ(view()->menu_offset, 0) << "nothing glides at the start";
    silence("snd_hud_move");
    key(38);
    EXPECT_EQ(view()->actual_index, m.entries - 1);
    // The target jumps at once while `menu_offset` follows over the next steps, so the two are
    // checked separately.
    EXPECT_EQ(view()->menu_offset_target, m.entries - 1);
    EXPECT_EQ(plays("snd_hud_move"), 1);
    // Each step leaves four fifths of the distance, and 0.8 to the 80th power is about 2e-8, so
    // even the four places of the duel menu end far inside the tolerance.
    steps(80);
    EXPECT_NEAR(view()->menu_offset, m.entries - 1, 1e-3) << "the carousel glides across the whole list";
    key(40);
    EXPECT_EQ(view()->actual_index, 0);
    // The pointer's arrows do the same.
    click(1700, 300);
    // This click lies at a height where the entry band would accept. The unchanged room at the end
    // shows that the arrow takes it first.
    EXPECT_EQ(view()->actual_index, m.entries - 1);
    click(1700, 700);
    EXPECT_EQ(view()->actual_index, 0);
    EXPECT_EQ(room(), m.room);
  }
}

TEST_F(ModeMenusTest, TheCarouselEasesAFifthOfTheWayEachStep) {
  // The duel and tournament menus move before they ease; the challenge menu eases first, so
  // its carousel starts gliding one step later.
  struct Case {
    const char* room;
    double after_first_step;
  };
  // With the target at 1, the duel menu reads 0.2 after the key's step and 0.2 + 0.8 * 0.2 = 0.36
  // after the next. The challenge menu reads 0 and then 0.2.
  for (const Case& c : {Case{sr::kMenuDuelo, 0.2}, Case{sr::kChallenge, 0}}) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    key(40);
    EXPECT_NEAR(view()->menu_offset, c.after_first_step, 1e-9);
    steps(1);
    EXPECT_NEAR(view()->menu_offset, c.after_first_step + (1 - c.after_first_step) * 0.2, 1e-9);
  }
}

TEST_F(ModeMenusTest, PointerZonesAreOpenAtTheirEdges) {
  struct Case {
    double x, y;
    const char* room_after;  // the menu itself: nothing happened
    int index_after;
  };
  // Cases come in pairs one pixel apart around an edge, which shows that a point on the edge
  // itself is outside. Where an arrow ends inside the accept band, the band gets the click: x 1614
  // at y 300 accepts, while at y 700 it does nothing.
  const Case cases[] = {
      {101, 116, sr::kMainMenu, 0},       // just inside the back button
      {102, 50, sr::kMenuDuelo, 0},       // its right edge, above the band: nothing
      {50, 117, sr::kMenuDuelo, 0},       // its bottom edge
      {1860, 700, sr::kMenuDuelo, 0},     // the lower arrow's right edge, below the band
      {1614, 700, sr::kMenuDuelo, 0},     // its left edge
      {1615, 541, sr::kMenuDuelo, 1},     // just inside it
      {1614, 300, mr::kSelectCharacter, 0},  // the upper arrow's edge lies in the band: accept
      {1000, 630, sr::kMenuDuelo, 0},     // the band's bottom edge
      {1000, 629, mr::kSelectCharacter, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    enter(sr::kMenuDuelo);
    click(c.x, c.y);
    // An accepted entry or the back button changes room on the step after the click.
    steps(1);
    EXPECT_EQ(room(), c.room_after);
    // Once the room has changed there is no menu left to ask for its index.
    if (room() == sr::kMenuDuelo) {
      EXPECT_EQ(view()->actual_index, c.index_after);
    }
  }
}

TEST_F(ModeMenusTest, BackByButtonOrEscapeClosesToTheMainMenuWithTheMusicUnbroken) {
  for (const MenuCase& m : kMenus) {
    for (bool by_key : {false, true}) {
      SCOPED_TRACE(testing::Message() << m.room << (by_key ? " Escape" : " button"));
      enter(m.room);
      // Both ways back play the same sound, so earlier plays are stopped to keep the count at
      // exactly one for each case.
      silence("snd_hud_close");
      if (by_key) key(27);
      else click(50, 50);
      steps(1);
      EXPECT_EQ(room(), sr::kMainMenu);
      EXPECT_EQ(plays("snd_hud_close"), 1);
      EXPECT_TRUE(playing(kMusic));
    }
  }
}

TEST_F(ModeMenusTest, EnterWithAPressOnTheBandAcceptsOnce) {
  for (const MenuCase& m : kMenus) {
    SCOPED_TRACE(m.room);
    enter(m.room);
    silence("snd_hud_acept");
    // Raw events are fed in place of key() and click(), so that the press and Enter fall in the
    // same step. Both are released right after it, so that neither stays held.
    auto& in = engine().input();
    in.mouseMove(900, 430);
    in.mouseButton(platform::mb::left, true);
    in.keyEvent(13, true);
    steps(1);
    in.mouseButton(platform::mb::left, false);
    in.keyEvent(13, false);
    // One play shows that the two inputs were taken as a single accept.
    EXPECT_EQ(plays("snd_hud_acept"), 1);
    steps(1);
    EXPECT_NE(room(), m.room);
  }
}

// ---- Challenge menu ----

TEST_F(ModeMenusTest, ChallengeEntriesSetTheBattleTypeAndLeadToTheirModes) {
  struct Case {
    int entry;
    const char* room;
    int battle_type;  // survival leaves the one before
  };
  // The type is set to 3 before each case. The first two entries overwrite it with 5, and survival
  // passes the 3 on.
  const Case cases[] = {{0, mr::kChallengeSelvu, 5}, {1, mr::kChallengeMision1000, 5}, {2, mr::kSurvival, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    enterFromMainMenu(1);
    ASSERT_EQ(room(), sr::kChallenge);
    g().battle_type = 3;
    // From the second case on, the menu opens on the entry accepted before, so the way to the
    // wanted one starts there and not at the top.
    selectEntry(c.entry);
    key(13);
    steps(1);
    EXPECT_EQ(room(), c.room);
    EXPECT_EQ(g().battle_type, c.battle_type);
    EXPECT_EQ(g().last_challenge_index, c.entry);
    EXPECT_TRUE(playing(kMusic)) << "the challenge menu leaves the menu music on";
    enter(sr::kMainMenu);
  }
}

TEST_F(ModeMenusTest, TheChallengeMenuReopensOnTheEntryAcceptedLast) {
  EXPECT_FALSE(g().last_challenge_index.has_value());
  enter(sr::kChallenge);
  key(38);  // to "Supervivencia"
  click(900, 430);
  steps(1);
  ASSERT_EQ(room(), mr::kSurvival);
  enter(sr::kChallenge);
  EXPECT_EQ(view()->actual_index, ChallengeView::SURVIVAL);
  // The offset starts on the remembered entry together with the index; starting from 0 would make
  // the carousel slide on every visit.
  EXPECT_EQ(view()->menu_offset, 2) << "opens on it without gliding";
  // Moving without accepting remembers nothing.
  key(40);
  enter(sr::kMainMenu);
  enter(sr::kChallenge);
  // Down had moved the selection from 2 round to 0, but only accepting stores an index, so the
  // menu comes back on 2.
  EXPECT_EQ(view()->actual_index, 2);
  // A stored index outside the list wraps into it.
  g().last_challenge_index = 7;
  enter(sr::kChallenge);
  // With three entries, 7 wraps to 1, since 7 = 2 * 3 + 1.
  EXPECT_EQ(view()->actual_index, 1);
}

TEST_F(ModeMenusTest, TheChallengeMenuDrawsItsHeaderDescriptionsAndStillArrows) {
  enter(sr::kChallenge);
  steps(1);
  EXPECT_EQ(view()->menu.at(0), "Torre Selvu");
  auto has = [&](const std::string& text) {
    for (const auto& t : textsDrawn())
      if (t == text) return true;
    return false;
  };
  EXPECT_TRUE(has("Selvu te desafia llegar hasta el peleando con oponentes"));
  EXPECT_TRUE(neutralTextDrawn("Torre Selvu"));
  EXPECT_TRUE(neutralTextDrawn("Supervivencia")) << "two places away: still drawn";
  // Header: text 2 in the menu font (frame = letter - 65).
  ASSERT_FALSE(spritesOf("spr_font_menu_2").empty());
  // Checking the first letter is enough to tell which header was drawn; a D is frame 3.
  EXPECT_EQ(spritesOf("spr_font_menu_2").front().frame, 'D' - 65);
  // One fixed icon; the arrows stand still at opacity 0.8.
  EXPECT_EQ(spritesOf("spr_icon_menu").size(), 1u);
  auto arrows = spritesOf("spr_hud_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  // Several steps pass before the heights are compared, so that arrows which bob would have moved.
  steps(7);
  auto later = spritesOf("spr_hud_arrow");
  EXPECT_EQ(later[0].y, arrows[0].y);
  EXPECT_EQ(later[1].y, arrows[1].y);
  EXPECT_EQ(later[0].alpha, 0.8);

  key(40);  // "Mision 1000" has no description: the box stays empty
  steps(1);
  // An entry without a description draws no font text at all, while its box is still expected.
  EXPECT_TRUE(textsDrawn().empty());
  EXPECT_EQ(spritesOf("spr_hud_text_box").size(), 1u);
}

// ---- Duel menu ----

TEST_F(ModeMenusTest, DuelEntriesSetTheDuelRulesAndGoToTheFighterSelection) {
  struct Case {
    int entry;
    int battle_type;
    int selection_mode, max_points;
  };
  // Only the points duel has a selection mode and a limit, 2 and 15. The other two must bring both
  // back to 0, although 2 and 9 are seeded before each case.
  const Case cases[] = {{0, 0, 0, 0}, {1, 3, 0, 0}, {2, 1, 2, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    enterFromMainMenu(2);
    ASSERT_EQ(room(), sr::kMenuDuelo);
    ASSERT_TRUE(playing(kMusic));
    // What earlier modes left: a points mission's rules, a hazard, a story chapter's clock and
    // start position, a chosen difficulty, music and intro.
    g().battle_data = {.dificult = 2, .max_player_to_select = 3, .play_mode = 1, .initial_position = 1,
                       .intro_enabled = false, .env_item = 0, .selection_mode = 2, .max_points = 9,
                       .max_time = 300, .victory_conditions = 1, .selected_music = 7};
    selectEntry(c.entry);
    key(13);
    steps(1);
    EXPECT_EQ(room(), mr::kSelectCharacter);
    EXPECT_EQ(g().battle_type, c.battle_type);
    // Most of the seeded values have to be replaced by the duel's own rules. Difficulty, intro and
    // music are the player's choices and must come through unchanged.
    const shell::BattleData& d = g().battle_data;
    EXPECT_EQ(d.max_player_to_select, 5);
    EXPECT_EQ(d.selection_mode, c.selection_mode);
    EXPECT_EQ(d.max_points, c.max_points);
    EXPECT_EQ(d.env_item, -1);
    EXPECT_EQ(d.max_time, 200);
    EXPECT_EQ(d.initial_position, 0);
    EXPECT_EQ(d.play_mode, 0);
    EXPECT_EQ(d.victory_conditions, 0);
    EXPECT_EQ(d.dificult, 2) << "the fighter selection starts on the last difficulty";
    EXPECT_FALSE(d.intro_enabled);
    EXPECT_EQ(d.selected_music, 7);
    EXPECT_FALSE(playing(kMusic)) << "accepting a duel stops the menu music";
    // Leaves the selection for the main menu, where the next case enters from.
    click(50, 50);  // the selection's back button
    steps(1);
    ASSERT_EQ(room(), sr::kMainMenu);
  }
}

TEST_F(ModeMenusTest, OnlineIsNotAvailableAndOptionsOpensTheOptions) {
  enter(sr::kMenuDuelo);
  // A mark to recognise: the points duel would write 15 and the other duels 0, so a 9 afterwards
  // means that no duel rules were applied.
  g().battle_data.max_points = 9;
  selectEntry(MenuDueloView::ONLINE);
  silence("snd_hud_close");
  key(13);
  steps(1);
  EXPECT_EQ(room(), sr::kMenuDuelo);
  // The refusal is told in a snackbar over the menu, with the closing sound in place of the
  // accepting one.
  const auto* snackbar = engine().world().first<shell::SnackbarView>();
  ASSERT_NE(snackbar, nullptr);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  EXPECT_EQ(g().battle_data.max_points, 9) << "nothing written";
  EXPECT_EQ(g().battle_type, 0);
  EXPECT_TRUE(playing(kMusic));

  // The selection is still on the online entry, so a single Down reaches the options.
  key(40);  // "Opciones"
  key(13);
  steps(1);
  EXPECT_EQ(room(), sr::kOptions);
  EXPECT_TRUE(playing(kMusic));
  EXPECT_EQ(g().battle_data.max_points, 9);
}

TEST_F(ModeMenusTest, TheDuelMenuResetsTheDebugCounterAndTheWheelStepsIt) {
  g().variableDebugg = 5;
  enter(sr::kMenuDuelo);
  EXPECT_EQ(g().variableDebugg, 0);
  // Only the direction is checked, up for a positive turn and down for a negative one, so the size
  // of a step may change freely.
  engine().input().mouseWheel(1);
  steps(1);
  EXPECT_GT(g().variableDebugg, 0);
  const int up = g().variableDebugg;
  engine().input().mouseWheel(-1);
  steps(1);
  EXPECT_LT(g().variableDebugg, up);
}

TEST_F(ModeMenusTest, TheDuelCarouselDrawsTwoPlacesEachWayWithTheCurrentEntryLarger) {
  enter(sr::kMenuDuelo);
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("Player vs CPU"));
  EXPECT_TRUE(neutralTextDrawn("Entrenamiento"));
  EXPECT_TRUE(neutralTextDrawn("Por puntos"));
  EXPECT_FALSE(neutralTextDrawn("Online")) << "three places away";
  EXPECT_FALSE(neutralTextDrawn("Opciones"));
  // Icons: frame 0, scale 3 for the current entry at y 430, else 2 at 430 + 250 i.
  auto icons = spritesOf("spr_icon_menu");
  // The current entry and the two after it, at y 430, 680 and 930. None lies above, since the
  // first entry is selected and the drawing does not wrap round as the selection does.
  ASSERT_EQ(icons.size(), 3u);
  for (const auto& icon : icons) {
    EXPECT_EQ(icon.frame, 0);
    // Turns the height back into a place in the list; it must be a whole number, because nothing
    // glides on arrival.
    const double i = (icon.y - 430) / 250;
    EXPECT_NEAR(i, std::round(i), 1e-9);
    EXPECT_EQ(icon.xscale, i == 0 ? 3 : 2);
  }
  // Labels: 25 x scale apart; the current one at 2.8.
  double first_x = -1, second_x = -1;
  for (const auto& c : spritesOf("spr_font")) {
    // The scale of 2.8 belongs to the current label alone, so it separates those letters from the
    // other labels. The first two in drawing order give the left edge and the spacing, 70 pixels.
    if (c.xscale != 2.8) continue;
    if (first_x < 0) first_x = c.x;
    else if (second_x < 0) second_x = c.x;
  }
  EXPECT_EQ(first_x, 210);
  EXPECT_NEAR(second_x - first_x, 25 * 2.8, 1e-9);
  // The description of the current entry, wrapped at 1500 px with 40 px lines.
  bool detail = false;
  for (const auto& c : recorder->commands())
    if (c.text == "Juega contra la maquina") {
      detail = true;
      EXPECT_EQ(c.wrap_width, 1500);
      EXPECT_EQ(c.separation, 40);
    }
  EXPECT_TRUE(detail);
}

TEST_F(ModeMenusTest, TheDuelAndTournamentArrowsBobOnTheCurve) {
  for (const char* menu : {sr::kMenuDuelo, sr::kTournamentView}) {
    SCOPED_TRACE(menu);
    enter(menu);
    const double start = view()->percent;
    steps(3);
    const double phase = view()->percent;
    // The phase gains a thirtieth in each step, so three steps add 0.1.
    EXPECT_NEAR(phase, start + 3.0 / 30, 1e-9);
    const double c = platform::curves().sample(0, "curva1", phase);
    EXPECT_EQ(view()->position, c);
    auto arrows = spritesOf("spr_hud_arrow");
    ASSERT_EQ(arrows.size(), 2u);
    // The arrows move against each other by the same amount: a curve value of 0.5 puts them at 347
    // and 650.
    EXPECT_NEAR(arrows[0].y, 337 + 20 * c, 1e-9);
    EXPECT_NEAR(arrows[1].y, 660 - 20 * c, 1e-9);
    // Forty steps are longer than the thirty it takes to cross from 0 to 1, so the phase must have
    // come back into its range.
    steps(40);
    EXPECT_GE(view()->percent, 0);
    EXPECT_LE(view()->percent, 1);
  }
}

TEST_F(ModeMenusTest, ALongCurrentLabelClosesUpToEndBeforeTheArrows) {
  enter(sr::kTournamentView);
  const std::string label = "Torneo de Artes Marciales";
  EXPECT_EQ(view()->labelSpacing(label, 2), 25);
  // At full spacing the 25 letters would take 25 * 25 * 2.8 = 1750 pixels and, starting at 210,
  // end at 1960. The spacing shrinks until the end falls on `kLabelRight`.
  const double tight = view()->labelSpacing(label, 2.8);
  EXPECT_LT(tight, 25);
  EXPECT_NEAR(210 + label.size() * tight * 2.8, ModeMenuView::kLabelRight, 1e-9);
  // An empty label has no length to divide the width by and keeps the normal spacing.
  EXPECT_EQ(view()->labelSpacing("", 2.8), 25);
}

// ---- Tournament menu ----

TEST_F(ModeMenusTest, TournamentEntriesSetTheirBattleTypeAndOpenTheirOptions) {
  enterFromMainMenu(4);
  ASSERT_EQ(room(), sr::kTournamentView);
  ASSERT_TRUE(g().tournament_data.has_value());
  // Set to a value other than 0, so that the reset made by the martial arts entry can be seen.
  g().tournament_data->selection = 3;
  selectEntry(TournamentSelectionView::NEXOL);
  key(13);
  steps(1);
  EXPECT_EQ(room(), mr::kNexolTournamentOption);
  EXPECT_EQ(g().battle_type, 7);
  EXPECT_EQ(g().background_selected, 4) << "the Nexol screens pick their own stage later";

  // A Nexol run moved the stage; its screens come back to this menu.
  g().background_selected = 13;
  enter(sr::kTournamentView);
  silence("snd_hud_acept");
  key(13);  // "Torneo de Artes Marciales"
  steps(1);
  EXPECT_EQ(room(), mr::kTournamentOption);
  EXPECT_EQ(g().battle_type, 2);
  // The stage goes back to 4 when the entry is accepted, whatever an earlier tournament left
  // behind.
  EXPECT_EQ(g().background_selected, 4);
  EXPECT_EQ(g().tournament_data->selection, 0);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
}

TEST_F(ModeMenusTest, TheTournamentMenuStopsTheMusicWhenAnEntryIsAccepted) {
  enter(sr::kTournamentView);  // straight in: the menu music still plays, and no record exists
  // Removed after the menu has opened, so the record found at the end must have been made when the
  // entry was accepted.
  g().tournament_data.reset();
  ASSERT_TRUE(playing(kMusic));
  key(38);
  EXPECT_TRUE(playing(kMusic)) << "moving leaves it on";
  // With two entries, Up twice returns to the first, so the Enter that follows accepts the martial
  // arts tournament.
  key(38);
  key(13);
  steps(1);
  EXPECT_FALSE(playing(kMusic));
  EXPECT_EQ(room(), mr::kTournamentOption);
  ASSERT_TRUE(g().tournament_data.has_value()) << "the options screen gets a record to work on";
  EXPECT_EQ(g().tournament_data->actual_round, 8);
}

// ---- Rooms ----

TEST(ModeMenuRooms, EveryDestinationOfTheMenusIsARoom) {
  // Declared before the engine and so destroyed after it: the globals last as long as anything
  // that may use them.
  shell::GlobalsScope scope;
  testing_shell::EngineInTempDir run("mode_rooms");
  game::setup(run.engine);
  for (const char* room : {mr::kSelectCharacter, mr::kChallengeSelvu, mr::kChallengeMision1000, mr::kSurvival,
                           mr::kTournamentOption, mr::kNexolTournamentOption, sr::kOptions}) {
    const auto* def = run.engine.rooms().find(room);
    ASSERT_NE(def, nullptr) << room;
    // A room with no instances would open as an empty screen, so finding its name is not enough.
    EXPECT_FALSE(def->instances.empty()) << room;
  }
  // The first instance of each menu room must be its view, because that object is what reacts to
  // the player.
  EXPECT_EQ(run.engine.rooms().find(sr::kChallenge)->instances.at(0).object, "ChallengeView");
  EXPECT_EQ(run.engine.rooms().find(sr::kMenuDuelo)->instances.at(0).object, "MenuDueloView");
  EXPECT_EQ(run.engine.rooms().find(sr::kTournamentView)->instances.at(0).object, "TournamentSelectionView");
}

}  // namespace
