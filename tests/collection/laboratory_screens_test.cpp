// The laboratory, its two overlays and the encyclopedia, driven through the whole game.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "collection/achievements.h"
#include "collection/enciclopedy_view.h"
#include "collection/laboratory_rooms.h"
#include "collection/laboratory_view.h"
#include "collection/logros_view.h"
#include "collection/secret_code_view.h"
#include "platform/curves.h"
#include "shell/overlays.h"
#include "shell/screens_fixture.h"

namespace {

using collection::EnciclopedyView;
using collection::LaboratoryView;
using collection::LogrosView;
using collection::SecretCodeView;
using testing_shell::ScreensTest;

// Points used throughout: one in the centre band clear of the arrows, and one in each arrow zone.
// The up point also lies in the band, where the arrow takes precedence.
constexpr double kBandX = 600, kBandY = 430;
constexpr double kUpX = 1700, kUpY = 300, kDownX = 1700, kDownY = 650;

// Adds ways to read the last recorded frame: text by font, rectangles by colour, and the place of
// a command in the drawing order. A step must have run since a change before these show it.
class LabScreensTest : public ScreensTest {
 protected:
  // Goes through the main menu, so the game is set up as in play, and checks that the room really
  // opened. The fixtures' constructors call it, and a failure here keeps the test body from
  // running.
  void toRoom(const char* name) {
    toMainMenu();
    engine().gotoRoom(name);
    steps(1);
    ASSERT_EQ(room(), name);
  }
  // The pointer is null when the world has no such object. Ask again after a room change or a
  // `destroy`.
  template <class T>
  T* the() {
    return engine().world().first<T>();
  }
  template <class T>
  int count() {
    return engine().world().count<T>();
  }
  // The sprite-font lines the last frame drew with `sprite` (letters at frame = code - 65), by
  // their y, with the empty slots left out.
  std::map<double, std::string> letterLines(const std::string& sprite) {
    // The nested maps sort by y and then by x, so a line reads from left to right in whatever
    // order its letters were drawn. Frame 11 gives 76, the letter L.
    std::map<double, std::map<double, char>> glyphs;
    for (const auto& c : spritesOf(sprite)) glyphs[c.y][c.x] = static_cast<char>(c.frame + 65);
    std::map<double, std::string> lines;
    for (const auto& [y, row] : glyphs)
      for (const auto& [x, ch] : row) lines[y] += ch;
    return lines;
  }
  // Compares a whole line, not a part of it. Spaces are not in the lines, so a text of two words
  // is passed as one, such as CODIGOSECRETO.
  bool lettersDrawn(const std::string& sprite, const std::string& letters) {
    for (const auto& [y, line] : letterLines(sprite))
      if (line == letters) return true;
    return false;
  }
  // The TTF texts the last frame drew.
  std::vector<platform::DrawCommand> texts() {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Text) out.push_back(c);
    return out;
  }
  // The text must match exactly; a part of a longer text does not count.
  bool textDrawn(const std::string& text) {
    for (const auto& c : texts())
      if (c.text == text) return true;
    return false;
  }
  // The position in the last frame's commands of the first one that `is`; -1 for none.
  template <class P>
  long firstDrawn(P is) {
    // Commands stand in drawing order, so of two positions the higher one lies on top.
    const auto& all = recorder->commands();
    for (size_t i = 0; i < all.size(); ++i)
      if (is(all[i])) return static_cast<long>(i);
    return -1;
  }
  // The same search from the end. The index is unsigned, so it is tested before it is lowered,
  // which also lets an empty frame fall through to -1.
  template <class P>
  long lastDrawn(P is) {
    const auto& all = recorder->commands();
    for (size_t i = all.size(); i-- > 0;)
      if (is(all[i])) return static_cast<long>(i);
    return -1;
  }
  // The opaque black band over the GUI's top `height` units.
  static auto band(double height) {
    // The height is captured by value, because the returned test outlives this call.
    return [height](const platform::DrawCommand& c) {
      return c.kind == platform::DrawKind::Rectangle && !c.outline && c.colour == platform::c_black && c.alpha == 1 &&
             c.x == 0 && c.y == 0 && c.x2 == 1920 && c.y2 == height;
    };
  }
  static auto spriteCommand(const std::string& sprite) {
    // Looks the sprite up once and carries its index in the lambda.
    return [index = platform::spriteIndex(sprite)](const platform::DrawCommand& c) { return c.sprite == index; };
  }
  // Takes filled and outlined rectangles alike, so tests tell the parts of a screen apart by
  // colour.
  std::vector<platform::DrawCommand> rectanglesOf(uint32_t colour) {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Rectangle && c.colour == colour) out.push_back(c);
    return out;
  }
};

// ---- Laboratory ----

class LaboratoryTest : public LabScreensTest {
 protected:
  LaboratoryTest() { toRoom(shell::rooms::kLaboratory); }
  LaboratoryView* lab() { return the<LaboratoryView>(); }
};

