// The --battle set-up: what it accepts, what it refuses with a reason, and the run it starts.
#include "battle/battle_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using battle::BattleSetup;

// An absent key leaves its optional empty, which lets the caller tell "not given" from a given
// value such as 0.
TEST(BattleSetup, EveryKeyIsOptionalAndTheDefaultIsThePlayerAgainstTheComputer) {
  auto empty = battle::parseBattleSetup("{}");
  ASSERT_TRUE(std::holds_alternative<BattleSetup>(empty));
  const BattleSetup& none = std::get<BattleSetup>(empty);
  EXPECT_FALSE(none.team || none.battle_type || none.dificult || none.max_time || none.background_selected);
  // One flag for each side: side 0 is the player and side 1 the computer unless "control" says
  // otherwise.
  EXPECT_EQ(none.cpu_control, (std::array<bool, 2>{false, true}));

  // Several values sit on their upper limits: background 24, dificult 2, five fighters on a side
  // and fighter 129. The refusal table further down holds their neighbours 25, 6 and 130.
  auto full = battle::parseBattleSetup(
      R"({"battle_type": 3, "background_selected": 24, "team": [[0, 1, 2, 3, 4], [129]],
          "dificult": 2, "max_time": 99, "control": ["cpu", "cpu"]})");
  // The streamed std::get runs only when the assertion fails, which is when the variant holds the
  // reason, so it does not throw on success.
  ASSERT_TRUE(std::holds_alternative<BattleSetup>(full)) << std::get<std::string>(full);
  const BattleSetup& s = std::get<BattleSetup>(full);
  EXPECT_EQ(*s.battle_type, 3);
  EXPECT_EQ(*s.background_selected, 24);
  EXPECT_EQ((*s.team)[0].size(), 5u);
  EXPECT_EQ((*s.team)[1], std::vector<int>{129});
  EXPECT_EQ(*s.dificult, 2);
  EXPECT_EQ(*s.max_time, 99);
  EXPECT_EQ(s.cpu_control, (std::array<bool, 2>{true, true}));
}

// The action at frame 90 is written first and must come out second. Each action gives few keys, so
// the rest show the defaults: distance 120 for fly_to, kind "heavy" and power 2 for mask.
TEST(BattleSetup, ScriptedActionsTakeTheirDefaultsAndComeInFrameOrder) {
  auto parsed = battle::parseBattleSetup(
      R"({"actions": [{"frame": 90, "side": 1, "do": "mask", "damage": 40},
                      {"frame": 10, "side": 0, "do": "fly_to", "speed": 12}]})");
  ASSERT_TRUE(std::holds_alternative<BattleSetup>(parsed)) << std::get<std::string>(parsed);
  const auto& actions = std::get<BattleSetup>(parsed).actions;
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].op, "fly_to");
  EXPECT_EQ(actions[0].speed, 12);
  EXPECT_EQ(actions[0].distance, 120);
  EXPECT_EQ(actions[1].frame, 90);
  EXPECT_EQ(actions[1].side, 1);
  EXPECT_EQ(actions[1].kind, "heavy");
  EXPECT_EQ(actions[1].power, 2);
  EXPECT_EQ(actions[1].damage, 40);
}

// Entries of "moves" end up in the same list as actions with the op "move". The one at frame 20
// comes before the boost at frame 50, although "moves" is the later key in the text.
TEST(BattleSetup, MovesJoinTheActionsInFrameOrder) {
  auto parsed = battle::parseBattleSetup(
      R"({"actions": [{"frame": 50, "side": 0, "do": "boost"}], "moves": [{"frame": 20, "side": 1, "number": 63}]})");
  ASSERT_TRUE(std::holds_alternative<BattleSetup>(parsed)) << std::get<std::string>(parsed);
  const auto& actions = std::get<BattleSetup>(parsed).actions;
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].op, "move");
  EXPECT_EQ(actions[0].side, 1);
  EXPECT_EQ(actions[0].number, 63);
  EXPECT_EQ(actions[1].op, "boost");
}

