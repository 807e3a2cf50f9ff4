// Scripted headless runs of build/game along the story road: main menu, carousel, saga map, the
// start of a chapter and its cinematic, checked through the "story", "battle" and "cinematic"
// sections of --dump-state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/game_run.h"
#include "game/story_save.h"

namespace {

// The name holds only the process id, so both tests here use the same path when they run in one
// process; emptying it first keeps one test's save from reaching the other.
std::filesystem::path freshDir() {
  auto dir = std::filesystem::temp_directory_path() / ("ki_story_run_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(StoryRun, AChapterStartWritesItsTeamsStageAndRulesAndEntersTheStoryBattle) {
  const auto dir = freshDir();
  // Chapters 0 to 3 are stored as won with the values 1, 2, 3, 1, and chapter 4 is stored as 0,
  // open.
  testing_game::writeStoryProgress(dir, {.saga = 0, .open_chapter = 4});
  const testing_game::GameRun run = testing_game::runHeadless(dir, "story_chapter_start.script", 200);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.state.is_object()) << run.output;
  EXPECT_EQ(run.state["room"], "battle_scenary_history");
  const auto& story = run.state["story"];
  EXPECT_EQ(story["history_data_selection"]["id"], 0);
  // Chapters count from 0: this is the last of the won ones, played again, not the open chapter 4.
  EXPECT_EQ(story["history_data_selection"]["chapter"], 3);
  const auto& battle = run.state["battle"];
  EXPECT_EQ(battle["battle_type"], 4);
  EXPECT_EQ(battle["team"], nlohmann::json::parse("[[1], [6]]"));
  EXPECT_EQ(battle["background_selected"], 7);
  // The state is const here, so looking up a key adds nothing: the null checks below need
  // enemy_levels and enemy_stats to be present in the dump with null as their value.
  const auto& rules = battle["battle_data"];
  EXPECT_EQ(rules["max_time"], 300);
  EXPECT_EQ(rules["dificult"], 1);
  EXPECT_EQ(rules["intro_enabled"], false);
  EXPECT_EQ(rules["initial_position"], 0);
  EXPECT_EQ(rules["env_item"], -1);
  EXPECT_TRUE(rules["enemy_levels"].is_null());
  EXPECT_TRUE(rules["enemy_stats"].is_null());
  std::filesystem::remove_all(dir);
}

TEST(StoryRun, TheFirstChaptersCinematicHoldsOnItsFirstBoxThenEndsInTheBattle) {
  const auto dir = freshDir();
  // No progress is written first, so the script plays from an empty folder. It is run twice, cut
  // off at frame 130 with the dialog box up and at frame 1000 after the cinematic.
  const testing_game::GameRun held = testing_game::runHeadless(dir, "story_cinematic.script", 130);
  ASSERT_EQ(held.status, 0) << held.output;
  EXPECT_EQ(held.state["room"], "sala_cinematic");
  const auto& cinematic = held.state["cinematic"];
  EXPECT_EQ(cinematic["timeline"], 352);
  EXPECT_EQ(cinematic["dialog_visible"], true);
  EXPECT_EQ(cinematic["dialog_name"], "Tarquo");
  EXPECT_EQ(cinematic["sequence_paused"], true);
  EXPECT_EQ(cinematic["running"], false);

  // Emptied again so that the longer run repeats the same road from the start instead of
  // continuing from files the shorter one left.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const testing_game::GameRun run = testing_game::runHeadless(dir, "story_cinematic.script", 1000);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.state["room"], "room0");
  EXPECT_TRUE(run.state["cinematic"].is_null());
  EXPECT_EQ(run.state["battle"]["battle_type"], 4);
  EXPECT_EQ(run.state["battle"]["team"], nlohmann::json::parse("[[0], [12]]"));
  EXPECT_EQ(run.state["story"]["history_data_selection"]["chapter"], 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