// The carousel is not drawn as a ring: entry 3 is three places from entry 0 and stays hidden,
// though one press of the up arrow reaches it.
TEST_F(LaboratoryTest, OpensOnTheAchievementsEntryWithTheFourLabels) {
  EXPECT_EQ(lab()->actual_index, 0);
  EXPECT_EQ(lab()->menu_offset, 0);
  EXPECT_EQ(lab()->menu[0], "Logros");
  EXPECT_EQ(lab()->menu[1], "Fusion");
  EXPECT_EQ(lab()->menu[2], "Enciclopedia");
  EXPECT_EQ(lab()->menu[3], "Codigo secreto");
  EXPECT_EQ(lab()->menu_details[3], "Ingresa el codigo secreto para desbloquear contenido");
  steps(1);
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "LABORATORIO"));
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "LOGROS"));
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "FUSION"));
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "ENCICLOPEDIA"));
  EXPECT_FALSE(lettersDrawn("spr_font_menu_2", "CODIGOSECRETO")) << "three places away";
}

// The first detail has its own text in each language, while the second comes from the loaded list.
// Both must agree on the language.
TEST_F(LaboratoryTest, TheAchievementsDetailIsInTheLanguageOfTheOtherDetails) {
  const std::pair<const char*, const char*> languages[] = {
      {"ESP", "Revisa los logros que has conseguido"},
      {"ENG", "Check the achievements you have earned"},
      {"PRT", "Veja as conquistas que voce ja conseguiu"},
  };
  for (const auto& [lang, line] : languages) {
    SCOPED_TRACE(lang);
    g().LANG = lang;
    // Setting `LANG` alone does not reload the texts. The room is then opened again, because the
    // labels are read at opening.
    shell::init_langs_list(lang);
    engine().gotoRoom(shell::rooms::kLaboratory);
    // One step to enter the room, one to draw it.
    steps(2);
    EXPECT_EQ(lab()->menu_details[0], line);
    EXPECT_EQ(lab()->menu_details[1], shell::get_text(54));
    EXPECT_TRUE(textDrawn(line));
  }
}

// The index wraps from 0 to 3, but the offset travels the whole way: one step covers a fifth of 3,
// which is 0.6.
TEST_F(LaboratoryTest, TheArrowsWrapAndTheCarouselSlidesBackOverTheWholeList) {
  click(kUpX, kUpY);
  EXPECT_EQ(lab()->actual_index, 3);
  EXPECT_EQ(lab()->menu_offset_target, 3);
  EXPECT_NEAR(lab()->menu_offset, 3 * 0.2, 1e-9) << "a fifth of the way each step";
  EXPECT_EQ(plays("snd_hud_move"), 1);
  steps(60);
  EXPECT_NEAR(lab()->menu_offset, 3, 1e-3);
  click(kDownX, kDownY);
  EXPECT_EQ(lab()->actual_index, 0);
  // With the step of the click that makes four: 3 * 0.8^4 is about 1.23, still between the
  // entries. A jump straight to 0 would fail here.
  steps(3);
  EXPECT_GT(lab()->menu_offset, 1) << "slides back through the middle entries";
}

// The band acts by the current entry: 0 and 3 open an overlay with the accept sound, 1 does
// nothing at all, and 2 changes the room in silence.
TEST_F(LaboratoryTest, TheCentreBandActsOnTheCurrentEntry) {
  click(kBandX, kBandY);
  ASSERT_EQ(count<LogrosView>(), 1);
  EXPECT_EQ(the<LogrosView>()->depth, -50);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  the<LogrosView>()->destroy();
  steps(1);

  click(kDownX, kDownY);  // fusion: nothing behind it
  // The wait brings the carousel to rest and lets the earlier blips run out, so the counts of 0
  // below speak for this press alone.
  steps(120);
  click(kBandX, kBandY);
  EXPECT_EQ(plays("snd_hud_acept"), 0);
  EXPECT_EQ(plays("snd_hud_move"), 0);
  EXPECT_EQ(count<LogrosView>() + count<SecretCodeView>(), 0);
  EXPECT_EQ(room(), shell::rooms::kLaboratory);

  // Two presses up from entry 1: to 0, then wrapping to 3.
  click(kUpX, kUpY);
  click(kUpX, kUpY);  // the secret codes
  steps(120);
  click(kBandX, kBandY);
  ASSERT_EQ(count<SecretCodeView>(), 1);
  EXPECT_EQ(the<SecretCodeView>()->depth, -50);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  the<SecretCodeView>()->destroy();

  // Up from 3 to 2, with the overlay destroyed first because it would hold the laboratory still.
  click(kUpX, kUpY);  // the encyclopedia
  steps(120);
  click(kBandX, kBandY);
  steps(1);
  EXPECT_EQ(room(), collection::kEnciclopedyRoom);
  EXPECT_EQ(plays("snd_hud_acept"), 0);
}

