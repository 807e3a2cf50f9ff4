/*
 * Drives the two screens that edit a player's profile: the one that creates it in a new game and
 * the page that changes it later. Input goes in as clicks, keys and typed text, and the checks
 * read the view's state, the global profile, the sounds and the bytes of the save file. Each
 * fixture leaves its screen open before the test body starts. Both screens pick a portrait from a
 * paged grid, but they differ in page size and in what a locked portrait does. Both leave through
 * a saving window that must finish before the main menu appears.
 */
#include <gtest/gtest.h>

#include "collection/capsules.h"
#include "front/create_profile_view.h"
#include "front/profile_view.h"
#include "shell/overlays.h"
#include "shell/profile.h"
#include "shell/screens_fixture.h"

namespace {

using front::CreateProfileView;
using front::ProfileView;
using testing_shell::ScreensTest;

constexpr double kNameX = 960, kNameY = 320;  // inside the name area and the name box
constexpr double kCreateX = 1660, kCreateY = 930;
// This point opens the portrait grid when no name is being edited, and it also lies outside the
// name box, so during editing a press here only commits the name.
constexpr double kPreviewX = 1060, kPreviewY = 620;

class CreateProfileTest : public ScreensTest {
 protected:
  CreateProfileTest() {
    // A new game by pointer (no save yet) opens the creation screen.
    writeConfig("ESP");
    start();
    steps(1);
    // The first press only ends the title's prompt; the second lands on the new game bar, which is
    // selected from the start and so acts at once.
    click(960, 540);
    click(960, 700);
    steps(1);
  }
  CreateProfileView* view() { return engine().world().first<CreateProfileView>(); }
  void type(const std::string& text) {
    engine().input().textInput(text);
    steps(1);
  }
  void clearName() {
    // Twelve presses of Backspace empty any name, since a name holds at most twelve characters.
    for (int i = 0; i < 12; ++i) key(8);
  }
  // The index is a place on the page being shown, not a portrait number: on page 1, slot 1 holds
  // frame 16.
  void clickSlot(int i) {
    const auto r = CreateProfileView::slot(i);
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
};

// The text being typed lives in the engine's keyboard_string, and user_name changes only on
// commit, so the checks look at both.
TEST_F(CreateProfileTest, ATypedNameIsCommittedByEnterOrAPressOutsideTheBox) {
  ASSERT_EQ(room(), shell::rooms::kCreateProfile);
  EXPECT_EQ(view()->user_name, "user");
  click(kNameX, kNameY);
  EXPECT_TRUE(view()->editing_name);
  EXPECT_EQ(engine().input().keyboard_string, "user") << "editing starts from the committed name";
  EXPECT_TRUE(engine().input().textKeyboardOpen());
  clearName();
  type("Kaelo");
  EXPECT_EQ(view()->user_name, "user") << "not committed while typing";
  click(kPreviewX, kPreviewY);  // outside the box: commits, and does nothing else
  EXPECT_FALSE(view()->editing_name);
  EXPECT_FALSE(view()->show_avatar_grid);
  EXPECT_FALSE(engine().input().textKeyboardOpen());
  EXPECT_EQ(view()->user_name, "Kaelo");

  click(kNameX, kNameY);
  // Editing starts again from the committed "Kaelo", so typing a space and Z makes "Kaelo Z"
  // without clearing first.
  type(" Z");
  click(kNameX, kNameY);  // inside the box: still editing
  EXPECT_TRUE(view()->editing_name);
  key(13);
  EXPECT_EQ(view()->user_name, "Kaelo Z");
}

TEST_F(CreateProfileTest, TheNameKeepsTwelveCharactersAndKeyTenHidesTheKeyboard) {
  click(kNameX, kNameY);
  clearName();
  type("abcdefghijkl");
  type("m");
  EXPECT_EQ(engine().input().keyboard_string, "abcdefghijkl");
  type("ñ");
  EXPECT_EQ(engine().input().keyboard_string, "abcdefghijkl") << "characters, not bytes";
  // Key 10 puts the on-screen keyboard away but leaves the edit open; it takes key 13 to commit
  // the name.
  engine().input().keyEvent(10, true);
  steps(1);
  EXPECT_FALSE(engine().input().textKeyboardOpen());
  EXPECT_TRUE(view()->editing_name);
  engine().input().keyEvent(10, false);
  key(13);
  EXPECT_EQ(view()->user_name, "abcdefghijkl");
}

// The limit is on length alone: "" and "K" are refused, and "K " with its trailing space is
// accepted.
TEST_F(CreateProfileTest, CreateNeedsTwoCharactersThenMakesSavesAndGoesToTheMenu) {
  for (const char* name : {"", "K"}) {
    click(kNameX, kNameY);
    clearName();
    type(name);
    key(13);
    click(kCreateX, kCreateY);
    EXPECT_TRUE(view()->show_confirmation_button) << "'" << name << "' is too short";
    EXPECT_EQ(engine().world().count<shell::SaveProfileSubView>(), 0);
  }
  // The last pass of the loop left "K" committed, so the added space makes two characters.
  click(kNameX, kNameY);
  type(" ");  // spaces count
  key(13);
  click(kPreviewX, kPreviewY);
  clickSlot(3);
  click(kCreateX, kCreateY);
  EXPECT_FALSE(view()->show_confirmation_button);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  EXPECT_EQ(g().profile.name, "K ");
  EXPECT_EQ(g().profile.avatar, 3);
  ASSERT_EQ(engine().world().count<shell::SaveProfileSubView>(), 1);
  EXPECT_EQ(engine().world().first<shell::SaveProfileSubView>()->message, "Creando perfil..");

  // The screen waits for the saving window: no edit can slip in after the profile was made.
  click(kNameX, kNameY);
  EXPECT_FALSE(view()->editing_name);
  click(kPreviewX, kPreviewY);
  EXPECT_FALSE(view()->show_avatar_grid);
  steps(150);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  // The zero byte is appended as a char because a string literal would end before it. Finding it
  // right after the name shows that nothing else was stored behind "K ".
  EXPECT_NE(readFile(shell::kSaveFileName).find(std::string("K ") + '\0'), std::string::npos);
}

TEST_F(CreateProfileTest, TheGridTakesOnlyUnlockedPortraitsAndPagesWithinItsCount) {
  // Fifteen portraits fill a page and the division rounds up: 47 portraits give 61 / 15 = 4 pages.
  const int pages = (shell::profileAvatarFrameCount() + 14) / 15;
  ASSERT_GE(pages, 4) << "47 avatars or more";
  click(kPreviewX, kPreviewY);
  ASSERT_TRUE(view()->show_avatar_grid);
  clickSlot(5);  // frame 5 is locked in a new game
  EXPECT_TRUE(view()->show_avatar_grid);
  EXPECT_EQ(view()->avatar_index, 0);

  click(60, 540);  // no previous page on the first
  EXPECT_EQ(view()->avatar_page, 0);
  EXPECT_EQ(plays("snd_hud_move"), 0);
  // The last page is pages - 1 presses away, so the three presses beyond that must change nothing.
  for (int i = 0; i < pages + 2; ++i) click(1860, 540);
  EXPECT_EQ(view()->avatar_page, pages - 1) << "no next page on the last";
  // The number of portraits on the last page is also the index of its first empty slot: 47
  // portraits on 4 pages leave 47 - 45 = 2, so slots 0 and 1 are filled and slot 2 is empty.
  const int on_last = shell::profileAvatarFrameCount() - (pages - 1) * 15;
  clickSlot(on_last);  // an empty slot
  EXPECT_TRUE(view()->show_avatar_grid);

  // Portrait 16 is unlocked while the grid is open, and the grid must accept it without being
  // reopened. It sits on page 1, slot 1, since 15 + 1 = 16.
  shell::unlockProfileAvatar(16);
  while (view()->avatar_page != 1) click(60, 540);
  clickSlot(1);  // frame 16
  EXPECT_FALSE(view()->show_avatar_grid);
  EXPECT_EQ(view()->avatar_index, 16);
  click(kPreviewX, kPreviewY);
  EXPECT_EQ(view()->avatar_page, 1) << "the page is kept";
}

// Enters the profile room directly with a known profile. The profile is set before the room change
// because the view takes its avatar from it, and menu index 8 is the entry that leads here.
class ProfilePageTest : public ScreensTest {
 protected:
  ProfilePageTest() {
    toMainMenu();
    g().profile = shell::createProfile("Ana", 2);
    g().principal_menu_index = 8;
    engine().gotoRoom(shell::rooms::kProfile);
    steps(1);
  }
  ProfileView* view() { return engine().world().first<ProfileView>(); }
  void clickPortrait(int i) {
    const auto r = ProfileView::portrait(i);
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
};

// A locked portrait closes this grid, whereas the creation screen's grid stays open on one.
TEST_F(ProfilePageTest, AnUnlockedPortraitChangesTheAvatarAtOnceAndALockedOneJustCloses) {
  ASSERT_EQ(room(), shell::rooms::kProfile);
  EXPECT_EQ(view()->avatar, 2);
  click(150, 280);
  ASSERT_TRUE(view()->show_avatar_grid);
  clickPortrait(7);  // locked
  EXPECT_FALSE(view()->show_avatar_grid);
  EXPECT_EQ(g().profile.avatar, 2);
  click(150, 280);
  clickPortrait(4);
  EXPECT_FALSE(view()->show_avatar_grid);
  EXPECT_EQ(g().profile.avatar, 4);
  EXPECT_EQ(view()->avatar, 4);
  // Opening the grid makes no move sound, so the single one counted comes from a portrait press.
  EXPECT_EQ(plays("snd_hud_move"), 1);
}

TEST_F(ProfilePageTest, PagesTurnByArrowsAndKeysOnlyWhereAPageExists) {
  // This grid holds twenty to a page: 47 portraits give 66 / 20 = 3 pages.
  const int pages = (shell::profileAvatarFrameCount() + 19) / 20;
  click(150, 280);
  key(37);
  EXPECT_EQ(view()->avatar_page, 0);
  for (int i = 0; i < pages + 1; ++i) key(39);
  EXPECT_EQ(view()->avatar_page, pages - 1);
  click(590, 540);  // previous
  EXPECT_EQ(view()->avatar_page, pages - 2);
  EXPECT_TRUE(view()->show_avatar_grid);
  click(1480, 540);  // next
  EXPECT_EQ(view()->avatar_page, pages - 1);
  click(1480, 540);  // no next page: a press off the arrows closes the grid
  EXPECT_FALSE(view()->show_avatar_grid);
  EXPECT_EQ(plays("snd_hud_move"), 0) << "page changes are silent";
}

TEST_F(ProfilePageTest, BackSavesAndReturnsToTheMenuIgnoringInputMeanwhile) {
  click(150, 280);
  clickPortrait(1);
  click(50, 50);
  EXPECT_FALSE(view()->input_active);
  ASSERT_EQ(engine().world().count<shell::SaveProfileSubView>(), 1);
  click(150, 280);
  EXPECT_FALSE(view()->show_avatar_grid);
  // Stops at the step on which the room changes, with 150 steps as the limit so that a window that
  // never closes fails the next check instead of hanging.
  for (int i = 0; i < 150 && room() == shell::rooms::kProfile; ++i) steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  const std::string saved = readFile(shell::kSaveFileName);
  const size_t name = saved.find(std::string("Ana") + '\0');
  ASSERT_NE(name, std::string::npos);
  // "Ana" and its zero byte take four bytes, so the avatar starts at name + 4. It is a four-byte
  // number with the lowest byte first, and the length is passed because the literal contains zero
  // bytes.
  EXPECT_EQ(saved.substr(name + 4, 4), std::string("\1\0\0\0", 4)) << "the avatar chosen";
}

TEST_F(ProfilePageTest, TheFighterCountLeavesTheLastRecordOut) {
  steps(1);
  // The table holds 130 records at start-up, so the total shown is 129.
  const std::string want = "Luchadores conseguidos " + std::to_string(collection::getUnlockedFighters().size()) +
                           "/" + std::to_string(g().character.size() - 1);
  EXPECT_TRUE(neutralTextDrawn(want)) << want;
  EXPECT_TRUE(neutralTextDrawn("0 victorias."));
  EXPECT_TRUE(neutralTextDrawn("Ranking 0"));
}

}  // namespace