TEST(BattleSetup, BadKeysAndValuesAreRefusedWithTheirReason) {
  // Each pair is a set-up and a piece of the reason it must give. Some pieces stop early, so the
  // wording after them may change freely. A reason names the place first, with the index for
  // lists, as in "actions[0]: side: 2 is outside 0 to 1".
  const std::pair<const char*, const char*> cases[] = {
      {"[1]", "not a JSON object"},
      {"{", "not JSON text"},
      {R"({"teams": []})", "unknown key: teams"},
      {R"({"battle_type": 8})", "battle_type: 8 is outside 0 to 7"},
      {R"({"battle_type": "0"})", "battle_type: not an integer"},
      {R"({"background_selected": 25})", "background_selected: 25 is outside 0 to 24"},
      {R"({"dificult": -1})", "dificult: -1 is outside 0 to 2"},
      {R"({"max_time": 0})", "max_time: 0 is outside 1 to 9999"},
      {R"({"max_time": 1.5})", "max_time: not an integer"},
      {R"({"team": [[0]]})", "team: not two arrays of fighter ids"},
      {R"({"team": [[], [1]]})", "team[0]: not one to five fighter ids"},
      {R"({"team": [[0], [1, 2, 3, 4, 5, 6]]})", "team[1]: not one to five fighter ids"},
      {R"({"team": [[0], [130]]})", "team[1]: 130 is not a fighter id (0 to 129)"},
      {R"({"team": [[-1], [1]]})", "team[0]: -1 is not a fighter id"},
      {R"({"control": ["player"]})", "control: not two of"},
      {R"({"control": ["player", "human"]})", "control[1]: \"human\" is not \"player\" or \"cpu\""},
      {R"({"actions": {}})", "actions: not an array"},
      {R"({"actions": [{"side": 0, "do": "boost"}]})", "actions[0]: frame: missing"},
      {R"({"actions": [{"frame": 1, "side": 2, "do": "boost"}]})", "actions[0]: side: 2 is outside 0 to 1"},
      {R"({"actions": [{"frame": 1, "side": 0, "do": "punch"}]})", "actions[0]: do: \"punch\" is not one of"},
      {R"({"actions": [{"frame": 1, "side": 0, "do": "mask", "kind": "big"}]})", "actions[0]: kind: not"},
      {R"({"actions": [{"frame": 1, "side": 0, "do": "fly", "hspeed": "x"}]})", "actions[0]: hspeed: not a number"},
      {R"({"actions": [{"frame": 1, "side": 0, "do": "fly", "speeed": 1}]})", "actions[0]: unknown key: speeed"},
      // It would heal the target far past its hit points.
      {R"({"actions": [{"frame": 1, "side": 0, "do": "mask", "damage": -5}]})", "actions[0]: damage: -5 is below 0"},
      {R"({"actions": [{"frame": 1, "side": 0, "do": "mask", "damage": -0.5}]})", "actions[0]: damage: -0.5 is below 0"},
      {R"({"moves": {}})", "moves: not an array"},
      {R"({"moves": [{"frame": 1, "side": 0}]})", "moves[0]: number: missing"},
      {R"({"moves": [{"frame": 1, "side": 0, "number": 457}]})", "moves[0]: number: 457 is outside 0 to 456"},
      {R"({"moves": [{"frame": 1, "side": 3, "number": 63}]})", "moves[0]: side: 3 is outside 0 to 1"},
      {R"({"moves": [{"frame": 1, "side": 0, "number": 63, "slot": 1}]})", "moves[0]: unknown key: slot"},
  };
  for (const auto& [text, reason] : cases) {
    auto parsed = battle::parseBattleSetup(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
    // Searches for the piece anywhere in the reason, not for an exact match.
    EXPECT_NE(std::get<std::string>(parsed).find(reason), std::string::npos)
        << text << " -> " << std::get<std::string>(parsed);
  }
  // Errors about the file itself are compared whole, including the "--battle: " prefix that
  // parseBattleSetup's reasons do not need.
  auto missing = battle::loadBattleSetup("/no/such/battle.json");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), "--battle: cannot read /no/such/battle.json");
  // A folder exists but is no set-up, so it gets a reason of its own instead of a complaint about
  // its JSON.
  auto folder = battle::loadBattleSetup("/tmp");
  ASSERT_TRUE(std::holds_alternative<std::string>(folder));
  EXPECT_EQ(std::get<std::string>(folder), "--battle: /tmp is not a regular file");
}