// The up zone and the band overlap. Inside the up zone a press only moves the carousel. On the
// zone's edge at x = 1614 it is no longer the arrow's, falls to the band and opens entry 3.
TEST_F(LaboratoryTest, ZonesExcludeTheirEdgesAndTheArrowsWinOverTheBand) {
  click(1700, 300);  // inside the up zone and the band
  EXPECT_EQ(lab()->actual_index, 3);
  EXPECT_EQ(count<SecretCodeView>() + count<LogrosView>(), 0) << "moves, opens nothing";
  click(1614, 300);  // the up zone's left edge: the band's
  EXPECT_EQ(lab()->actual_index, 3);
  EXPECT_EQ(count<SecretCodeView>(), 1);
  the<SecretCodeView>()->destroy();
  click(102, 50);  // the back zone's right edge
  click(50, 117);  // its bottom edge
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kLaboratory);
  // The last point inside the back zone, one unit short of both edges pressed above.
  click(101, 116);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
}

// The keys are Escape, up, down and Enter. Other screens answer to some of them, this one to none.
TEST_F(LaboratoryTest, TakesNoKeys) {
  for (int vk : {27, 38, 40, 13}) key(vk);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kLaboratory);
  EXPECT_EQ(lab()->actual_index, 0);
  EXPECT_EQ(count<LogrosView>(), 0);
}

// While an overlay is open the laboratory takes no presses and its carousel rests, but it is still
// drawn and its arrows still move.
TEST_F(LaboratoryTest, AnOpenOverlayHoldsTheLaboratoryStillAndItsClosingPressIsNotTaken) {
  click(kBandX, kBandY);
  ASSERT_EQ(count<LogrosView>(), 1);
  lab()->menu_offset_target = 2;  // were it stepping, the carousel would move
  const double phase = lab()->arrow_phase;
  // Both arrows, the band and a point on none of them.
  for (auto [x, y] : {std::pair{kUpX, kUpY}, {kDownX, kDownY}, {kBandX, kBandY}, {1000.0, 1000.0}}) click(x, y);
  EXPECT_EQ(lab()->actual_index, 0);
  EXPECT_EQ(lab()->menu_offset, 0);
  EXPECT_NE(lab()->arrow_phase, phase) << "the arrows keep bobbing";
  EXPECT_EQ(count<LogrosView>(), 1);

  // Puts the target back, so the carousel has nowhere to go once the overlay closes.
  lab()->menu_offset_target = 0;
  // Both back buttons lie under this point. The press must close the overlay without also leaving
  // the room, which the step below would show.
  click(50, 50);  // the overlay's back button over the laboratory's
  EXPECT_EQ(count<LogrosView>(), 0);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kLaboratory);
  click(kDownX, kDownY);
  EXPECT_EQ(lab()->actual_index, 1) << "works again once the overlay is gone";
}

