#include <gtest/gtest.h>

#include "modes/story_fixture.h"
#include "shell/rooms.h"

namespace {

using modes::HistorySelectionView;
using testing_modes::StoryTest;

class CarouselTest : public StoryTest {
 protected:
  // The centre card's saga made current without the arrows.
  void reopenOn(int saga) {
    g().history_data_selection = {.id = saga, .chapter = 0};
    engine().gotoRoom(modes::rooms::kMenuHistory);
    steps(1);
  }
};

TEST_F(CarouselTest, CompletionCountsWonChaptersOnlyAndRoundsDown) {
  toMainMenu();
  winChapters(0, 7, 3);  // chapter 7 left open and never won
  chapters()[10][0] = 1;  // 1 of 20
  key(13);
  steps(1);
  ASSERT_EQ(room(), modes::rooms::kMenuHistory);
  const auto& percent = carousel()->completed_mission_list;
  ASSERT_EQ(percent.size(), 14u);
  EXPECT_EQ(percent[0], 46);
  EXPECT_EQ(percent[10], 5);
  EXPECT_EQ(percent[2], 0) << "open but not won";
  EXPECT_EQ(percent[11], 0) << "no chapters";
  EXPECT_TRUE(neutralTextDrawn("Completado :46%"));
}

TEST_F(CarouselTest, AShortOrMissingRowCountsAsNothingWon) {
  toMainMenu();
  chapters().resize(3);
  chapters()[0] = {1, 1};  // two of fifteen, the rest of the row missing
  key(13);
  steps(1);
  EXPECT_EQ(carousel()->completed_mission_list[0], 13);
  EXPECT_EQ(carousel()->completed_mission_list[5], 0);
}

TEST_F(CarouselTest, TheArrowsWrapAndTheStripGlidesAcrossEveryCardBetween) {
  toCarousel();
  EXPECT_EQ(carousel()->actual_index, 0);
  EXPECT_EQ(carousel()->carousel_offset, 0) << "centred at once";
  key(37);
  EXPECT_EQ(carousel()->actual_index, 13);
  EXPECT_EQ(carousel()->actual_saga_data.id, 13);
  EXPECT_EQ(carousel()->carousel_offset_target, 13);
  EXPECT_NEAR(carousel()->carousel_offset, 13 * 0.2, 1e-9);
  EXPECT_TRUE(playing("snd_hud_move"));
  steps(60);
  EXPECT_NEAR(carousel()->carousel_offset, 13, 1e-3);
  key(39);
  EXPECT_EQ(carousel()->actual_index, 0);
  steps(1);
  EXPECT_LT(carousel()->carousel_offset, 11) << "gliding back across the ring";
}

TEST_F(CarouselTest, ItOpensOnTheSagaOpenedLast) {
  toMainMenu();
  g().history_data_selection = {.id = 10, .chapter = 4};
  key(13);
  steps(1);
  EXPECT_EQ(carousel()->actual_index, 10);
  EXPECT_EQ(carousel()->carousel_offset, 10);
  g().history_data_selection = {.id = 99, .chapter = 0};
  engine().gotoRoom(modes::rooms::kMenuHistory);
  steps(1);
  EXPECT_EQ(carousel()->actual_index, 0) << "a selection from nowhere falls back to the first saga";
}

// The pointer's zones, in the order they are tested; edges are outside.
TEST_F(CarouselTest, PointerZonesActInOrder) {
  struct Case {
    int saga;
    double x, y;
    const char* room;
    int index_after;
  };
  const Case cases[] = {
      {0, 1450, 500, modes::rooms::kSagaMap, 0},        // an open card: its zone runs to 1540
      {1, 1450, 500, modes::rooms::kMenuHistory, 2},    // a locked card: the right zone takes it
      {1, 800, 500, modes::rooms::kMenuHistory, 1},     // a locked card's middle does nothing
      {0, 379, 500, modes::rooms::kMenuHistory, 0},     // the card zone's edge, right of the left zone
      {0, 200, 500, modes::rooms::kMenuHistory, 13},    // the left zone
      {0, 50, 50, shell::rooms::kMainMenu, 0},          // back
      {0, 102, 50, modes::rooms::kMenuHistory, 0},      // the back zone's edge
  };
  toCarousel();
  for (const Case& c : cases) {
    reopenOn(c.saga);
    ASSERT_EQ(room(), modes::rooms::kMenuHistory);
    engine().audio().stopAll();
    click(c.x, c.y);
    const int index = carousel() ? carousel()->actual_index : -1;
    steps(1);
    EXPECT_EQ(room(), c.room) << c.saga << " at " << c.x << ", " << c.y;
    if (std::string(c.room) == modes::rooms::kMenuHistory) {
      EXPECT_EQ(index, c.index_after) << c.x;
    }
  }
}

TEST_F(CarouselTest, OpeningASagaSelectsItsFirstChapter) {
  toMainMenu();
  g().history_data_selection = {.id = 10, .chapter = 7};
  key(13);
  steps(1);
  engine().audio().stopAll();
  key(13);
  EXPECT_EQ(g().history_data_selection.id, 10);
  EXPECT_EQ(g().history_data_selection.chapter, 0);
  EXPECT_TRUE(playing("snd_hud_acept"));
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kSagaMap);
}