// Whatever the set-up holds, its reason is one line that quotes no more than a few dozen
// characters of it.
TEST(BattleSetup, AReasonQuotesAtMostEightyCharactersOfTheBadValue) {
  // 1 << 20 is 1048576 characters, so quoting the value whole would be unmistakable in the length
  // check.
  const std::string huge(1 << 20, 'k');
  const std::string nested = std::string(1000, '[') + std::string(1000, ']');
  // The oversized value moves through the places where a reason quotes its input: a top-level key,
  // a fighter id, a control word, an action's name, an action's key and a move's key.
  for (const std::string& text :
       {"{\"" + huge + "\": 1}", R"({"team": [[0], [)" + nested + "]]}", R"({"control": ["cpu", ")" + huge + "\"]}",
        R"({"actions": [{"frame": 1, "side": 0, "do": ")" + huge + "\"}]}",
        R"({"actions": [{"frame": 1, "side": 0, "do": "fly", ")" + huge + "\": 1}]})",
        R"({"moves": [{"frame": 1, "side": 0, "number": 1, ")" + huge + "\": 1}]})"}) {
    auto parsed = battle::parseBattleSetup(text);
    // The text is cut before it is printed, since a failure would otherwise write about a megabyte
    // to the log.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text.substr(0, 80);
    const std::string& e = std::get<std::string>(parsed);
    // The limit of 200 leaves room for the path and the fixed words around a quotation of at most
    // 80 characters.
    EXPECT_LT(e.size(), 200u) << e.substr(0, 300);
  }
  // The C++ text holds the JSON escape \n, so the parsed key contains a real line break. The
  // reason must show it as a backslash and an n again to remain one line.
  auto parsed = battle::parseBattleSetup("{\"two\\nlines\": 1}");
  EXPECT_EQ(std::get<std::string>(parsed), "unknown key: two\\nlines");
}

// status is the exit code of the game, or -1 when it could not be started or did not exit
// normally, for example when a signal ended it.
struct GameRun {
  int status;
  std::string output;
};