// The detail follows the chosen entry at once, even while the carousel is still sliding towards
// it.
TEST_F(LaboratoryTest, DrawsTheDetailOfTheCurrentEntryTheGoldAndTheBobbingArrows) {
  g().gameData->gold = 4321;
  click(kDownX, kDownY);
  steps(1);  // the carousel is still between entries 0 and 1
  EXPECT_TRUE(textDrawn("Fusiona las capsulas para obtener mas contenido"));
  EXPECT_TRUE(neutralTextDrawn("4321"));
  // Samples the curve at the phase that the last frame drew with. The arrows move in opposite
  // directions: at a value of 0.5 they would stand at 352 and 675.
  const double c = platform::curves().sample(0, "curva1", lab()->arrow_phase);
  const auto arrows = spritesOf("spr_hud_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_NEAR(arrows[0].y, 342 + 20 * c, 1e-9);
  EXPECT_NEAR(arrows[1].y, 685 - 20 * c, 1e-9);
  EXPECT_EQ(arrows[0].x, 1722);
  EXPECT_EQ(arrows[0].xscale, 8);
  EXPECT_EQ(arrows[0].alpha, 0.8);
}

// ---- Achievements overlay ----

class LogrosTest : public LaboratoryTest {
 protected:
  // The laboratory opens on entry 0, so one press on the band brings up the achievements.
  LogrosTest() { click(kBandX, kBandY); }
  LogrosView* logros() { return the<LogrosView>(); }
  void wheel(int direction) {
    engine().input().mouseWheel(direction);
    steps(1);
  }
};

// Eight cards of 197 units make 1576, the view shows 1080 - 160 = 920, and the remaining 656 can
// be scrolled. A wheel notch moves the target by 90 and the list covers 15 percent of the rest
// each step, so 13.5 after the first.
TEST_F(LogrosTest, EightCardsScrollByWheelBetweenZeroAndMaxScroll) {
  ASSERT_NE(logros(), nullptr);
  EXPECT_EQ(logros()->max_scroll, 197 * 8 - (1080 - 160));
  wheel(+1);
  EXPECT_EQ(logros()->scroll_target, 0) << "clamped at the top";
  wheel(-1);
  EXPECT_EQ(logros()->scroll_target, 90);
  EXPECT_NEAR(logros()->scroll_offset, 90 * 0.15, 1e-9);
  // 13 notches down would ask for 1170; the target stops at 656.
  for (int i = 0; i < 12; ++i) wheel(-1);
  EXPECT_EQ(logros()->scroll_target, logros()->max_scroll);
  steps(120);
  EXPECT_NEAR(logros()->scroll_offset, logros()->max_scroll, 0.01);
  steps(1);
  EXPECT_EQ(rectanglesOf(11498330).size(), 1u) << "the thumb";
  const auto thumb = rectanglesOf(11498330)[0];
  EXPECT_NEAR(thumb.y2, 1080 - 20, 0.05) << "the thumb reaches the bottom of the track";
}

// Sends the button and the moves separately, since a drag needs the button down across steps.
// Going up from 800 to 500 scrolls by 300. Going down to 900, below the starting point, would give
// -100 and stops at 0.
TEST_F(LogrosTest, ADragMovesTheListWithTheFinger) {
  auto& in = engine().input();
  in.mouseMove(900, 800);
  in.mouseButton(platform::mb::left, true);
  steps(1);
  EXPECT_TRUE(logros()->dragging);
  in.mouseMove(900, 500);
  steps(1);
  EXPECT_EQ(logros()->scroll_target, 300);
  in.mouseMove(900, 900);
  steps(1);
  EXPECT_EQ(logros()->scroll_target, 0) << "clamped";
  in.mouseButton(platform::mb::left, false);
  steps(1);
  EXPECT_FALSE(logros()->dragging);
}

// Four cards take 788 of the 920 units, so nothing is left to scroll. The overlay is closed before
// the table shrinks and then opened anew, because the scroll range has to fit the new number of
// cards.
TEST_F(LogrosTest, ShortListsNeitherScrollNorShowABar) {
  logros()->destroy();
  g().achievements.resize(4);
  steps(1);
  click(kBandX, kBandY);
  ASSERT_NE(logros(), nullptr);
  EXPECT_EQ(logros()->max_scroll, 0);
  wheel(-1);
  steps(1);
  EXPECT_EQ(logros()->scroll_offset, 0);
  // Neither colour of the bar may appear.
  EXPECT_TRUE(rectanglesOf(11498330).empty());
  EXPECT_TRUE(rectanglesOf(2958115).empty());
  EXPECT_TRUE(textDrawn("0/4"));
}

// The unlock happens while the overlay is open, and the next frame already shows it. A locked card
// gives away neither its title nor its description.
TEST_F(LogrosTest, LockedCardsShowBloqueadoAndADarkIconUnlockedOnesTheirTexts) {
  collection::unlockAchievement(3);
  steps(1);
  EXPECT_TRUE(textDrawn("Código Maestro"));
  EXPECT_TRUE(textDrawn("Ingresa un código secreto válido."));
  EXPECT_FALSE(textDrawn("Primera Victoria"));
  EXPECT_FALSE(textDrawn("Gana tu primera batalla en cualquier modo de juego."));
  EXPECT_TRUE(textDrawn("Bloqueado"));
  EXPECT_TRUE(textDrawn("1/8"));
  int dark = 0, white = 0;
  for (const auto& c : spritesOf("spr_icon_menu")) {
    // The boxes start at x = 1690, which sets their icons apart from others that use the same
    // sprite.
    if (c.x != 1920 - 80 - 20 - 130) continue;  // the cards' image boxes, not the laboratory's icon
    dark += c.colour == 1644825;
    white += c.colour == platform::c_white && c.frame == 3;
  }
  EXPECT_EQ(white, 1);
  // 920 units of view over 197 a card is about 4.7, hence four whole cards and part of a fifth.
  EXPECT_EQ(dark, 4) << "the locked cards on screen: five fit, one is unlocked";
}

// Escape does nothing here, and x = 102 is the edge of the back zone, which does not count.
TEST_F(LogrosTest, OnlyTheBackZoneClosesIt) {
  key(27);
  EXPECT_EQ(count<LogrosView>(), 1);
  click(102, 60);
  EXPECT_EQ(count<LogrosView>(), 1);
  click(60, 60);
  EXPECT_EQ(count<LogrosView>(), 0);
  EXPECT_EQ(plays("snd_hud_close"), 1);
}

// Scrolls a card halfway past the list's top and reads the drawing order: first the laboratory and
// the cards, then the black band, then the title and the count. Any other order would let cards
// show through the header or hide the title.
TEST_F(LogrosTest, TheCardsScrollUnderAnOpaqueHeader) {
  logros()->scroll_target = 110;
  // Enough steps for the list to come to rest near the new target.
  steps(80);
  ASSERT_LT(logros()->cardTop(0), LogrosView::kListTop);
  ASSERT_GT(logros()->cardTop(0) + LogrosView::kCardHeight, LogrosView::kListTop) << "a card half under the header";
  const long header = firstDrawn(band(LogrosView::kListTop));
  // Without a band the position would be -1 and the comparisons below would mean nothing.
  ASSERT_GE(header, 0);
  // A card is filled with one of these two colours, so both are searched.
  const long last_card = lastDrawn([](const platform::DrawCommand& c) {
    return c.kind == platform::DrawKind::Rectangle && (c.colour == 3417116 || c.colour == 1446418);
  });
  EXPECT_LT(last_card, header) << "the cards lie under the band";
  EXPECT_LT(lastDrawn(spriteCommand("spr_cloud_header")), header) << "so does the laboratory's header";
  // The laboratory writes in this font too; the last use in the frame is the overlay's title.
  const long title = lastDrawn(spriteCommand("spr_font_menu_2"));
  const long count = firstDrawn([](const platform::DrawCommand& c) { return c.text == "0/8"; });
  EXPECT_GT(title, header);
  EXPECT_GT(count, header) << "the title and the count stand on it";
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "LOGROS"));
}

