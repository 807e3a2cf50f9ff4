// Scripted headless runs of the battle's talk: a martial tournament fight in which the announcer
// remarks on a special, and a duel in which a fighter says its first line. Set
// DIALOGUE_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "game/game_run.h"
#include "game/run_pictures.h"

namespace {

struct TalkRun {
  std::filesystem::path dir, shots;
  testing_game::GameRun run;
  std::string log;
};

TalkRun runTalk(const std::string& tag, const std::string& battle, const std::string& script, long frames,
                int seed) {
  TalkRun t;
  t.dir = std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(t.dir);
  std::filesystem::create_directories(t.dir);
  const char* keep = std::getenv("DIALOGUE_SCREENSHOT");
  t.shots = keep ? std::filesystem::path(keep) : t.dir;
  testing_game::copyScriptWithShotsIn(script, t.dir / "run.script", t.shots);
  t.run = testing_game::runHeadless(t.dir, "", frames,
                                    "--seed " + std::to_string(seed) + " --battle " + std::string(GAME_TEST_DATA) +
                                        "/battles/" + battle + " --script " + (t.dir / "run.script").string());
  t.log = testing_game::fileBytes(t.dir / "run.log");
  return t;
}

int linesStartingWith(const std::string& log, const std::string& prefix) {
  std::istringstream in(log);
  int n = 0;
  for (std::string l; std::getline(in, l);) n += l.rfind(prefix, 0) == 0;
  return n;
}

TEST(DialogueRun, TheMartialAnnouncerRemarksOnASpecial) {
  TalkRun t = runTalk("martial_talk", "martial_commentator.json", "martial_commentator.script", 156, 3);
  ASSERT_EQ(t.run.status, 0) << t.run.output;
  ASSERT_TRUE(t.run.state.is_object());
  EXPECT_EQ(t.run.state["instances"]["obj_commentator_martial"], 1) << t.run.state["instances"].dump();
  EXPECT_EQ(t.run.state["fighters"][0]["ki"], 65) << "the special was paid for";
  EXPECT_GT(testing_game::clockDigits(testing_game::runPicture(t.shots / "martial_commentator.png")), 50);
  std::filesystem::remove_all(t.dir);
}

TEST(DialogueRun, ADuelShowsItsFirstLineFiveSecondsIn) {
  // Both sides held by the player, so no special of the computer's holds the line back.
  TalkRun t = runTalk("duel_talk", "duel_talk.json", "duel_dialogue.script", 331, 1);
  ASSERT_EQ(t.run.status, 0) << t.run.output;
  EXPECT_EQ(linesStartingWith(t.log, "[CombatDialogue][INIT] controller_created"), 1);
  EXPECT_EQ(linesStartingWith(t.log, "[CombatDialogue][REQUEST] fighter="), 1) << t.log;
  const bool spoke = linesStartingWith(t.log, "Tarquo : ") + linesStartingWith(t.log, "Nexol Perfecto : ") == 1;
  EXPECT_TRUE(spoke) << t.log;
  const platform::Image line = testing_game::runPicture(t.shots / "duel_dialogue.png");
  EXPECT_GT(testing_picture::count(line, {420, 975, 1500, 1010}, testing_game::white), 300) << "the line at the foot";
  std::filesystem::remove_all(t.dir);
}

}  // namespace
