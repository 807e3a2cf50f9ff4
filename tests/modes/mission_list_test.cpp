// The thousand-missions list: what a new game shows, the keys, taps and page arrows.
#include <gtest/gtest.h>

#include <algorithm>

#include "modes/mission_fixture.h"
#include "roster/character_record.h"

namespace {

using testing_modes::MissionTest;
using Texts = std::vector<std::string>;

Texts sorted(Texts t) {
  std::sort(t.begin(), t.end());
  return t;
}

TEST_F(MissionTest, NewGameOpensOnlyTheFirstEntry) {
  enterList();
  EXPECT_EQ(list()->selected_index, 0);
  EXPECT_FALSE(list()->show_details);
  EXPECT_EQ(list()->shownCount(), 4);
  EXPECT_EQ(sorted(rowTexts(0)), sorted({"0001", "Resistencia Kroval", "-"}));
  EXPECT_EQ(colourOf("-"), platform::c_white);
  EXPECT_EQ(colourOf("0001"), platform::c_yellow);  // the selected row
  const char* numbers[] = {"0001", "0002", "0003", "0004"};
  for (int k = 1; k < 4; ++k) EXPECT_EQ(sorted(rowTexts(k)), sorted({numbers[k], "Bloqueado"})) << k;
  EXPECT_EQ(colourOf("0002"), platform::c_white);
  EXPECT_TRUE(drawn("Misiones completadas: 0/4"));
  EXPECT_TRUE(drawn("  1 /   1"));
  EXPECT_TRUE(spritesOf("spr_hud_arrow").empty());  // one page: no arrows

  // Only the open row shows its team: two cards of fighter 12, three empty slots.
  EXPECT_EQ(spritesOf(g().character[12].marco).size(), 2u);
  EXPECT_EQ(spritesOf("spr_hud_characterEmpty").size(), 3u);
}

TEST_F(MissionTest, KeysMoveTheSelectionAndWrap) {
  struct Case {
    int from, key, to;
  };
  const Case cases[] = {
      {0, 38, 3}, {2, 38, 1}, {3, 40, 0}, {1, 40, 2},  // Up and Down wrap
      {0, 34, 3}, {3, 33, 0}, {2, 33, 0},              // Page Down and Up stop at the ends
  };
  enterList();
  for (const Case& c : cases) {
    list()->selected_index = c.from;
    key(c.key);
    EXPECT_EQ(list()->selected_index, c.to) << c.from << " key " << c.key;
    EXPECT_EQ(plays("snd_hud_move"), 1) << c.from << " key " << c.key;
    steps(30);  // let the sound end before the next case
  }
}

TEST_F(MissionTest, EnterOpensOnlyAnUnlockedEntry) {
  enterList();
  list()->selected_index = 1;
  key(13);
  EXPECT_FALSE(list()->show_details);
  EXPECT_FALSE(playing("snd_hud_acept"));
  list()->selected_index = 0;
  key(13);
  EXPECT_TRUE(list()->show_details);
  EXPECT_TRUE(playing("snd_hud_acept"));
}

TEST_F(MissionTest, FirstTapSelectsSecondTapOpens) {
  enterList();
  clickAt(List::row(1));
  EXPECT_EQ(list()->selected_index, 1);
  EXPECT_TRUE(playing("snd_hud_move"));
  clickAt(List::row(1));  // locked: selected, never opened
  EXPECT_FALSE(list()->show_details);
  clickAt(List::row(0));
  EXPECT_EQ(list()->selected_index, 0);
  EXPECT_FALSE(list()->show_details);
  clickAt(List::row(0));
  EXPECT_TRUE(list()->show_details);
}

TEST_F(MissionTest, RowsTakeTheirEdgesButNotTheGapsOrEmptyRows) {
  struct Case {
    double x, y;
    int selected;
  };
  const Case cases[] = {
      {35, 245, 1},    // top left corner of row 1
      {1885, 333, 1},  // bottom right corner of row 1
      {960, 244, 0},   // the gap between rows 0 and 1
      {34, 290, 0},    // left of the rows
      {1886, 290, 0},  // right of them
      {960, 290 + 90 * 3, 0},  // row 4 is not drawn: four entries
  };
  for (const Case& c : cases) {
    enterList();
    click(c.x, c.y);
    EXPECT_EQ(list()->selected_index, c.selected) << c.x << ", " << c.y;
  }
}

TEST_F(MissionTest, EscapeAndTheBackZoneReturnToTheChallengeMenu) {
  enterList();
  click(102, 50);  // the zone's edge is outside it
  EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  click(101, 116);
  EXPECT_EQ(room(), shell::rooms::kChallenge);
  EXPECT_TRUE(playing("snd_hud_close"));
  enterList();
  key(27);
  EXPECT_EQ(room(), shell::rooms::kChallenge);
}

TEST_F(MissionTest, ComesBackOnTheListWithTheFirstEntrySelected) {
  enterList();
  openDetails(0);
  key(27);
  list()->selected_index = 3;
  enterList();
  EXPECT_EQ(list()->selected_index, 0);
  EXPECT_FALSE(list()->show_details);
}

TEST_F(MissionTest, PagesOfTenWithArrowsThatMoveTenEntries) {
  enterList();
  // A longer list than the four defined, to see the pages at work.
  auto& missions = list()->missions;
  while (missions.size() < 15) missions.push_back(std::make_shared<shell::Mission1000Record>(*missions[0]));
  steps(1);
  EXPECT_EQ(list()->pageCount(), 2);
  EXPECT_TRUE(drawn("  1 /   2"));
  ASSERT_EQ(spritesOf("spr_hud_arrow").size(), 1u);  // only the one after
  const Texts tenth = rowTexts(9);  // "  1 /   2" overlaps the tenth row
  EXPECT_NE(std::find(tenth.begin(), tenth.end(), "0010"), tenth.end());

  list()->selected_index = 3;
  click(1100, 1075);  // the arrow's corner: bounds inclusive
  EXPECT_EQ(list()->selected_index, 13);
  steps(1);
  EXPECT_TRUE(drawn("  2 /   2"));
  EXPECT_EQ(sorted(rowTexts(0)), sorted({"0011", "Bloqueado"}));
  EXPECT_TRUE(rowTexts(5).empty());  // the last page holds five
  ASSERT_EQ(spritesOf("spr_hud_arrow").size(), 1u);  // only the one before
  click(1130, 1055);                                  // no page follows: nothing
  EXPECT_EQ(list()->selected_index, 13);
  click(790, 1055);
  EXPECT_EQ(list()->selected_index, 3);
  list()->selected_index = 12;
  click(790, 1055);
  EXPECT_EQ(list()->selected_index, 2);
  list()->selected_index = 8;
  key(34);  // Page Down stops at the last entry
  EXPECT_EQ(list()->selected_index, 14);
}

TEST_F(MissionTest, CountsTheShownEntriesThatHoldARating) {
  g().missions100[0] = {true, 2};
  g().missions100[2] = {true, 5};
  g().missions100[7] = {true, 4};  // not shown
  enterList();
  EXPECT_EQ(list()->countCompletedMissions(), 2);
  EXPECT_TRUE(drawn("Misiones completadas: 2/4"));
}

TEST_F(MissionTest, ARatingOutsideItsRangeCountsAndShowsAsNeverWon) {
  g().missions100[0] = {true, 9};
  g().missions100[1] = {true, 255};
  g().missions100[2] = {true, 3};
  enterList();
  EXPECT_EQ(list()->countCompletedMissions(), 1);
  EXPECT_TRUE(drawn("Misiones completadas: 1/4"));
  auto holds = [&](int row, const std::string& letter) {
    const auto texts = rowTexts(row);
    return std::find(texts.begin(), texts.end(), letter) != texts.end();
  };
  EXPECT_TRUE(holds(0, "-"));
  EXPECT_TRUE(holds(1, "-"));
  EXPECT_TRUE(holds(2, "B"));
  EXPECT_FALSE(holds(2, "-"));
}

TEST_F(MissionTest, RatingLettersInTheirColours) {
  const std::pair<std::string, uint32_t> expected[] = {
      {"-", 16777215}, {"D", 6579400}, {"C", 5294335}, {"B", 6618980}, {"A", 16762980}, {"Z", 56575},
  };
  for (int rating = 0; rating <= 5; ++rating) {
    g().missions100[1] = {true, rating};
    enterList();
    EXPECT_EQ(colourOf(expected[rating].first), expected[rating].second) << rating;
    EXPECT_EQ(modes::missionRatingColour(rating), expected[rating].second);
  }
}

TEST_F(MissionTest, EnemyCardsFallBackToTheEmptyFrame) {
  enterList();
  const int empty = platform::spriteIndex("spr_hud_characterEmpty");
  EXPECT_EQ(list()->getEnemyCardSprite(12), platform::spriteIndex("spr_ulgrend_card")) << "fighter 12's card";
  for (std::optional<int> id : {std::optional<int>{}, std::optional<int>{-1}, std::optional<int>{130},
                                std::optional<int>{static_cast<int>(g().character.size())}})
    EXPECT_EQ(list()->getEnemyCardSprite(id), empty) << (id ? *id : -999);
  g().character[12].marco = "spr_no_such_card";
  EXPECT_EQ(list()->getEnemyCardSprite(12), empty);
}

TEST_F(MissionTest, LetterTextSkipsWhatTheSpriteCannotDraw) {
  enterList();
  recorder->clear();
  list()->drawTextColor("A\xC4\x80" "B", 100, 200, 10, 2, platform::c_red);  // U+0100 lies past the strip
  const auto glyphs = spritesOf("spr_font");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].frame, 'A' - 32);
  EXPECT_EQ(glyphs[1].x, 140);  // the third slot: the skipped one kept its place
  EXPECT_EQ(glyphs[1].colour, platform::c_red);
  EXPECT_EQ(glyphs[1].xscale, 2);
}

}  // namespace