// An empty table is filled on opening, so the overlay does not depend on an earlier set-up.
TEST_F(LaboratoryTest, TheAchievementsOverlayBuildsAMissingTable) {
  g().achievements.clear();
  click(kBandX, kBandY);
  EXPECT_EQ(g().achievements.size(), 8u);
}

// ---- Secret-code overlay ----

constexpr double kBoxX = 960, kBoxY = 455, kConfirmX = 960, kConfirmY = 630;

// One press up wraps from entry 0 to the secret codes, and the band opens the overlay. Each test
// therefore begins with the box at rest and no text in it.
class SecretCodeTest : public LaboratoryTest {
 protected:
  SecretCodeTest() {
    click(kUpX, kUpY);
    click(kBandX, kBandY);
  }
  SecretCodeView* view() { return the<SecretCodeView>(); }
  // Feeds characters as typed text. Enter and Backspace go through `key` instead.
  void type(const std::string& text) {
    engine().input().textInput(text);
    steps(1);
  }
  // The whole path of a code: a press on the box starts editing, the text goes to the keyboard and
  // Enter submits it.
  void enterCode(const std::string& text) {
    click(kBoxX, kBoxY);
    type(text);
    key(13);
  }
  int snackbars() { return count<shell::SnackbarView>(); }
};

// On a GUI of 1920 by 1080 the box is 900 wide around the centre, so 510 to 1410, and its top is
// at 0.38 of the height, 410.4. The confirm zone hangs from the box's bottom at 500.4 and runs
// from 545.4 to 685.4.
TEST_F(SecretCodeTest, LayoutFollowsTheGuiSize) {
  ASSERT_NE(view(), nullptr);
  // The opening press was at 600, 430, inside these bounds. Had the overlay taken it, editing
  // would have started.
  EXPECT_FALSE(view()->editing) << "the press that opened it lay on the box, yet is not taken";
  const auto box = SecretCodeView::box();
  EXPECT_EQ(box.left, 510);
  EXPECT_EQ(box.right, 1410);
  EXPECT_NEAR(box.top, 410.4, 1e-9);
  const auto confirm = SecretCodeView::confirmZone();
  EXPECT_EQ(confirm.left, 760);
  EXPECT_NEAR(confirm.top, 500.4 + 130 - 85, 1e-9);
  EXPECT_NEAR(confirm.bottom, 500.4 + 130 + 55, 1e-9);
}

// Case and the spaces around a code do not matter. The text reaches `input_text` when editing
// ends, not letter by letter.
TEST_F(SecretCodeTest, AnAcceptedCodeClosesWithTheAcceptSoundAndNoMessage) {
  click(kBoxX, kBoxY);
  EXPECT_TRUE(view()->editing);
  EXPECT_TRUE(engine().input().textKeyboardOpen());
  type("  tidalmoss ");
  EXPECT_EQ(view()->input_text, "") << "not taken while typing";
  // Counted beforehand, because the press that opened the overlay played the same sound.
  const int accepts = plays("snd_hud_acept");
  key(13);
  EXPECT_EQ(count<SecretCodeView>(), 0);
  EXPECT_EQ(plays("snd_hud_acept"), accepts + 1);
  EXPECT_FALSE(engine().input().textKeyboardOpen());
  EXPECT_EQ(snackbars(), 0);
  EXPECT_EQ(g().gameData->gold, 500);
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("500")) << "the laboratory shows the new gold";
}

// A space inside a code is not removed, so this one is wrong. The box is then emptied and editing
// ends, which leaves the overlay ready for the next code.
TEST_F(SecretCodeTest, ARefusedCodeEmptiesTheBoxAndStaysOpen) {
  enterCode("TIDAL MOSS");
  ASSERT_EQ(count<SecretCodeView>(), 1);
  EXPECT_FALSE(view()->editing);
  EXPECT_EQ(view()->input_text, "");
  EXPECT_EQ(snackbars(), 1);
  EXPECT_EQ(the<shell::SnackbarView>()->text, "Código incorrecto");
  enterCode("BONTIV382");
  EXPECT_EQ(count<SecretCodeView>(), 0) << "another try is taken";
}

