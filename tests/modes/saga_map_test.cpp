/*
 * Drives the chapter map of a saga through keys, pointer and gamepad, and reads the outcome from
 * the view's fields, the recorded draw commands and the sounds playing. A test wins or unlocks
 * chapters first and then enters the map, since the map takes its state from the shared globals.
 * From browsing, a confirm opens the chapter screen, and a second one fades out and writes the
 * battle's settings into those globals. Nodes stand 650 px apart in the world, while pointer
 * positions are on screen, so they depend on the current scroll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "roster/sound.h"

#include "modes/chapter_point.h"
#include "modes/story_fixture.h"

namespace {

using modes::KrovalMapView;
using testing_modes::StoryTest;

class MapTest : public StoryTest {};

TEST_F(MapTest, ComingBackTheAvatarStandsOnThePlayedChapterWithThePanelAtOnce) {
  toMainMenu();
  winChapters(0, 5);
  g().history_data_selection = {.id = 0, .chapter = 5};
  engine().gotoRoom(modes::rooms::kSagaMap);
  steps(2);  // in, and the map's first frame
  KrovalMapView* m = map();
  EXPECT_EQ(m->mission_index, 5);
  EXPECT_EQ(m->on_mission_index, 5);
  // Node i stands at 500 + 650 * i, so chapter 5 is at 3750. Centring it in a view 1920 wide puts
  // the scroll at 3750 - 960 = 2790. The limit leaves 300 px after the last node: 9600 + 300 - 960
  // = 8940.
  EXPECT_DOUBLE_EQ(m->player_world_x, 500 + 5 * 650);
  EXPECT_DOUBLE_EQ(m->camera_x, 500 + 5 * 650 - 960) << "the scroll already at the avatar";
  EXPECT_DOUBLE_EQ(m->cameraMax(), 500 + 14 * 650 + 300 - 960);
  EXPECT_TRUE(neutralTextDrawn(shell::get_text(120))) << "the panel of an open chapter: Disponible";
  EXPECT_EQ(spritesOf("spr_gui_button").size(), 1u) << "the start button";
  EXPECT_TRUE(playing(KrovalMapView::kMusic));
}

TEST_F(MapTest, TheFirstNodeKeepsTheScrollAtItsLeftLimit) {
  toMap(0);
  // Centring the first node would need 500 - 960 = -460, which is cut off at 0.
  EXPECT_EQ(map()->camera_x, 0);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
}

TEST_F(MapTest, AStaleSelectionStartsOnTheNearestChapter) {
  toMap(5, 40);
  // Saga 5 has its last chapter at index 4, so 40 is pulled down to it, and -3 below is pulled up
  // to 0.
  EXPECT_EQ(map()->mission_index, 4);
  enterMap(5, -3);
  EXPECT_EQ(map()->mission_index, 0);
}

TEST_F(MapTest, TheAvatarWalksThirtyTwoStepsBetweenNodesAndStandsOnTheThirtyThird) {
  toMainMenu();
  winChapters(0, 1);
  enterMap(0);
  engine().audio().stopAll();
  key(39);
  EXPECT_EQ(map()->mission_index, 1);
  EXPECT_TRUE(playing("snd_hud_acept"));
  // mission_index names the goal as soon as the walk begins, while on_mission_index is -1 until
  // the avatar stands on a node again.
  EXPECT_EQ(map()->on_mission_index, -1);
  EXPECT_EQ(map()->player_facing, 1);
  EXPECT_EQ(spritesOf("spr_player_map_walk").size(), 1u);
  EXPECT_EQ(walk(), 32);
  EXPECT_DOUBLE_EQ(map()->player_world_x, 500 + 650);
  EXPECT_EQ(map()->player_frame, 0);
  EXPECT_EQ(spritesOf("spr_player_map_stand").size(), 1u);

  // The sound of the first move is cleared, so that the silence checked for the locked chapter
  // means something.
  engine().audio().stopAll();
  key(39);  // chapter 2 is locked
  EXPECT_EQ(map()->mission_index, 1);
  EXPECT_EQ(map()->on_mission_index, 1);
  EXPECT_FALSE(playing("snd_hud_acept"));
  key(37);
  EXPECT_EQ(map()->mission_index, 0);
  walk();
  EXPECT_EQ(map()->player_facing, -1);
}

TEST_F(MapTest, TapsWalkToFarOpenNodesIgnoreLockedOnesAndOpenTheAvatarsNode) {
  toMainMenu();
  winChapters(0, 2);
  enterMap(0);
  // Node 2 is two away from the avatar, and the walk goes there on one tap, without a stop at node
  // 1.
  tapAt(nodeX(2), 710);
  EXPECT_EQ(map()->mission_index, 2);
  walk();
  EXPECT_EQ(map()->on_mission_index, 2);
  EXPECT_EQ(map()->desc_scroll, 0) << "the ticker starts from the right edge";
  steps(4);
  EXPECT_DOUBLE_EQ(map()->desc_scroll, 4 * 2.5);

  // nodeX gives a position on screen, which shifts while the scroll glides. Once settled on node 2
  // the scroll is 1800 - 960 = 840, which puts the locked node 3 at 2450 - 840 = 1610.
  steps(120);  // let the scroll settle on the avatar
  const double locked = nodeX(3);
  ASSERT_LT(locked, 1920 + 80);
  tapAt(locked, 710);
  EXPECT_EQ(map()->mission_index, 2) << "a locked node takes the tap and does nothing";
  tapAt(nodeX(2) + 64, 710);  // just inside the node
  EXPECT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
}

TEST_F(MapTest, MovingTwentyTwoPixelsIsATapAndMoreIsADrag) {
  toMainMenu();
  winChapters(0, 3);
  enterMap(0);
  const double x = nodeX(1);
  pointerDown(x, 710);
  pointerUp(x + 22, 710);
  EXPECT_EQ(map()->mission_index, 1) << "22 px is still a tap";
  walk();
  steps(120);
  const double before = map()->camera_x;
  pointerDown(1200, 710);
  // From 1200 to 1177 is 23 px, one more than a tap allows, so this move starts the drag.
  engine().input().mouseMove(1177, 710);
  steps(1);
  EXPECT_TRUE(map()->is_dragging);
  engine().input().mouseMove(900, 710);
  steps(1);
  // The scroll follows the whole distance from the press, not from the point where the drag began:
  // 1200 - 900 = 300 px, limited to the right end.
  EXPECT_NEAR(map()->camera_x, std::min(before + 300, map()->cameraMax()), 1e-3);
  pointerUp(900, 710);
  EXPECT_EQ(map()->mission_index, 1) << "a drag is no tap";
  EXPECT_FALSE(map()->drag_started);
  steps(200);
  EXPECT_NEAR(map()->camera_x, map()->cameraTarget(), 1) << "glides back to the avatar";
}

TEST_F(MapTest, ConfirmOpensTheChapterScreenAndASecondFadesIntoTheChapter) {
  toMainMenu();
  winChapters(0, 4);
  g().history_data_selection = {.id = 0, .chapter = 3};
  // What earlier modes left behind.
  auto& bd = g().battle_data;
  bd.intro_enabled = true;
  bd.initial_position = 1;
  bd.env_item = 0;
  bd.max_time = 99;
  bd.victory_conditions = 2;
  bd.enemy_levels = std::vector<int>{4, 4};
  bd.selected_music = 123;
  bd.selection_mode = 2;
  g().battle_type = 4;  // as the main menu's story entry leaves it
  engine().gotoRoom(modes::rooms::kSagaMap);
  steps(2);  // in, and the map's first frame
  engine().audio().stopAll();
  key(13);
  EXPECT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
  EXPECT_FALSE(playing("snd_hud_acept")) << "confirm opens the chapter screen without a sound";
  EXPECT_TRUE(neutralTextDrawn("- Derrota al oponente"));
  EXPECT_TRUE(neutralTextDrawn("- Dificultad Normal"));
  EXPECT_TRUE(ttfTextDrawn("Nv.1"));
  // The stopAll above silenced the map's music, so it is started again to show that the fade's
  // start stops it.
  roster::sound_play(KrovalMapView::kMusic);
  key(13);
  EXPECT_EQ(map()->map_state, KrovalMapView::FADING);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  EXPECT_FALSE(playing(KrovalMapView::kMusic));
  key(13);  // input is ignored while fading
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  // The ignored press already ran one frame of the fade, so 29 more make 30. The next step changes
  // the room.
  steps(29);
  EXPECT_EQ(room(), modes::rooms::kSagaMap) << "30 steps into the fade";
  EXPECT_LT(map()->fade_alpha, 1);
  // The battle's settings are written together with the room change, so up to that step the teams
  // are still empty.
  EXPECT_EQ(g().team[0], shell::TeamSide(5, shell::kNoFighter)) << "nothing written before the fade ends";
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kBattleScenaryHistory) << "chapter 3 has no cinematic";
  EXPECT_EQ(g().team[0], (shell::TeamSide{1}));
  EXPECT_EQ(g().team[1], (shell::TeamSide{6}));
  EXPECT_EQ(g().background_selected, 7);
  EXPECT_EQ(g().history_data_selection.chapter, 3);
  EXPECT_EQ(bd.dificult, 1);
  EXPECT_EQ(bd.max_time, 300);
  EXPECT_FALSE(bd.intro_enabled);
  EXPECT_EQ(bd.initial_position, 0);
  EXPECT_EQ(bd.env_item, -1);
  EXPECT_EQ(bd.victory_conditions, 0);
  EXPECT_FALSE(bd.enemy_levels.has_value());
  EXPECT_FALSE(bd.enemy_stats.has_value());
  EXPECT_EQ(bd.selected_music, 123) << "fields the chapter does not name keep their values";
  EXPECT_EQ(bd.selection_mode, 2);
  EXPECT_EQ(g().battle_type, 4) << "the map leaves the battle type alone";
}

// The chapters whose records carry the further keys.
TEST_F(MapTest, StartingAChapterCopiesItsOwnKeysAndPicksTheRoom) {
  struct Case {
    int saga, chapter;
    const char* room;
    int initial_position, env_item;
    bool intro, enemy_stats;
  };
  // The rows run one after another on the same globals. The intro and enemy stats that 7/3 sets
  // must therefore be gone again when 8/8 starts, and likewise the item of 8/8 when 1/22 does.
  const Case cases[] = {
      {0, 0, modes::rooms::kCinematic, 0, -1, false, false},
      {7, 3, modes::rooms::kBattleScenaryHistory, 0, -1, true, true},
      {8, 8, modes::rooms::kCinematic, 1, 0, false, false},
      {1, 22, modes::rooms::kCinematic, 1, -1, false, false},
  };
  toMainMenu();
  for (const Case& c : cases) {
    // Unlocked directly, because a locked chapter cannot be started and winning the ones before it
    // is not needed here.
    chapters()[c.saga][c.chapter] = shell::ChapterState::UNLOCKED;
    enterMap(c.saga, c.chapter);
    key(13);
    key(13);
    // No extra key press eats a frame here, so the fade takes the full 31 steps after the second
    // confirm.
    steps(31);
    EXPECT_EQ(room(), c.room) << c.saga << "/" << c.chapter;
    const auto& bd = g().battle_data;
    EXPECT_EQ(bd.initial_position, c.initial_position);
    EXPECT_EQ(bd.env_item, c.env_item);
    EXPECT_EQ(bd.intro_enabled, c.intro);
    EXPECT_EQ(bd.enemy_stats.has_value(), c.enemy_stats);
    EXPECT_EQ(bd.max_time, 300);
    if (c.enemy_stats) {
      // The overrides are a variant; std::get throws if it holds anything but the list of slots,
      // which fails the test.
      const auto& slots = std::get<std::vector<shell::StatOverride>>(*bd.enemy_stats);
      ASSERT_EQ(slots.size(), 1u);
      EXPECT_EQ(slots[0].hp, 900);
    }
  }
}

TEST_F(MapTest, TheChapterScreenShowsLevelsAndTheVictoryCondition) {
  struct Case {
    std::optional<int> condition;
    const char* text;
  };
  const Case cases[] = {
      {std::nullopt, "- Derrota al oponente"},
      {1, "- Sobrevive al combate"},
      {2, "- Gana usando una tecnica definitiva"},
      {7, "- Cumple la condicion de victoria"},
      {-1, "- Cumple la condicion de victoria"},
  };
  toMap(0);
  // A reference into the view's own records, so the edits below reach the screen without entering
  // the map again.
  shell::MissionRecord& m = map()->mission_data[0];
  m.cpu_rival = {12, 13};
  // With one level for two rivals, the first shows 3 and the second falls back to 1.
  m.enemy_levels = std::vector<int>{3};  // the second rival has no entry
  key(13);
  ASSERT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
  EXPECT_TRUE(ttfTextDrawn("Nv.3"));
  EXPECT_TRUE(ttfTextDrawn("Nv.1"));
  for (const Case& c : cases) {
    // The text is chosen anew on each drawn frame, so one step shows the change. No condition
    // means defeating the opponent, while a number without a text of its own, such as 7 or -1,
    // gets the general line.
    m.victory_conditions = c.condition;
    steps(1);
    EXPECT_TRUE(neutralTextDrawn(c.text)) << c.text;
  }
}

TEST_F(MapTest, TheChapterScreenClosesByItsButtonOrBackAndTheMapLeavesByBack) {
  toMap(0);
  key(13);
  ASSERT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
  engine().audio().stopAll();
  key(27);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
  EXPECT_TRUE(playing("snd_hud_close"));
  key(13);
  click(1800, 60);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
  // The press closes the screen and its release reaches the map afterwards. Two further steps show
  // that the release opens nothing.
  steps(2);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING) << "the button's release is no tap on the map";
  key(13);
  click(1870, 60);  // the close button's edge
  EXPECT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
  click(1600, 920);  // start
  EXPECT_EQ(map()->map_state, KrovalMapView::FADING);

  // Replaces the map left fading above with a new one, so that back is tried from browsing.
  enterMap(0);
  roster::sound_play(KrovalMapView::kMusic);
  key(27);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
  EXPECT_FALSE(playing(KrovalMapView::kMusic));
}

TEST_F(MapTest, TheStartButtonAndTheBackZoneByPointer) {
  toMap(0);
  tapAt(1600, 852);  // the start zone's edge
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
  tapAt(1600, 900);
  EXPECT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
  // Back first closes the chapter screen; the tap after it then falls on the map's own back zone.
  key(27);
  tapAt(124, 134);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
}

TEST_F(MapTest, TheGamepadMovesConfirmsAndGoesBack) {
  toMainMenu();
  winChapters(0, 1);
  enterMap(0);
  padPress(platform::gp::padr);
  EXPECT_EQ(map()->mission_index, 1);
  padPress(platform::gp::face1);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING) << "no confirm while the avatar walks";
  walk();
  padPress(platform::gp::face1);
  EXPECT_EQ(map()->map_state, KrovalMapView::CHAPTER_SCREEN);
  // The same button goes back one level at a time: here it closes the chapter screen, and below,
  // while browsing, it leaves the map.
  padPress(platform::gp::face2);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
  padPress(platform::gp::padl);
  EXPECT_EQ(map()->mission_index, 0);
  padPress(platform::gp::face2);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
}

TEST_F(MapTest, LockedChaptersCannotBeStarted) {
  toMap(10);  // a new game: saga 10 open, every chapter locked
  EXPECT_TRUE(neutralTextDrawn(shell::get_text(100)));
  EXPECT_EQ(spritesOf("spr_gui_button").size(), 0u) << "no start button on a locked chapter";
  // Confirm, the start button's place and the avatar's own node are tried in turn; each would open
  // the chapter screen on an open chapter.
  key(13);
  tapAt(1600, 900);
  tapAt(nodeX(0), 710);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
  EXPECT_EQ(map()->getStartForMission(), -1);
}

TEST_F(MapTest, NodesShowTheirStateAndThePathJoinsTheFirstAndLast) {
  toMainMenu();
  // Chapters 0 and 1 are won with a rating of 3, which getStartForMission returns for the selected
  // chapter 1.
  winChapters(0, 2, 3);
  g().history_data_selection = {.id = 0, .chapter = 1};
  engine().gotoRoom(modes::rooms::kSagaMap);
  steps(2);  // in, and the map's first frame
  EXPECT_EQ(map()->getStartForMission(), 3);
  const auto stars = spritesOf("spr_star_valoration");
  ASSERT_EQ(stars.size(), 3u);
  for (const auto& s : stars) EXPECT_EQ(s.frame, 0);
  // The path is a single line from the first node to the last, not one piece between each pair, so
  // exactly one line command is expected.
  int lines = 0;
  for (const auto& c : recorder->commands()) {
    if (c.kind != platform::DrawKind::Line) continue;
    ++lines;
    EXPECT_DOUBLE_EQ(c.x, nodeX(0));
    EXPECT_DOUBLE_EQ(c.x2, nodeX(14));
    EXPECT_DOUBLE_EQ(c.line_width, 7);
  }
  EXPECT_EQ(lines, 1);
}

TEST_F(MapTest, ASagaOfOneChapterHasNoPathAndNoScroll) {
  toMap(0);
  KrovalMapView* m = map();
  // The records, node positions and last index describe the same chapters and have to shrink
  // together. With one node the limit would be 500 + 300 - 960 = -160, which is raised to 0.
  m->mission_data.resize(1);
  m->mission_world_x.resize(1);
  m->last_mission_index = 0;
  EXPECT_EQ(m->cameraMax(), 0);
  steps(1);
  for (const auto& c : recorder->commands()) EXPECT_NE(c.kind, platform::DrawKind::Line);
}

TEST_F(MapTest, ASagaWithoutChaptersOnlyLetsThePlayerBack) {
  toMap(12);
  // -1 marks a saga with no chapters. Confirm, move and tap must each cope with having no node to
  // act on, and back must still work.
  EXPECT_EQ(map()->last_mission_index, -1);
  key(13);
  key(39);
  tapAt(960, 710);
  EXPECT_EQ(map()->map_state, KrovalMapView::BROWSING);
  key(27);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kMenuHistory);
}

TEST_F(MapTest, AChapterPointDrawsARedDiscWithABlackCentreWhereItStands) {
  toMap(0);
  engine().world().create<modes::ChapterPoint>(300, 400);
  steps(1);
  std::vector<platform::DrawCommand> discs;
  for (const auto& c : recorder->commands())
    if (c.kind == platform::DrawKind::Circle && c.layer == platform::Layer::Room) discs.push_back(c);
  // Order matters: the red disc comes first and the smaller black one covers its middle, leaving a
  // ring 5 px wide.
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].radius, 20);
  EXPECT_EQ(discs[0].colour, platform::c_red);
  EXPECT_EQ(discs[1].radius, 15);
  EXPECT_EQ(discs[1].colour, platform::c_black);
  for (const auto& d : discs) {
    EXPECT_EQ(d.x, 300);
    EXPECT_EQ(d.y, 400);
    EXPECT_FALSE(d.outline);
  }
}

}  // namespace
