/*
 * Drives the card album with the pointer and checks both its state and what it draws. The helpers
 * change the input and then run one step, so the view meets each press, move and release on a step
 * of its own. The grid glides: scroll_y follows scroll_y_target over later steps, so tests read
 * the target at once and the position only after many steps. What is on screen is judged from the
 * recorder's texts, sprites and rectangles. Tests that use the view must call open() first,
 * because view() looks for a live one in the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "collection/card_collection_view.h"
#include "collection/cards.h"
#include "platform/sprites.h"
#include "shell/screens_fixture.h"

namespace {

using collection::CardCollectionView;
using testing_shell::ScreensTest;

class CardCollectionTest : public ScreensTest {
 protected:
  CardCollectionTest() { toMainMenu(); }

  void open() {
    engine().gotoRoom(shell::rooms::kCardCollection);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kCardCollection);
  }
  // Looked up anew on each call, since leaving and reopening the album can put another view in the
  // world and a kept pointer would go stale.
  CardCollectionView* view() { return engine().world().first<CardCollectionView>(); }

  // Leaves the button held down, so that moveTo() can drag; a release() has to follow before the
  // next press.
  void press(double x, double y) {
    engine().input().mouseMove(x, y);
    engine().input().mouseButton(platform::mb::left, true);
    steps(1);
  }
  void moveTo(double x, double y) {
    engine().input().mouseMove(x, y);
    steps(1);
  }
  void release() {
    engine().input().mouseButton(platform::mb::left, false);
    steps(1);
  }
  void tap(double x, double y) {
    press(x, y);
    release();
  }
  // The position is read at the current scroll, so the tap follows the card wherever the grid has
  // moved it.
  void tapCard(int i) {
    const auto c = view()->cardGUIPos(i);
    tap(c.x, c.y);
  }
  // Scrolled and at rest, as if a drag had ended there long ago.
  void scrollTo(double y) {
    // Both values are set because the position would otherwise keep gliding towards the old
    // target.
    view()->scroll_y = view()->scroll_y_target = y;
  }

  // Matches the whole text, not a part of it, and returns copies of the commands, which stay valid
  // after later steps.
  std::vector<platform::DrawCommand> textsOf(const std::string& text) {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Text && c.text == text) out.push_back(c);
    return out;
  }
  bool textDrawn(const std::string& text) { return !textsOf(text).empty(); }
};

TEST_F(CardCollectionTest, OpeningBuildsTheCardTableOnceAndKeepsIt) {
  ASSERT_FALSE(g().cards.has_value()) << "no table before the album first opens";
  open();
  ASSERT_TRUE(g().cards.has_value());
  ASSERT_EQ(g().cards->size(), 20u);
  (*g().cards)[4].name = "Changed";
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  open();
  EXPECT_EQ((*g().cards)[4].name, "Changed") << "not rebuilt on a later visit";
  EXPECT_DOUBLE_EQ(view()->MAX_SCROLL, 820);
}

TEST_F(CardCollectionTest, ANewGameShowsTheFirstThreeCardsAndHidesTheOthers) {
  open();
  steps(1);
  EXPECT_TRUE(textDrawn("3 / 20  cartas"));
  std::vector<int> face_up, hidden;
  // Sorts the cards on screen into face up and hidden, telling which text belongs to a card by its
  // distance from the card's centre. It runs at both ends of the scroll because the rows don't all
  // fit at once, so a card seen twice is entered once.
  auto collect = [&] {
    for (int i = 0; i < 20; ++i) {
      const auto c = view()->cardGUIPos(i);
      const std::string number = "#" + std::to_string(i + 1);
      if (textsOf(number).empty()) continue;  // not on screen
      bool veiled = false;
      for (const auto& t : textsOf("Bloqueada")) veiled |= t.x == c.x && std::abs(t.y - c.y) < 50;
      bool named = false;
      for (const auto& t : textsOf((*g().cards)[i].name)) named |= std::abs(t.x - c.x) < 140;
      const bool pictured = !spritesOf((*g().cards)[i].sprite_card).empty();
      // Exactly one of the two must hold: a hidden card shows no name, and an open one no veil.
      EXPECT_NE(veiled, named) << "card " << i;
      EXPECT_EQ(named, pictured) << "card " << i;
      std::vector<int>& into = named ? face_up : hidden;
      if (std::find(into.begin(), into.end(), i) == into.end()) into.push_back(i);
    }
  };
  collect();
  // Three rows of five are fifteen cards, and the three open ones carry no question mark, which
  // leaves twelve.
  EXPECT_EQ(textsOf("?").size(), 12u) << "three rows on screen at the top";
  scrollTo(view()->MAX_SCROLL);
  steps(1);
  collect();
  std::sort(hidden.begin(), hidden.end());
  EXPECT_EQ(face_up, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(hidden.size(), 17u);
  EXPECT_EQ(hidden.front(), 3);
  EXPECT_EQ(hidden.back(), 19);
}

TEST_F(CardCollectionTest, ATapOpensOnlyAnUnlockedCardOnItsRelease) {
  struct Case {
    const char* what;
    double x, y;
    int selected;
  };
  // Card 0 is centred at x 300 and 280 wide. Its edges at 160 and 440 don't count as inside, so
  // 161 opens it and 160 doesn't.
  const Case cases[] = {
      {"the middle of card 1", 630, 340, 1},
      {"card 0 near its left edge", 161, 340, 0},
      {"the left edge of card 0", 160, 340, -1},
      {"the right edge of card 0", 440, 340, -1},
      {"between two columns", 465, 340, -1},
      {"between two rows", 300, 550, -1},
      {"locked card 3", 1290, 340, -1},
      {"locked card 7", 630, 760, -1},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The play count runs on through all the cases, so each one compares it with its own starting
    // value.
    const int accepts = plays("snd_hud_acept");
    press(c.x, c.y);
    EXPECT_EQ(view()->selected_card, -1) << "nothing opens on the press";
    release();
    EXPECT_EQ(view()->selected_card, c.selected);
    EXPECT_EQ(plays("snd_hud_acept") - accepts, c.selected >= 0 ? 1 : 0);
    if (c.selected >= 0) {
      // Right after the release the detail is still at the start of its growth: invisible and at
      // scale 1.2.
      EXPECT_DOUBLE_EQ(view()->detail_alpha, 0);
      EXPECT_DOUBLE_EQ(view()->detail_scale, 1.2);
      tap(1800, 1000);  // closes
      steps(60);
    }
  }
}

TEST_F(CardCollectionTest, ADragOfEightUnitsStillOpensAndALongerOneOnlyScrolls) {
  open();
  press(630, 340);
  // Two moves of 4 units add up to 8, the longest drag that still counts as a tap. The grid
  // follows even this short one.
  moveTo(630, 336);
  moveTo(630, 332);  // 8 units up
  release();
  EXPECT_EQ(view()->selected_card, 1);
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 8) << "the grid followed the pointer";
  steps(60);
  EXPECT_NEAR(view()->scroll_y, 8, 0.01);

  tap(1800, 1000);
  EXPECT_EQ(view()->selected_card, -1);
  const int accepts = plays("snd_hud_acept");
  press(630, 340);
  // What counts is that the pointer once went 9 units away, not where it ends. Coming back returns
  // the target to 8 but doesn't make the drag a tap again.
  moveTo(630, 331);  // 9 units up: a scroll for good
  moveTo(630, 340);  // and back where it started
  release();
  EXPECT_EQ(view()->selected_card, -1);
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 8);
  EXPECT_EQ(plays("snd_hud_acept"), accepts);
}

TEST_F(CardCollectionTest, TheScrollTargetStopsAtZeroAndAtTheLastRow) {
  open();
  press(960, 1000);
  moveTo(960, 700);
  // The target moves by the pointer's own travel: 1000 - 700 = 300. Going on to y 10 would give
  // 990, which is cut to 820.
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 300);
  moveTo(960, 10);
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 820);
  release();
  steps(120);
  EXPECT_NEAR(view()->scroll_y, 820, 0.01);
  const auto last = view()->cardGUIPos(19);
  EXPECT_LT(last.y + CardCollectionView::CARD_H / 2, 1080) << "the last row shows whole";

  press(960, 300);
  moveTo(960, 1070);
  // From 820, the first move takes off 770 and leaves 50; the further 130 would give -80, so the
  // target stops at 0.
  moveTo(960, 1200);
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 0);
  release();
}

TEST_F(CardCollectionTest, ACardPartlyAboveTheHeaderLineOpensWhileItsBottomIsBelowIt) {
  struct Case {
    double scroll, tap_y;
    int selected;
  };
  // Card 0's bottom edge lies at 525 - scroll.
  const Case cases[] = {{200, 100, 0}, {320, 150, 0}, {324, 150, 0}, {325, 150, -1}, {330, 100, -1}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll);
    scrollTo(c.scroll);
    tap(300, c.tap_y);
    EXPECT_EQ(view()->selected_card, c.selected);
    // Only an opened detail needs closing, and it must be closed before the next case, whose tap
    // would otherwise do just that.
    if (c.selected >= 0) tap(1800, 1000);
  }
}

TEST_F(CardCollectionTest, WithTheDetailOpenAPressOnlyClosesIt) {
  open();
  tapCard(1);
  ASSERT_EQ(view()->selected_card, 1);
  // Card 0 would open if this press reached the grid. The long move that follows, with the button
  // still held, would likewise scroll it.
  press(300, 340);  // on card 0, unlocked
  EXPECT_EQ(view()->selected_card, -1);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  moveTo(300, 100);
  release();
  EXPECT_EQ(view()->selected_card, -1) << "the closing press opens nothing";
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 0) << "nor scrolls";
  EXPECT_EQ(room(), shell::rooms::kCardCollection);
}

TEST_F(CardCollectionTest, TheBackZoneLeavesEvenWithTheDetailOpen) {
  open();
  tapCard(2);
  ASSERT_EQ(view()->selected_card, 2);
  // Just inside the zone, whose limits at x 102 and y 117 are tried in the next test. The single
  // closing sound shows that the press isn't also handled as closing the detail.
  press(101, 116);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);
}

TEST_F(CardCollectionTest, OnlyTheInsideOfTheBackZoneCountsAndKeysDoNothing) {
  open();
  // One point on each of the right, bottom and left limits of the zone: none of them counts as
  // inside.
  for (auto [x, y] : {std::pair{102.0, 50.0}, {50.0, 117.0}, {0.0, 50.0}}) tap(x, y);
  key(platform::vk::escape);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kCardCollection);
  EXPECT_EQ(plays("snd_hud_close"), 0);
}

TEST_F(CardCollectionTest, TheDetailCardGrowsWhileItFadesInAndVanishesAtOnceOnClosing) {
  open();
  tapCard(0);
  steps(60);
  EXPECT_NEAR(view()->detail_alpha, 1, 0.01);
  EXPECT_NEAR(view()->detail_scale, 1.85, 0.01);
  ASSERT_EQ(textsOf("DESBLOQUEADA").size(), 1u);
  EXPECT_EQ(textsOf("DESBLOQUEADA")[0].colour, 5296720u);
  EXPECT_DOUBLE_EQ(textsOf("DESBLOQUEADA")[0].x, 960);
  EXPECT_TRUE(textDrawn("Toca para cerrar"));
  // The open card is drawn twice from the same sprite, so the count of 2 falling to 1 shows the
  // detail card gone at once, while the veil is still fading.
  EXPECT_EQ(spritesOf("spr_tarquofin2_stand").size(), 2u) << "on the grid and in the detail";

  tap(1800, 1000);
  EXPECT_EQ(spritesOf("spr_tarquofin2_stand").size(), 1u) << "only the grid's";
  EXPECT_FALSE(textDrawn("DESBLOQUEADA"));
  // Finds the rectangle covering the whole 1920 x 1080 screen and gives its alpha, or 0 when none
  // is drawn.
  auto veil = [&] {
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Rectangle && c.x == 0 && c.y == 0 && c.x2 == 1920 && c.y2 == 1080)
        return c.alpha;
    return 0.0;
  };
  const double fading = veil();
  EXPECT_GT(fading, 0);
  EXPECT_LT(fading, 0.85);
  steps(60);
  EXPECT_EQ(veil(), 0) << "gone once nearly transparent";
}

TEST_F(CardCollectionTest, EachVisitOpensAtTheTopWithNoCardOpen) {
  open();
  // A drag of 400 units leaves the first visit scrolled, so a position carried over to the second
  // would show.
  press(960, 900);
  moveTo(960, 500);
  release();
  tapCard(1);
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  open();
  EXPECT_DOUBLE_EQ(view()->scroll_y, 0);
  EXPECT_DOUBLE_EQ(view()->scroll_y_target, 0);
  EXPECT_EQ(view()->selected_card, -1);
}

TEST_F(CardCollectionTest, IdsWithoutACardCountButUnlockNothing) {
  // The counter takes the length of the list, three, though only id 2 names a card. Ids count from
  // 0, so card 0 is now locked and card 2 opens.
  g().gameData->unlocked_cards = {2, 57, -1};
  open();
  steps(1);
  EXPECT_TRUE(textDrawn("3 / 20  cartas"));
  tapCard(0);
  EXPECT_EQ(view()->selected_card, -1);
  tapCard(2);
  EXPECT_EQ(view()->selected_card, 2);
}

TEST_F(CardCollectionTest, WithoutASavedGameTheFirstFiveCardsShow) {
  g().gameData.reset();
  open();
  steps(1);
  EXPECT_TRUE(textDrawn("5 / 20  cartas"));
  // Index 4 is the last of the five cards shown without a save, so this tap tests the upper end of
  // that range.
  tapCard(4);
  EXPECT_EQ(view()->selected_card, 4);
  EXPECT_FALSE(g().gameData.has_value()) << "no saved game is made up";
}

TEST_F(CardCollectionTest, EveryCardPictureIsRealArt) {
  // The album is not opened here, so the table has to be built by hand before it is read.
  collection::initCardData();
  for (const auto& card : *g().cards) {
    const int sprite = platform::spriteIndex(card.sprite_card);
    // Stops the test when the sprite is unknown, because the next line reads through the same
    // pointer.
    ASSERT_NE(engine().sprites().info(sprite), nullptr) << card.sprite_card;
    EXPECT_FALSE(engine().sprites().info(sprite)->placeholder) << card.sprite_card;
  }
}

}  // namespace