// Whether there is something to submit is asked of the raw text. Three spaces pass, are refused as
// a wrong code and bring up the message, while an empty box is ignored by the button and by Enter.
TEST_F(SecretCodeTest, EmptyTextIsNotSubmittedButSpacesAre) {
  click(kConfirmX, kConfirmY);
  EXPECT_EQ(snackbars(), 0);
  enterCode("");
  EXPECT_EQ(snackbars(), 0);
  EXPECT_EQ(count<SecretCodeView>(), 1);
  click(kBoxX, kBoxY);
  type("   ");
  click(1800, 1000);  // outside the box: kept, not submitted
  EXPECT_EQ(view()->input_text, "   ");
  EXPECT_EQ(snackbars(), 0);
  click(kConfirmX, kConfirmY);
  EXPECT_EQ(snackbars(), 1);
  EXPECT_EQ(view()->input_text, "");
}

// While editing, a press outside the box is used up by ending the edit: the back zone does not
// close and the confirm zone does not submit. The text is kept, and a second press on the confirm
// zone sends it.
TEST_F(SecretCodeTest, WhileEditingOnlyAPressOutsideTheBoxEndsItAndDoesNothingElse) {
  click(kBoxX, kBoxY);
  type("SILTHORN");
  click(kBoxX, kBoxY);
  EXPECT_TRUE(view()->editing) << "a press inside the box";
  click(50, 50);  // back zone
  ASSERT_EQ(count<SecretCodeView>(), 1);
  EXPECT_FALSE(view()->editing);
  EXPECT_EQ(view()->input_text, "SILTHORN");
  EXPECT_EQ(plays("snd_hud_close"), 0);
  click(kBoxX, kBoxY);
  EXPECT_EQ(engine().input().keyboard_string, "SILTHORN") << "editing resumes from the text";
  click(kConfirmX, kConfirmY);
  EXPECT_EQ(count<SecretCodeView>(), 1) << "the confirm zone does not act while editing";
  EXPECT_EQ(g().gameData->gold, 0);
  click(kConfirmX, kConfirmY);
  EXPECT_EQ(count<SecretCodeView>(), 0);
  EXPECT_EQ(g().gameData->gold, 250);
}

// The limit is 20 characters. After one Backspace 19 are left, so of the two typed letters only
// the ñ fits, although it takes two bytes.
TEST_F(SecretCodeTest, TypedTextKeepsTwentyCharactersWhateverItHolds) {
  click(kBoxX, kBoxY);
  type(std::string(1000, 'x'));
  EXPECT_EQ(engine().input().keyboard_string, std::string(20, 'x'));
  key(8);
  type("ñü");
  EXPECT_EQ(engine().input().keyboard_string, std::string(19, 'x') + "ñ") << "characters, not bytes";
  // More presses than characters: Backspace on an empty text must do no harm.
  for (int i = 0; i < 25; ++i) key(8);
  // Broken UTF-8, control characters, a zero byte and a cut-off letter. The first string is given
  // its length and the zero byte is added apart, as a plain literal would end at it.
  type(std::string("\xff\xfe\x01\t\n", 5) + std::string(1, '\0') + "\xc3");
  steps(1);
  key(13);
  // One message means that something was left to submit and was refused; the overlay stays open.
  EXPECT_EQ(snackbars(), 1);
  EXPECT_EQ(count<SecretCodeView>(), 1);
}

TEST_F(SecretCodeTest, EscapeDoesNothingTheBackZoneCloses) {
  key(27);
  EXPECT_EQ(count<SecretCodeView>(), 1);
  click(60, 60);
  EXPECT_EQ(count<SecretCodeView>(), 0);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kLaboratory);
}

// The cursor is the white rectangle. Counting it over 60 frames with wide bounds accepts a blink
// of any phase.
TEST_F(SecretCodeTest, DrawsTheTextTheBoxAndABlinkingCursorWhileEditing) {
  click(kBoxX, kBoxY);
  type("Ab1");
  int with_cursor = 0;
  for (int i = 0; i < 60; ++i) {
    steps(1);
    with_cursor += !rectanglesOf(platform::c_white).empty();
  }
  EXPECT_GT(with_cursor, 15);
  EXPECT_LT(with_cursor, 45) << "visible half of the time";
  EXPECT_FALSE(rectanglesOf(16747610).empty()) << "the editing outline";
  const auto glyphs = spritesOf("spr_minimal_font");
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_NEAR(glyphs[1].x - glyphs[0].x, 63, 1e-9) << "63 units a character";
  // The text starts 22 units inside the left edge at 510.
  EXPECT_NEAR(glyphs[0].x, 510 + 22, 1e-9);
  // Enter refuses the code, and the outline goes from the editing colour to the resting one.
  key(13);  // refused
  steps(1);
  EXPECT_FALSE(rectanglesOf(6243910).empty()) << "the resting outline";
  EXPECT_TRUE(textDrawn("Ingresa tu código secreto:"));
  EXPECT_TRUE(neutralTextDrawn("CONFIRMAR"));
}

// The same drawing order as in the achievements overlay: the laboratory's header, the band over
// the top 150 units, then the title.
TEST_F(SecretCodeTest, ItsTitleStandsOnAnOpaqueBandOverTheLaboratorysHeader) {
  steps(1);
  const long header = firstDrawn(band(150));
  ASSERT_GE(header, 0);
  EXPECT_LT(lastDrawn(spriteCommand("spr_cloud_header")), header);
  EXPECT_GT(lastDrawn(spriteCommand("spr_font_menu_2")), header);
}

