/*
 * Checks the title screen from its blinking prompt to the room each choice leads to. A first press
 * ends the prompt and opens two bars, new game and continue, and the second works only while a
 * save exists. Starting over an existing save asks for confirmation first, and the way the new
 * game was chosen, by pointer or by Enter, decides which room follows. Tests that need a save
 * write it to disk before the engine starts, because the screen decides from the file whether to
 * offer Continue.
 */
#include <gtest/gtest.h>

#include "front/title_main_view.h"
#include "shell/overlays.h"
#include "shell/screens_fixture.h"

namespace {

using testing_shell::ScreensTest;

// Centres of the two bars, the confirmation's buttons and a point off everything.
constexpr double kBarX = 960, kNewY = 700, kContinueY = 840;
constexpr double kYesX = 760, kNoX = 1160, kAnswerY = 640;

class TitleScreenTest : public ScreensTest {
 protected:
  // Null until the view has been created, which takes one step after the start.
  front::TitleMainView* title() { return engine().world().first<front::TitleMainView>(); }
  // A save from an earlier game, so Continue is offered.
  void writeSave(const std::string& name) {
    // Makes a real save through the shell, then drops the game and profile from memory, so a test
    // that later finds "Ana" and 55 gold knows they were read from the file. The gold also tells
    // this save from a new game, which has 0.
    ASSERT_TRUE(shell::createNewSaveData());
    g().profile.name = name;
    g().gameData->gold = 55;
    ASSERT_TRUE(shell::saveData());
    g().gameData.reset();
    g().profile = shell::createProfile("", 0);
  }
  int moveSounds() { return plays("snd_hud_move"); }
  // The tints the last frame gave the glyphs of the second bar's label.
  std::vector<uint32_t> continueLabelTints() {
    std::vector<uint32_t> tints;
    // Both bars draw their labels in the same font, so the glyphs are told apart by height: only
    // those strictly inside the second bar count.
    const auto r = title()->bar(1);
    for (const auto& c : spritesOf("spr_font"))
      if (c.y > r.top && c.y < r.bottom) tints.push_back(c.colour);
    return tints;
  }
};

TEST_F(TitleScreenTest, ThePromptBlinksAndItsPressOnlyOpensTheMenu) {
  writeConfig("ESP");
  start();
  // Created at the end of frame 0: visible, hidden one step later, then toggled every 17 steps.
  EXPECT_TRUE(engine().world().first<front::TitleMainView>() == nullptr);
  steps(1);
  ASSERT_TRUE(title());
  EXPECT_TRUE(title()->prompt_visible);
  // Entry i is what was drawn i + 1 steps after the view appeared: hidden for 0 to 16, shown for
  // 17 to 33 and hidden again from 34.
  std::vector<bool> seen;
  for (int i = 0; i < 40; ++i) {
    steps(1);
    seen.push_back(!spritesOf("spr_minimal_font").empty());
  }
  EXPECT_FALSE(seen[0]);
  EXPECT_FALSE(seen[16]);
  EXPECT_TRUE(seen[17]);
  EXPECT_TRUE(seen[33]);
  EXPECT_FALSE(seen[34]);
  EXPECT_EQ(title()->prompt, "PRESIONA PANTALLA");

  click(kBarX, kNewY);  // on the first bar, but it only ends the prompt
  EXPECT_TRUE(title()->menu_phase);
  EXPECT_EQ(room(), shell::rooms::kTitle);
  EXPECT_EQ(moveSounds(), 0);
  EXPECT_FALSE(g().gameData);
}

TEST_F(TitleScreenTest, WithoutASaveContinueIsGreyAndDeadAndNewGameAsksNothing) {
  toTitleMenu();
  EXPECT_FALSE(title()->can_continue);
  EXPECT_EQ(title()->label_new_game, "Nueva partida");
  EXPECT_EQ(title()->label_continue, "Continuar partida");
  for (uint32_t tint : continueLabelTints()) EXPECT_EQ(tint, front::TitleMainView::kDisabledTint);
  // The loop above passes when no glyph is found, so this makes sure the label was drawn at all.
  EXPECT_FALSE(continueLabelTints().empty());

  key(40);
  EXPECT_EQ(title()->selected, 0) << "Down stays on the first bar";
  EXPECT_EQ(moveSounds(), 1) << "but the move sound plays";
  // Without a save a press on the second bar does not even select it.
  click(kBarX, kContinueY);
  EXPECT_EQ(title()->selected, 0);
  EXPECT_EQ(room(), shell::rooms::kTitle);

  key(13);
  EXPECT_EQ(engine().world().count<shell::ConfirmSubView>(), 0);
  EXPECT_EQ(room(), shell::rooms::kMainMenu) << "Enter goes straight to the main menu";
  EXPECT_EQ(g().profile.name, "User");
  // A new game writes its save at once, before anything is played.
  EXPECT_TRUE(std::filesystem::exists(dataPath(shell::kSaveFileName)));
}

TEST_F(TitleScreenTest, WithASaveTheFirstPressSelectsAndTheSecondContinues) {
  writeSave("Ana");
  toTitleMenu();
  EXPECT_TRUE(title()->can_continue);
  for (uint32_t tint : continueLabelTints()) EXPECT_EQ(tint, platform::c_white);

  key(40);
  EXPECT_EQ(title()->selected, 1);
  key(40);
  EXPECT_EQ(title()->selected, 1) << "at most the second bar";
  key(38);
  EXPECT_EQ(title()->selected, 0);
  key(38);
  EXPECT_EQ(title()->selected, 0);

  // A press on a bar that is not selected only selects it, so continuing by pointer from here
  // takes two presses.
  click(kBarX, kContinueY);
  EXPECT_EQ(title()->selected, 1) << "the first press only selects";
  EXPECT_EQ(room(), shell::rooms::kTitle);
  click(kBarX, kContinueY);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(g().profile.name, "Ana");
  EXPECT_EQ(g().gameData->gold, 55);
}

// Enter acts on the selected bar straight away, with no second press as the pointer needs.
TEST_F(TitleScreenTest, EnterOnContinueLoadsTheSave) {
  writeSave("Ana");
  toTitleMenu();
  key(40);
  key(13);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(g().profile.name, "Ana");
}

TEST_F(TitleScreenTest, NoKeepsTheSaveAndTheMenuWhileTheQuestionBlocksInput) {
  writeSave("Ana");
  // The whole file is kept for comparison, so any write made before the answer would show.
  const std::string before = readFile(shell::kSaveFileName);
  toTitleMenu();
  click(kBarX, kNewY);  // selected already: a new game by pointer asks first
  ASSERT_EQ(engine().world().count<shell::ConfirmSubView>(), 1);
  EXPECT_TRUE(title()->confirm_open);
  EXPECT_EQ(engine().world().first<shell::ConfirmSubView>()->message, "Estas seguro?");

  // Had these keys reached the menu, Down would have moved the selection to 1 and Enter would have
  // loaded the save, leaving the title.
  key(40);
  key(13);
  EXPECT_EQ(title()->selected, 0) << "keys wait while the question is open";
  EXPECT_EQ(engine().world().count<shell::ConfirmSubView>(), 1);

  click(kNoX, kAnswerY);
  EXPECT_FALSE(title()->confirm_open);
  EXPECT_EQ(engine().world().count<shell::ConfirmSubView>(), 0);
  EXPECT_EQ(readFile(shell::kSaveFileName), before);
  EXPECT_EQ(room(), shell::rooms::kTitle);
  key(40);
  EXPECT_EQ(title()->selected, 1) << "the menu answers again";
}

// The old save is replaced as soon as Yes is pressed, before the new profile has been named.
TEST_F(TitleScreenTest, YesByPointerReplacesTheSaveAndOpensProfileCreation) {
  writeSave("Ana");
  const std::string before = readFile(shell::kSaveFileName);
  toTitleMenu();
  click(kBarX, kNewY);
  click(kYesX, kAnswerY);
  EXPECT_EQ(room(), shell::rooms::kCreateProfile);
  EXPECT_NE(readFile(shell::kSaveFileName), before);
  EXPECT_EQ(g().gameData->gold, 0);
}

// The room depends on how the new game was chosen, not on how the question was answered: Enter
// opened it, so Yes by pointer still skips profile creation and keeps the default "User" with
// avatar 0.
TEST_F(TitleScreenTest, YesAfterEnterGoesToTheMainMenuWithTheNewGamesProfile) {
  writeSave("Ana");
  toTitleMenu();
  key(13);
  ASSERT_TRUE(title()->confirm_open);
  click(kYesX, kAnswerY);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(g().profile.name, "User");
  EXPECT_EQ(g().profile.avatar, 0);
}

TEST_F(TitleScreenTest, TheTitleMusicPlaysOnceAndStopsWithTheScreen) {
  toTitleMenu();
  // The music's settings are read through this list before Enter is pressed, because leaving the
  // screen takes the entry out of it.
  const auto& sounds = engine().audio().playing();
  auto music = std::find_if(sounds.begin(), sounds.end(),
                            [](const auto& p) { return p.name == front::TitleMainView::kMusic; });
  ASSERT_NE(music, sounds.end());
  EXPECT_FALSE(music->loop);
  EXPECT_EQ(music->priority, 1);
  key(13);
  steps(1);
  EXPECT_FALSE(playing(front::TitleMainView::kMusic));
}

TEST_F(TitleScreenTest, ASaveGoneBeforeContinueLeavesOnlyANewGame) {
  writeSave("Ana");
  toTitleMenu();
  // The file goes after the screen has already offered Continue, so Down still reaches the second
  // bar and the loss is found only when Enter tries to load.
  std::filesystem::remove(dataPath(shell::kSaveFileName));
  key(40);
  key(13);
  EXPECT_EQ(room(), shell::rooms::kTitle) << "no game to open the menu on";
  EXPECT_FALSE(title()->can_continue);
  EXPECT_EQ(title()->selected, 0);
  EXPECT_FALSE(g().gameData);
  // The failed load turned Continue off and moved the selection back to the first bar, so this
  // Enter starts a new game without asking, there being no save to replace.
  key(13);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

}  // namespace