// Runs the built game through the shell and waits for it to end, with its error output merged into
// the same text. The arguments go to the shell unquoted, so a path with a space in it would be
// split.
GameRun runGame(const std::string& args) {
  GameRun r{-1, ""};
  FILE* p = popen((std::string(GAME_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  // The pipe is read to its end before pclose; a game that printed more than the pipe holds would
  // otherwise block while the test waited for it.
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  // pclose returns a wait status and not the exit code, so the code has to be taken out of it with
  // WEXITSTATUS, and that is valid only when WIFEXITED holds.
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class BattleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running side by side out of each other's
    // files. A folder left by an earlier process with the same id is removed before use.
    dir = std::filesystem::temp_directory_path() / ("battle_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(BattleRun, ABadSetUpFileStopsTheRunWithStatusTwoAndOneLine) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the game is started.
  std::ofstream(dir / "bad.json") << R"({"dificult": 5})";
  GameRun bad = runGame("--headless --battle " + (dir / "bad.json").string());
  EXPECT_EQ(bad.status, 2);
  // The line break belongs to the text searched for, which shows that nothing follows the reason
  // on its line.
  EXPECT_NE(bad.output.find("bad.json: dificult: 5 is outside 0 to 2\n"), std::string::npos) << bad.output;
  // The option without a file name is refused with the same status.
  EXPECT_EQ(runGame("--headless --battle").status, 2);
}

TEST_F(BattleRun, TheDuelStartsTwoFightersOnTheFloorFacingEachOther) {
  const auto state = dir / "s.json";
  // Just after the fighters take flight (120), before the computer's first blast can land.
  GameRun r = runGame("--headless --battle " + std::string(GAME_TEST_DATA) + "/battles/duel.json --frames 122 --data-dir " +
                  (dir / "data").string() + " --dump-state " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "version3.sav")) << "a new game's state is not saved";
  const auto j = nlohmann::json::parse(std::ifstream(state));
  EXPECT_EQ(j["room"], "room0");
  EXPECT_EQ(j["battle"]["team"][1][0], 60);
  const auto& fighters = j["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["object"], "obj_control_player");
  EXPECT_EQ(fighters[1]["object"], "obj_control_cpu");
  EXPECT_EQ(fighters[0]["id"], 0);
  EXPECT_EQ(fighters[1]["id"], 60);
  EXPECT_EQ(fighters[0]["facing"], 1);
  EXPECT_EQ(fighters[1]["facing"], -1);
  EXPECT_LT(fighters[0]["x"].get<double>(), fighters[1]["x"].get<double>());
  EXPECT_EQ(fighters[0]["y"], fighters[1]["y"]) << "both stand on the floor";
  for (const auto& f : fighters) {
    // The state and the full hit points confirm that the dump was taken at the intended moment,
    // after take-off and before a blast has landed.
    EXPECT_EQ(f["state_name"], "VOLANDO");
    EXPECT_EQ(f["hp"], f["max_hp"]);
    EXPECT_TRUE(f["buffs"].is_array());
  }
  // At rest with the fighters close: half the 1920 x 1080 port, centred between them.
  const auto& camera = j["camera"];
  // The view follows from the zoom: 1920 * 0.5 is 960 and 1080 * 0.5 is 540.
  EXPECT_EQ(camera["zoom"], 0.5);
  EXPECT_EQ(camera["view_width"], 960);
  EXPECT_EQ(camera["view_height"], 540);
  EXPECT_EQ(camera["room_width"], 3840);
  EXPECT_EQ(camera["room_height"], 1720);
  const double cx = camera["x"], cy = camera["y"];
  EXPECT_GT(cx, fighters[0]["x"].get<double>());
  EXPECT_LT(cx, fighters[1]["x"].get<double>());
  // The camera's position is the centre of its view, so half the height, 270, is added to reach
  // the lower edge. In a room 1720 high the centre can be at 1450 at the lowest.
  EXPECT_LE(cy + 270, 1720.0) << "the view stays in the room";
  EXPECT_LT(std::abs(cy - fighters[0]["y"].get<double>()), 270) << "the fighters are in the view";
}

TEST_F(BattleRun, NoCameraIsDumpedOutsideABattle) {
  const auto state = dir / "s.json";
  GameRun r = runGame("--headless --frames 3 --data-dir " + (dir / "data").string() + " --dump-state " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto j = nlohmann::json::parse(std::ifstream(state));
  // The key must be present and null, not left out. It is checked first because operator[] on a
  // const json object requires the key to exist.
  ASSERT_TRUE(j.contains("camera"));
  EXPECT_TRUE(j["camera"].is_null());
}

TEST_F(BattleRun, BothSidesMayBeTheComputers) {
  // Gives just the teams and the control words, so the remaining rules come from the defaults.
  // Side 0 is the one that changes, from the player to the computer.
  std::ofstream(dir / "cpu.json") << R"({"team": [[5], [6]], "control": ["cpu", "cpu"]})";
  const auto state = dir / "s.json";
  GameRun r = runGame("--headless --battle " + (dir / "cpu.json").string() + " --frames 10 --data-dir " +
                  (dir / "data").string() + " --dump-state " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto j = nlohmann::json::parse(std::ifstream(state));
  ASSERT_EQ(j["fighters"].size(), 2u);
  for (const auto& f : j["fighters"]) EXPECT_EQ(f["object"], "obj_control_cpu");
}

}  // namespace