// With a margin of 22 on each side, 856 of the 900 units are left for text. 13 characters of 63
// take 819 and keep their width. 14 would need 882, so each gets 856 / 14, about 61.1, and 20 get
// 42.8 each.
TEST_F(SecretCodeTest, ALongCodeIsDrawnNarrowerInsideItsBox) {
  const SecretCodeView::Rect box = SecretCodeView::box();
  ASSERT_EQ(box.right - box.left, 900) << "the box keeps its size";
  struct Case {
    size_t characters;
    double advance;
  };
  for (Case c : {Case{13, 63}, Case{14, 856.0 / 14}, Case{20, 856.0 / 20}}) {
    SCOPED_TRACE(c.characters);
    click(kBoxX, kBoxY);
    // Sets the text directly, replacing what the case before left in the box.
    engine().input().keyboard_string = std::string(c.characters, 'W');
    steps(1);
    const auto glyphs = spritesOf("spr_minimal_font");
    ASSERT_EQ(glyphs.size(), c.characters);
    EXPECT_NEAR(glyphs[0].x, box.left + 22, 1e-9);
    EXPECT_NEAR(glyphs[1].x - glyphs[0].x, c.advance, 1e-9);
    const double glyph_width = platform::spriteWidth(platform::spriteIndex("spr_minimal_font"));
    // Text drawn narrower must still end before the right margin.
    EXPECT_LE(glyphs.back().x + glyph_width * glyphs.back().xscale, box.right - 22 + 1e-9);
    const double glyph_height = platform::spriteHeight(platform::spriteIndex("spr_minimal_font"));
    EXPECT_GE(glyphs[0].y, box.top);
    EXPECT_LE(glyphs[0].y + glyph_height * glyphs[0].yscale, box.bottom);
    // The cursor may be in the dark half of its blink, so this waits for it to show, at most 30
    // steps.
    for (int i = 0; i < 30 && rectanglesOf(platform::c_white).empty(); ++i) steps(1);
    const auto cursor = rectanglesOf(platform::c_white);
    ASSERT_FALSE(cursor.empty());
    EXPECT_LE(cursor[0].x2, box.right) << "the cursor after the last character, still in the box";
    click(100, 800);  // ends editing
  }
}

// No press ends the edit here, so the overlay has to close the keyboard when the room goes away.
TEST_F(SecretCodeTest, LeavingTheRoomWhileEditingClosesTheKeyboard) {
  click(kBoxX, kBoxY);
  ASSERT_TRUE(engine().input().textKeyboardOpen());
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  EXPECT_FALSE(engine().input().textKeyboardOpen());
}

// ---- Encyclopedia ----

class EncyclopediaTest : public LabScreensTest {
 protected:
  EncyclopediaTest() { toRoom(collection::kEnciclopedyRoom); }
  EnciclopedyView* view() { return the<EnciclopedyView>(); }
  // Taken from the roster's size, so the wrap tests hold when fighters are added.
  int last() { return static_cast<int>(g().character.size()) - 1; }
};

// The address shows that the view points into the global roster and keeps no copy. The tests below
// rely on this when they change a fighter while the screen is open.
TEST_F(EncyclopediaTest, PagesWrapBothWaysByKeyAndArrowWithoutSound) {
  EXPECT_EQ(view()->actual_index, 0);
  key(38);
  EXPECT_EQ(view()->actual_index, last());
  EXPECT_EQ(view()->data_player, &g().character.back());
  key(40);
  EXPECT_EQ(view()->actual_index, 0);
  click(910, 318);
  EXPECT_EQ(view()->actual_index, last());
  click(910, 985);
  EXPECT_EQ(view()->actual_index, 0);
  click(910, 985);
  EXPECT_EQ(view()->actual_index, 1);
  // Both points lie on an edge and leave the page at 1.
  click(970, 318);  // the up zone's right edge
  click(910, 1045);  // the down zone's bottom edge
  EXPECT_EQ(view()->actual_index, 1);
  EXPECT_EQ(plays("snd_hud_move"), 0);
  EXPECT_EQ(plays("snd_hud_close"), 0);
}

// Although the laboratory opens this room, both ways out go to the main menu.
TEST_F(EncyclopediaTest, EscapeAndTheBackZoneLeadToTheMainMenu) {
  key(27);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  engine().gotoRoom(collection::kEnciclopedyRoom);
  steps(1);
  EXPECT_EQ(view()->actual_index, 0) << "opens on fighter 0 every time";
  click(50, 50);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

// A locked fighter is drawn black and its names are replaced, but its numbers stay readable.
TEST_F(EncyclopediaTest, ALockedFighterIsASilhouetteWithoutNamesButWithItsStats) {
  g().character[10].locked = true;
  for (int i = 0; i < 10; ++i) key(40);
  steps(1);
  const auto& record = g().character[10];
  const auto idle = spritesOf(record.sprite_idle);
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].colour, platform::c_black);
  EXPECT_EQ(idle[0].xscale, 4);
  EXPECT_TRUE(lettersDrawn("spr_font_menu", "BLOQUEADO"));
  int sin_datos = 0;
  // The line is SIN DATOS without its space. It must appear three times in place of names.
  for (const auto& [y, line] : letterLines("spr_font_menu_2")) sin_datos += line == "SINDATOS";
  EXPECT_EQ(sin_datos, 3);
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "ESPECIALES"));
  EXPECT_TRUE(lettersDrawn("spr_font_menu_2", "ULTIMATE"));
  EXPECT_TRUE(neutralTextDrawn(std::to_string(record.stats.hp) + "/1000"));

  // The lock is read on each frame: one step later the colours are back, without turning the page.
  g().character[10].locked = false;
  steps(1);
  EXPECT_EQ(spritesOf(record.sprite_idle)[0].colour, platform::c_white);
  EXPECT_FALSE(lettersDrawn("spr_font_menu", "BLOQUEADO"));
}

