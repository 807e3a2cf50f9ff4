// Headless --battle runs whose `moves` entries play a move 200 px from fighter 51: what the move
// made reaches its end as its data says, and the end leaves the battle as it found it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/game_run.h"

namespace {

class MoveEndBattleRun : public testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("move_end_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Side 0's fighter `caster` plays `number` at frame 200 against fighter 51, both flying still.
  testing_game::GameRun play(int caster, int number, long frames) {
    const auto setup = dir / "battle.json";
    std::ofstream(setup) << R"({"intro_enabled":false,"team":[[)" << caster
                         << R"(],[51]],"control":["player","player"],"battle_type":0,"max_time":9999,)"
                         << R"("background_selected":3,"moves":[{"frame":200,"side":0,"number":)" << number << "}]}";
    return testing_game::runHeadless(dir, "", frames, "--battle " + setup.string());
  }

  std::filesystem::path dir;
};

double lost(const nlohmann::json& fighter) { return fighter["max_hp"].get<double>() - fighter["hp"].get<double>(); }

// The first ball knocks fighter 51 back and the next chases it: every ball lands before the
// move's end empties the list. 132: two balls of 50; 314: three of 10; 227: two of 25.
TEST_F(MoveEndBattleRun, EveryBallOfAVolleyLandsOnAKnockedBackTarget) {
  struct Case {
    int caster, number;
    double damage;
  };
  for (const Case& c : {Case{84, 132, 2 * 50}, Case{15, 314, 3 * 10}, Case{109, 227, 2 * 25}}) {
    const testing_game::GameRun run = play(c.caster, c.number, 700);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto& fighters = run.state["fighters"];
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_EQ(fighters[0]["timeline"], c.number);
    EXPECT_EQ(fighters[0]["state_name"], "VOLANDO") << c.number;
    EXPECT_DOUBLE_EQ(lost(fighters[1]), c.damage) << c.number;
  }
}

// Vennith's intro (17) fixes the camera on itself. Played in the fight, its end hands the camera
// back to both fighters: at rest it is centred between them (1820 and 2020).
TEST_F(MoveEndBattleRun, AnIntroPlayedInTheFightReleasesTheCameraAtItsEnd) {
  const testing_game::GameRun run = play(53, 17, 600);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["timeline"], 17);
  EXPECT_EQ(fighters[0]["state_name"], "VOLANDO");
  const double middle = (fighters[0]["x"].get<double>() + fighters[1]["x"].get<double>()) / 2;
  EXPECT_NEAR(middle, 1920, 1);
  EXPECT_NEAR(run.state["camera"]["x"].get<double>(), middle, 1);
}

}  // namespace
