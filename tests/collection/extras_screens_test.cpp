/*
 * Plays the options, credits and tutorial screens inside the running engine. A fixture opens its
 * room by way of the main menu, then a test feeds clicks and keys, advances the engine by steps
 * and looks at the view's fields, the recorded draw commands, the sounds and the files. A room
 * change takes effect on a step, so `steps(1)` follows each `gotoRoom`. The view is looked up
 * again on each use, because a reopened room has a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "collection/credits_view.h"
#include "collection/options_view.h"
#include "collection/tutorial_view.h"
#include "platform/sequence.h"
#include "shell/overlays.h"
#include "shell/screens_fixture.h"

namespace {

using collection::CreditsView;
using collection::OptionsView;
using collection::TutorialView;
using testing_shell::ScreensTest;

// Holds the assertion of `open` in a void function: the fixtures below call it from their
// constructors, where a fatal assertion cannot be written directly. When it fails there,
// GoogleTest skips the test body.
class ExtrasTest : public ScreensTest {
 protected:
  void open(const char* room) {
    toMainMenu();
    engine().gotoRoom(room);
    steps(1);
    // `this->` is needed because the parameter `room` hides the method.
    ASSERT_EQ(this->room(), room);
  }
  // Clicks the middle of a zone, away from the edges, whose handling differs from screen to
  // screen.
  template <class R>
  void clickIn(const R& r) {
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Clicks and tells whether the click played the move sound (a blip lasts only a few steps).
  template <class R>
  bool clickSounds(const R& r) {
    // Silences earlier blips, so that the one play counted belongs to this click.
    engine().audio().stopAll();
    clickIn(r);
    return plays("snd_hud_move") == 1;
  }
  // The key stays down for a whole step, so a screen that reads the held state sees it; the second
  // step takes the release.
  void holdEscape() {
    engine().input().keyEvent(27, true);
    steps(1);
    engine().input().keyEvent(27, false);
    steps(1);
  }
  // Down and up before one step: a fast key in a window, or any key at a low frame rate.
  void tapEscape() {
    engine().input().keyEvent(27, true);
    engine().input().keyEvent(27, false);
    steps(2);
  }
};

// Each screen leaves for the main menu on a tap of Escape, whether it reads the key as pressed
// (the options) or as held (the credits and the tutorial).
class QuickEscape : public ExtrasTest, public ::testing::WithParamInterface<const char*> {};

// Both key events arrive before a step runs, so the key is already up when the screen looks. The
// tap must still count, and close the screen with one sound.
TEST_P(QuickEscape, ATapBetweenTwoStepsLeavesForTheMainMenu) {
  open(GetParam());
  engine().audio().stopAll();
  tapEscape();
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickEscape,
                         ::testing::Values(shell::rooms::kOptions, shell::rooms::kCredits, shell::rooms::kTutorial));

// Options.

class OptionsTest : public ExtrasTest {
 protected:
  OptionsTest() { open(shell::rooms::kOptions); }
  OptionsView* view() { return engine().world().first<OptionsView>(); }
};

// Opening sets the volume back to 100 but takes the language and the border from the globals. Two
// presses of 10 bring the volume to 80 and the gain to 0.8.
TEST_F(OptionsTest, OpeningRestoresFullVolumeAndReadsTheLanguageAndBorder) {
  EXPECT_EQ(view()->language_list[view()->actual_language_index], "ESP");
  EXPECT_EQ(view()->title_text, "Opciones");
  clickIn(OptionsView::kMusicLeft);
  clickIn(OptionsView::kMusicLeft);
  EXPECT_EQ(view()->music_volume, 80);
  EXPECT_DOUBLE_EQ(engine().audio().masterGain(), 0.8) << "at once";

  // Written while the screen is open; the view picks them up at the next opening.
  g().LANG = "PRT";
  g().preferences.camera_border = 135;
  key(27);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_DOUBLE_EQ(engine().audio().masterGain(), 0.8) << "the volume stays for the run";
  engine().gotoRoom(shell::rooms::kOptions);
  steps(1);
  EXPECT_EQ(view()->music_volume, 100);
  EXPECT_DOUBLE_EQ(engine().audio().masterGain(), 1);
  EXPECT_EQ(view()->language_list[view()->actual_language_index], "PRT");
  EXPECT_DOUBLE_EQ(view()->camera_border, 135);
}

// Covers a code missing from the list, an empty one and no language at all. All three fall back to
// index 0.
TEST_F(OptionsTest, AnUnknownLanguageOpensOnTheFirstCode) {
  for (const char* lang : {"es", ""}) {
    g().LANG = lang;
    engine().gotoRoom(shell::rooms::kOptions);
    steps(1);
    EXPECT_EQ(view()->actual_language_index, 0) << lang;
  }
  g().LANG.reset();
  engine().gotoRoom(shell::rooms::kOptions);
  steps(1);
  EXPECT_EQ(view()->actual_language_index, 0);
}

// The right arrow goes ESP, PRT, ENG and back to ESP; the left arrow goes the other way round.
TEST_F(OptionsTest, TheLanguageArrowsWrapBothWays) {
  // Fetches the view and its index at each call, so it follows the clicks.
  const auto shown = [&] { return view()->language_list[view()->actual_language_index]; };
  EXPECT_TRUE(clickSounds(OptionsView::kLanguageLeft));
  EXPECT_EQ(shown(), "ENG");
  clickIn(OptionsView::kLanguageLeft);
  EXPECT_EQ(shown(), "PRT");
  clickIn(OptionsView::kLanguageRight);
  EXPECT_EQ(shown(), "ENG");
  EXPECT_TRUE(clickSounds(OptionsView::kLanguageRight));
  EXPECT_EQ(shown(), "ESP");
  clickIn(OptionsView::kLanguageRight);
  EXPECT_EQ(shown(), "PRT");
}

// The cases run in order on one open screen and each starts from what the last one left. The
// camera border moves by 5: from 60, 8 presses reach 20, and 36 more reach 200. The music starts
// at its limit of 100, hence 0 presses, and 10 steps of 10 take it to 0.
TEST_F(OptionsTest, ValuesStopAtTheirLimitsAndEveryPressStillSounds) {
  struct Case {
    OptionsView::Rect arrow;
    int presses;
    double want;
  };
  for (const Case& c : {Case{OptionsView::kCameraLeft, 8, 20}, Case{OptionsView::kCameraRight, 36, 200},
                        Case{OptionsView::kMusicRight, 0, 100}, Case{OptionsView::kMusicLeft, 10, 0}}) {
    // The two camera arrows share a row, so the top edge tells which value a case moves.
    const bool camera = c.arrow.top == OptionsView::kCameraLeft.top;
    const auto value = [&] { return camera ? view()->camera_border : view()->music_volume; };
    for (int i = 0; i < c.presses; ++i) clickIn(c.arrow);
    EXPECT_DOUBLE_EQ(value(), c.want);
    EXPECT_TRUE(clickSounds(c.arrow)) << "a press at the limit still sounds";
    EXPECT_DOUBLE_EQ(value(), c.want);
  }
  // The last case left the music at 0, and the gain follows it.
  EXPECT_DOUBLE_EQ(engine().audio().masterGain(), 0);
}

// A press on the left, bottom or right edge itself is outside the zone. One unit inside the corner
// counts and moves the border from 60 to 65.
TEST_F(OptionsTest, ZoneEdgesDoNotCount) {
  const auto& r = OptionsView::kCameraRight;
  click(r.left, (r.top + r.bottom) / 2);
  click((r.left + r.right) / 2, r.bottom);
  click(OptionsView::kBack.right, 50);
  EXPECT_DOUBLE_EQ(view()->camera_border, 60);
  EXPECT_EQ(room(), shell::rooms::kOptions);
  click(r.left + 1, r.top + 1);
  EXPECT_DOUBLE_EQ(view()->camera_border, 65);
}

// Until OK is pressed, a new language or border lives in the view alone. Escape and the back
// button both throw it away: the config file, the globals and the loaded texts stay as they were.
TEST_F(OptionsTest, LeavingDropsTheLanguageAndBorderChanges) {
  const std::string ini = readFile(shell::kConfigFile);
  clickIn(OptionsView::kLanguageLeft);  // ENG
  clickIn(OptionsView::kCameraRight);
  key(27);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  EXPECT_EQ(readFile(shell::kConfigFile), ini);
  EXPECT_EQ(g().LANG, "ESP");
  EXPECT_EQ(shell::get_text(7), "Opciones");
  EXPECT_DOUBLE_EQ(g().preferences.camera_border, 60);

  engine().gotoRoom(shell::rooms::kOptions);
  steps(1);
  clickIn(OptionsView::kCameraLeft);
  clickIn(OptionsView::kBack);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_DOUBLE_EQ(g().preferences.camera_border, 60);
}

// OK writes the language to the config file and reloads the labels within the click, while the
// save of the preferences runs under the notice and is looked for after further steps.
TEST_F(OptionsTest, OkStoresTheLanguageRelabelsTheScreenAndSavesTheBorder) {
  clickIn(OptionsView::kLanguageLeft);  // ENG
  clickIn(OptionsView::kCameraRight);
  clickIn(OptionsView::kOk);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  EXPECT_NE(readFile(shell::kConfigFile).find("ENG"), std::string::npos);
  EXPECT_EQ(g().LANG, "ENG");
  EXPECT_EQ(view()->title_text, "Options");
  EXPECT_EQ(view()->language_text, "Language");
  EXPECT_EQ(view()->music_text, "Music");
  EXPECT_EQ(view()->camera_text, "Camera");
  // 60 plus one press of 5.
  EXPECT_DOUBLE_EQ(g().preferences.camera_border, 65);

  ASSERT_EQ(engine().world().count<shell::SaveProfileSubView>(), 1);
  const auto* notice = engine().world().first<shell::SaveProfileSubView>();
  EXPECT_EQ(notice->message, "Guardando opciones..");
  EXPECT_EQ(notice->done_message, "Opciones guardadas!");
  clickIn(OptionsView::kCameraRight);  // the screen keeps taking input under the notice
  EXPECT_DOUBLE_EQ(view()->camera_border, 70);
  // The border was moved on to 70 after OK, but the saved value is the 65 that OK stored.
  steps(1);
  EXPECT_NE(readFile(shell::kSaveFileName).find("65"), std::string::npos) << "the border in the saved preferences";
  // Long enough for the notice to finish and remove itself; the screen under it stays.
  steps(200);
  EXPECT_EQ(room(), shell::rooms::kOptions);
  EXPECT_EQ(engine().world().count<shell::SaveProfileSubView>(), 0);
}

TEST_F(OptionsTest, AFailedSaveShowsTheFailureTextInsteadOfTheDoneMessage) {
  // A directory where the save's temporary file would go makes the write fail.
  std::filesystem::create_directories(dataPath(std::string(shell::kSaveFileName) + ".tmp"));
  clickIn(OptionsView::kOk);
  steps(2);
  // The failed notice is still up after two steps, so its fields and the frame it drew can be
  // checked.
  const auto* notice = engine().world().first<shell::SaveProfileSubView>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->saved, false);
  EXPECT_EQ(notice->message, "Error al guardar los datos!");
  bool shown = false;
  for (const auto& c : recorder->commands()) shown |= c.kind == platform::DrawKind::Text && c.text == notice->message;
  EXPECT_TRUE(shown);
  for (const auto& c : recorder->commands()) EXPECT_NE(c.text, "Opciones guardadas!");
  EXPECT_EQ(engine().world().count<shell::SnackbarView>(), 0) << "the notice tells it; no second warning";
}

// Credits.

class CreditsTest : public ExtrasTest {
 protected:
  CreditsTest() { open(shell::rooms::kCredits); }
  CreditsView* view() { return engine().world().first<CreditsView>(); }
  // Both arrows have the same x, so the y alone picks one.
  void clickArrow(double y) { click(CreditsView::kArrowX, y); }
};

// Compares the drawn arrows with the rows by their sizes, so a change of scale, row step or row
// count that makes them overlap fails here.
TEST_F(CreditsTest, TheArrowsStayInTheirZonesClearOfTheNames) {
  steps(1);
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // Half of the longer side, so the bound holds whether the sprite is drawn upright or on its
  // side.
  const double half = std::max(platform::spriteWidth(arrow), platform::spriteHeight(arrow)) / 2.0;
  const auto arrows = spritesOf("spr_hud_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  const double glyph = platform::spriteHeight(platform::spriteIndex("spr_minimal_font")) * 6;
  const double first_row = CreditsView::kRowTop;
  // The last row starts `kRows - 1` steps below the first; adding the glyph height gives its lower
  // end.
  const double last_row_bottom = CreditsView::kRowTop + CreditsView::kRowStep * (CreditsView::kRows - 1) + glyph;
  for (const auto& a : arrows) {
    EXPECT_LE(2 * half * a.xscale, CreditsView::kArrowZone) << "no larger than its zone";
    // 540 is half the GUI's height and separates the up arrow from the down arrow.
    if (a.y < 540) {
      EXPECT_LE(a.y + half * a.yscale, first_row) << "the up arrow ends above the first row";
    } else {
      EXPECT_GE(a.y - half * a.yscale, last_row_bottom) << "the down arrow starts below the last row";
    }
  }
}

// 29 entries in a window of 8 rows give first entries from 0 to 21. A move past either end jumps
// to the other one.
TEST_F(CreditsTest, TheWindowWrapsAtBothEnds) {
  ASSERT_EQ(view()->creators.size(), 29u);
  EXPECT_EQ(view()->credits_offset_target, 0);
  key(38);
  EXPECT_EQ(view()->credits_offset_target, 21) << "up from the first window: the last one, 21 to 28";
  key(40);
  EXPECT_EQ(view()->credits_offset_target, 0) << "down from the last window: the first one";
  engine().audio().stopAll();
  clickArrow(CreditsView::kArrowDownY);
  EXPECT_EQ(view()->credits_offset_target, 1);
  EXPECT_EQ(plays("snd_hud_move"), 1);
  clickArrow(CreditsView::kArrowUpY);
  // The first press goes from 1 to 0, the second wraps from 0 to 21.
  clickArrow(CreditsView::kArrowUpY);
  EXPECT_EQ(view()->credits_offset_target, 21);
}

// The window has 22 places, so 30 presses each way pass the wrap in both directions. Rows are read
// on each frame of the slide, not just at rest, since a row past the list would show up between
// two places.
TEST_F(CreditsTest, EveryEntryIsReachedAndNoRowShowsPastTheList) {
  std::set<int> seen;
  for (int press = 0; press < 60; ++press) {
    key(press < 30 ? 40 : 38);
    for (int frame = 0; frame < 20; ++frame) {  // time for the window to settle
      for (int row = 0; row < CreditsView::kRows; ++row) {
        const int entry = view()->rowEntry(row);
        EXPECT_GE(entry, 0);
        EXPECT_LE(entry, 28);
        seen.insert(entry);
      }
      steps(1);
    }
  }
  // 29 different values within 0 to 28 are the whole list.
  EXPECT_EQ(seen.size(), 29u);
}

// The target is 1 after the key. The first step covers 0.2 of it and the second a fifth of the
// remaining 0.8, which makes 0.36. Row 0 then still sits 0.64 of a row below its place: 280 + 75 *
// 0.64 = 328.
TEST_F(CreditsTest, TheWindowEasesAFifthOfTheWayEachFrame) {
  key(40);
  EXPECT_DOUBLE_EQ(view()->credits_offset, 0.2);
  steps(1);
  EXPECT_DOUBLE_EQ(view()->credits_offset, 0.36);
  EXPECT_DOUBLE_EQ(view()->rowY(0), 280 + 75 * (0 - (0.36 - 1)));
}

TEST_F(CreditsTest, TheLinkOpensAndTheBackZoneOrEscapeLeave) {
  clickIn(CreditsView::kLink);
  // The log entry shows that the link was taken; the room does not change.
  EXPECT_TRUE(engine().log().contains("open web link"));
  EXPECT_EQ(room(), shell::rooms::kCredits);
  click(CreditsView::kBack.left, 100);  // the edge
  EXPECT_EQ(room(), shell::rooms::kCredits);
  clickIn(CreditsView::kBack);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);

  // Opens the room again to leave it by key. Stopping the sounds first keeps the close sound of
  // the back zone out of the count.
  engine().gotoRoom(shell::rooms::kCredits);
  steps(1);
  engine().audio().stopAll();
  holdEscape();
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
}

// Tutorial.

class TutorialTest : public ExtrasTest {
 protected:
  TutorialTest() { open(shell::rooms::kTutorial); }
  TutorialView* view() { return engine().world().first<TutorialView>(); }
  platform::SequenceElement* shown() { return engine().world().first<platform::SequenceElement>(); }
  int sequences() { return engine().world().count<platform::SequenceElement>(); }
};

// The view keeps the id of the sequence it started, and that must be the one element on the layer.
TEST_F(TutorialTest, OpensOnPageOneWithItsSequencePlayingOnTheLayer) {
  EXPECT_EQ(view()->actual_index, 0);
  ASSERT_TRUE(platform::layerExists("Sequence"));
  EXPECT_EQ(engine().world().first<platform::RoomLayer>()->depth, -10);
  ASSERT_EQ(sequences(), 1);
  EXPECT_EQ(shown()->id(), view()->sequence_id);
  EXPECT_EQ(shown()->asset, 76);
  EXPECT_TRUE(shown()->playing);
  EXPECT_DOUBLE_EQ(shown()->xscale, 2);
  EXPECT_DOUBLE_EQ(shown()->yscale, 2);
  EXPECT_DOUBLE_EQ(shown()->speed_scale, 1);
  EXPECT_DOUBLE_EQ(shown()->x, 960);
  EXPECT_DOUBLE_EQ(shown()->y, 540);
  // A step has to run before a frame with the hint is recorded.
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("Presiona Boton de golpe para dar golpes basicos"));
  const auto glyphs = spritesOf("spr_font");
  ASSERT_FALSE(glyphs.empty());
  // 47 characters of 24 units are 1128 wide; half of that left of 960 puts the first glyph at 396.
  EXPECT_DOUBLE_EQ(glyphs.front().x, 960 - 47 * 24 / 2.0) << "the hint is centred";
  EXPECT_DOUBLE_EQ(glyphs.front().y, 750);
}

// Left from page 0 wraps to page 6 and right wraps back. A count of one after each turn shows that
// the old sequence is removed when the next one starts.
TEST_F(TutorialTest, PagesTurnRoundWithOneSequenceOnTheLayer) {
  key(37);
  EXPECT_EQ(view()->actual_index, 6);
  EXPECT_EQ(shown()->asset, 73);
  EXPECT_EQ(sequences(), 1);
  key(39);
  EXPECT_EQ(view()->actual_index, 0);
  EXPECT_EQ(shown()->asset, 76);
  for (int page = 1; page < TutorialView::kPages; ++page) {
    key(39);
    EXPECT_EQ(sequences(), 1);
    EXPECT_EQ(shown()->asset, TutorialView::sequence_list[page]);
    EXPECT_EQ(shown()->head, 0) << "a new page's sequence starts at its beginning";
  }
  EXPECT_EQ(plays("snd_hud_move"), 0) << "turning a page is silent";
}

// The two kinds of zone treat their edges differently. An arrow box takes presses up to and
// including 50 units from its centre, and 51 misses. The back zone ends before 102 and 117, so 101
// and 116 are the last values that count.
TEST_F(TutorialTest, ArrowBoxesIncludeTheirEdgesAndTheBackZoneDoesNot) {
  click(TutorialView::kNextX + 50, TutorialView::kArrowY - 50);  // a corner of the box
  EXPECT_EQ(view()->actual_index, 1);
  click(TutorialView::kPrevX - 50, TutorialView::kArrowY);
  EXPECT_EQ(view()->actual_index, 0);
  click(TutorialView::kPrevX - 51, TutorialView::kArrowY);
  EXPECT_EQ(view()->actual_index, 0);
  click(102, 50);
  click(50, 117);
  EXPECT_EQ(room(), shell::rooms::kTutorial);
  click(101, 116);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  EXPECT_EQ(sequences(), 0) << "the sequence ends with the room";
}

TEST_F(TutorialTest, EscapeHeldLeaves) {
  holdEscape();
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
}

}  // namespace