// Sprites have different heights and origins, so the drawn y has to make up for both. At scale 4,
// a sprite 100 high with its origin at 90 would be drawn at y = 690 for its feet to stand at 730.
TEST_F(EncyclopediaTest, TheIdleSpriteStandsOnTheShadowWhateverItsOrigin) {
  for (int i = 0; i < 6; ++i) {
    steps(1);
    const auto& record = g().character[static_cast<size_t>(view()->actual_index)];
    const int sprite = platform::spriteIndex(record.sprite_idle);
    const auto idle = spritesOf(record.sprite_idle);
    ASSERT_EQ(idle.size(), 1u);
    EXPECT_EQ(idle[0].x, 330);
    const double bottom = idle[0].y + 4 * (platform::spriteHeight(sprite) - platform::spriteYOffset(sprite));
    EXPECT_NEAR(bottom, 730, 1e-9) << record.name;
    key(40);
  }
}

// With four frames, say, steps 1 to 8 show frame 1, steps 9 to 16 frame 2, and frame 0 comes back
// at step 25.
TEST_F(EncyclopediaTest, IdleFramesTickOnTheFirstStepThenEveryEight) {
  const int frames = view()->max_image_index;
  ASSERT_GT(frames, 1) << "fighter 0's idle has several frames";
  EXPECT_EQ(view()->actual_image_index, 0);
  std::vector<int> seen;
  for (int i = 0; i < 8 * frames; ++i) {
    steps(1);
    seen.push_back(view()->actual_image_index);
  }
  // The first step after opening ticks at once, then each frame holds for 8 steps.
  for (int i = 0; i < 8 * frames; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], (1 + i / 8) % frames) << i;
  // A counter left past the end of a shorter sprite still draws a valid frame, then returns to 0.
  view()->actual_image_index = frames + 3;
  // Drawing takes the counter modulo the frame count. With four frames, a counter of 7 draws frame
  // 3.
  EXPECT_EQ(view()->drawnFrame(), 3 % frames);
  // Makes the tick fall on the next step, where the counter is past the end and goes back to 0.
  view()->alarm[0] = 1;
  steps(1);
  EXPECT_EQ(view()->actual_image_index, 0);
  // A sprite with a single frame has to stay on frame 0 through several ticks.
  view()->max_image_index = 1;
  for (int i = 0; i < 20; ++i) {
    steps(1);
    EXPECT_EQ(view()->drawnFrame(), 0);
  }
}

// One line of the stat table, where `row` is the index in `kEnciclopedyStats`.
struct BarCase {
  int row;
  int value;
  int maximum;
  double fill;  // the filled width, 0 for none
};

// A full bar is 300 wide: 450 of 1000 fills 135 and 25 of 100 fills 75. 30 of 15 stops at 300, yet
// its text still says 30/15.
TEST_F(EncyclopediaTest, StatBarsFillByTheClampedRatioAndShowTheValue) {
  auto& stats = g().character[0].stats;
  stats.hp = 450;
  stats.attack = 30;  // above its maximum
  stats.defense = 20;  // at it
  stats.speed = 0;
  stats.valoration_point = 25;
  steps(1);
  const BarCase cases[] = {{0, 450, 1000, 135}, {1, 30, 15, 300}, {2, 20, 20, 300}, {3, 0, 10, 0}, {4, 25, 100, 75}};
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.row);
    const auto& bar = collection::kEnciclopedyStats[static_cast<size_t>(c.row)];
    // Each bar has its own colour, which is how its fill is found among the rectangles.
    const auto fills = rectanglesOf(bar.colour);
    if (c.fill == 0) {
      // A value of 0 draws no fill at all, not one of zero width.
      EXPECT_TRUE(fills.empty());
    } else {
      ASSERT_EQ(fills.size(), 1u);
      EXPECT_NEAR(fills[0].x2 - fills[0].x, c.fill, 1e-9);
    }
    EXPECT_TRUE(neutralTextDrawn(std::to_string(c.value) + "/" + std::to_string(c.maximum)));
  }
  // The track is drawn for all five rows, also for the empty one.
  EXPECT_EQ(rectanglesOf(3947580).size(), 5u) << "five tracks";
}

}  // namespace