TEST_F(CarouselTest, LockedAndChapterlessSagasDoNotOpen) {
  toCarousel();
  key(39);  // saga 1, locked
  engine().audio().stopAll();
  key(13);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
  EXPECT_FALSE(playing("snd_hud_acept"));
  // The announced sagas stay shut even when a code has opened every saga.
  shell::unlockAllSagas(g().sagas_data, chapters());
  reopenOn(12);
  ASSERT_FALSE(carousel()->actual_saga_data.locked);
  key(13);
  click(960, 500);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
  EXPECT_FALSE(playing("snd_hud_acept"));
}

TEST_F(CarouselTest, EscapeStillHeldFromTheMapCarriesOnToTheMainMenu) {
  toCarousel();
  key(13);
  steps(1);
  ASSERT_EQ(room(), modes::rooms::kSagaMap);
  engine().input().keyEvent(platform::vk::escape, true);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  engine().input().keyEvent(platform::vk::escape, false);
}

TEST_F(CarouselTest, AQuickEscapeOnTheMapStopsAtTheCarousel) {
  toCarousel();
  key(13);
  steps(1);
  key(27);
  steps(3);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
}

// A tap that comes and goes between two steps (a fast key in a window, or a slow frame): the
// carousel, which reads Escape as held, still leaves; on the map the tap takes one screen back only.
TEST_F(CarouselTest, ATapOfEscapeBetweenTwoStepsLeavesTheCarouselAndTheMapOneScreenEach) {
  auto tap = [&] {
    engine().input().keyEvent(platform::vk::escape, true);
    engine().input().keyEvent(platform::vk::escape, false);
    steps(1);
  };
  toCarousel();
  key(13);
  steps(1);
  ASSERT_EQ(room(), modes::rooms::kSagaMap);
  tap();
  steps(3);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
  tap();
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(CarouselTest, LockedCardsAreDimmedUnderTheirLock) {
  toCarousel();
  steps(1);
  // Saga 0 in the centre (open), sagas 13 and 1 beside it (locked); the outer two are off screen.
  const auto centre = spritesOf("spr_kroval_menu_back");
  ASSERT_EQ(centre.size(), 1u);
  EXPECT_DOUBLE_EQ(centre[0].xscale, 2.5 * 3);
  EXPECT_DOUBLE_EQ(centre[0].alpha, 1);
  EXPECT_DOUBLE_EQ(centre[0].x, 950);
  const auto side = spritesOf("spr_zorrith_menu_back");
  ASSERT_EQ(side.size(), 1u);
  EXPECT_DOUBLE_EQ(side[0].xscale, 1.5 * 2.5);
  EXPECT_DOUBLE_EQ(side[0].alpha, 0.5 * 0.8);
  EXPECT_DOUBLE_EQ(side[0].x, 1550);
  const auto locks = spritesOf("spr_gui_lock");
  ASSERT_EQ(locks.size(), 4u) << "the four locked sagas around saga 0";
  for (const auto& l : locks) EXPECT_DOUBLE_EQ(l.alpha, 0.5);
}

}  // namespace
