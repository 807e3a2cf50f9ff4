// The end of a battle: what the controller itself pays and writes for each battle type, won and
// lost, and where it goes; the result counted in the profile and everything the end changed
// saved once; the ratings of a timed mission; the end menu's choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/commentator.h"
#include "battle_end_fixture.h"
#include "modes/selvu_tower.h"
#include "shell/challenge_data.h"
#include "shell/challenge_holder.h"

namespace {

using testing_battle::BattleEndTest;
using namespace battle;
namespace NT = shell::NotificationType;
using Items = std::vector<shell::NotificationItem>;

// What the game held at the end of the frame in which the battle ended, before the next room's
// screen could add anything of its own.
struct EndSnapshot {
  // Set by the probe's callback, so a battle that never raises its end flag stops at the
  // ASSERT_TRUE on it instead of comparing zeroed fields.
  bool taken = false;
  // These are running totals, not amounts paid. The routing test subtracts the value it read
  // before the battle to get what the end itself paid.
  int64_t exp = 0;
  int64_t gold = 0;
  Items strip;
  std::string save;
  bool survival_pending_wave_view = false;  // the survival screen clears it as it opens
};

// Waits in the battle room for the controller's end_battle flag and then runs its callback. It
// looks during the GUI draw, after the frame's own logic, so the callback sees what that logic
// left behind and not what the next room makes of it.
class EndProbe : public platform::Instance {
  GAME_OBJECT(EndProbe, platform::Instance)
 public:
  // Empty until a test sets it, and empty again once it has run. The lambdas given to it capture
  // locals of the test by reference, so it must fire before the test body returns.
  std::function<void()> take;
  void onDraw() override {}
  void onDrawGui() override {
    const obj_battle_control* control = battleControl();
    // end_battle stays true while the end menu is up, so std::exchange empties take before calling
    // it; otherwise a later frame would overwrite the snapshot. The null test on control covers a
    // room that has no controller.
    if (control && control->end_battle && take) std::exchange(take, nullptr)();
  }
};

// One row of the routing table: how the battle is set up and decided, then what must follow. The
// strip, exp and saved columns are held against the snapshot of the ending frame, room against the
// state after endBattle returns.
struct RouteCase {
  const char* name;
  int battle_type;
  // Left empty for battles that are not challenges; the test then does not touch the challenge
  // holder at all.
  std::optional<int> challenge_mode;
  bool won;
  const char* room;  // where the battle went; room0 for the end menu
  int exp;           // paid by the battle itself
  Items strip;
  bool saved;        // by the end of the battle's last frame; the others once the next screen has paid
  // Both callbacks default to lambdas that do nothing because the test calls them without
  // checking; an empty std::function would throw when called.
  std::function<void(shell::Globals&)> prepare = [](shell::Globals&) {};
  // Gets the live globals, which the next screen may already have changed, together with the
  // snapshot. Comparing the two tells what that screen paid from what the battle paid.
  std::function<void(shell::Globals&, const EndSnapshot&)> check = [](shell::Globals&, const EndSnapshot&) {};
};
// GoogleTest prints the parameter of a failing row through this operator; without it the output
// would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const RouteCase& c) { return os << c.name; }

// BattleEndTest also serves tests without parameters, so the parameter is mixed in here instead of
// in the fixture.
class BattleEndRouting : public BattleEndTest, public ::testing::WithParamInterface<RouteCase> {};

// The order matters: mode data first, then the room, then the starting totals, then the probe,
// then the knock-out. What follows checks two moments, the frame of the end through the snapshot
// and the state once the next screen stands through the live globals.
TEST_P(BattleEndRouting, PaysWritesAndGoesOn) {
  const RouteCase& c = GetParam();
  g().battle_type = c.battle_type;
  if (c.challenge_mode) {
    shell::ChallengeHolder* control = shell::controlGame();
    ASSERT_NE(control, nullptr);
    control->challenge_mode = c.challenge_mode;
    // The tower holds its data by value, with two enemy teams, {60} and {61}, so that one win does
    // not use up the list. A mission holds a shared record instead.
    if (*c.challenge_mode == shell::ChallengeMode::TOWER)
      control->challenge_data = shell::SelvuChallengeData{.players = {0}, .enemies = {{60}, {61}}};
    else
      control->challenge_data = std::make_shared<shell::Mission1000Record>();
  }
  // Must come after the challenge data is in place, because towerLastRound edits it, and before
  // the room is entered, so that the battle starts with the prepared records.
  c.prepare(g());
  const bool story = c.battle_type == shell::BattleType::STORY;
  enterBattle({0}, {60}, story ? shell::rooms::kBattleScenaryHistory : shell::rooms::kBattle);
  // The starting values are read after the room is entered, so that anything written on the way in
  // is not counted as the work of the ending.
  const std::string save_before = saveBytes();
  const int64_t exp_before = g().profile.exp, gold_before = g().gameData->gold;
  const int64_t wins_before = g().profile.wins, losses_before = g().profile.losses;
  const int saves_before = loggedCount("Saving data: ");
  EndSnapshot end;
  // Created after enterBattle so that the probe lives in the room where the battle is fought.
  engine().world().create<EndProbe>(0, 0)->take = [&] {
    // The values follow the field order of EndSnapshot, and the leading true marks it as taken.
    // Moving a field there means moving its value here.
    end = {true, g().profile.exp, g().gameData->gold, stripItems(), saveBytes(), g().survival_pending_wave_view};
  };

  endBattle(c.won);
  ASSERT_TRUE(end.taken);
  EXPECT_EQ(room(), c.room);
  // Uses the snapshot and not the live profile: the tower and survival screens pay the run when
  // they open, and TowerCompleted expects 0 here although the profile grows afterwards.
  EXPECT_EQ(end.exp - exp_before, c.exp);
  // This holds for the Nexol rows too: their wins put a GOLD entry on the strip, but its amount is
  // 0.
  EXPECT_EQ(end.gold, gold_before) << "no battle pays gold but the Nexol tournament's";
  EXPECT_EQ(end.strip, c.strip);
  // Compares the bytes of the file as they were in the ending frame, so false means that the save
  // had not been made yet, not that none follows.
  EXPECT_EQ(end.save != save_before, c.saved);
  // Every battle fought to a decision counts in the profile; training decides nothing.
  const bool decided = c.battle_type != shell::BattleType::TRAINING;
  // A won duel gives 1 and 0, a lost one 0 and 1, and the Training row 0 and 0 although its won
  // flag is false.
  EXPECT_EQ(g().profile.wins - wins_before, decided && c.won ? 1 : 0);
  EXPECT_EQ(g().profile.losses - losses_before, decided && !c.won ? 1 : 0);
  // Once the next screen stands, what the end changed is on disk, written by one save.
  EXPECT_EQ(loggedCount("Saving data: ") - saves_before, decided ? 1 : 0);
  if (decided) {
    // Builds the buffer afresh and compares it with the file, so a change made after the save
    // shows up as a difference. The plain EXPECT_TRUE keeps a failure from printing both binary
    // buffers.
    EXPECT_TRUE(saveBytes() == bytesOf(shell::buildSaveBuffer())) << "the file holds the game as it is";
  }
  ASSERT_TRUE(g().battle_result);
  EXPECT_EQ(g().battle_result->result_battle, c.won ? shell::BattleOutcome::WON : shell::BattleOutcome::LOST);
  // c.room is a bare char pointer, so it is wrapped in std::string to compare the text and not the
  // addresses. Room0 as the target means that the end menu stays over the finished battle.
  if (std::string(c.room) == shell::rooms::kBattle) {
    EXPECT_EQ(control()->battle_state, BattleState::END_MENU);
    EXPECT_TRUE(control()->end_battle);
  }
  c.check(g(), end);
}

namespace r = shell::rooms;
// A duel pays 25 whether won or lost. A martial win pays 33 and a Nexol win 28, while the lost
// rows of both tournaments expect 0.
const int kDuelExp = 25, kMartialWinExp = 30 + 3, kNexolWinExp = 25 + 3;

// Opens entry 4 with no rating and leaves entry 5 alone, so a win can be seen by the rating on the
// first and the unlock on the second. The clock of 100 gives the rating something to measure.
void missionRecords(shell::Globals& g) {
  g.current_missions100_index = 4;
  g.missions100[4] = {true, 0};
  g.battle_data.max_time = 100;
}
// Two waves, so that winning the first leaves the run unfinished.
void survivalRun(shell::Globals& g) {
  g.survival_data = shell::SurvivalData{.waves = {{.enemies = {}, .boss_id = 60}, {.enemies = {}, .boss_id = 61}},
                                        .total_waves = 2,
                                        .players = {0}};
  // Cleared so that a true value in the snapshot can have come from the end of the battle alone.
  g.survival_pending_wave_view = false;
}
// The last round of a two-round tower, the last wave of a two-wave run, the tournament's final:
// the next screen pays the whole run and saves, and that save is the only one.
void towerLastRound(shell::Globals&) {
  // std::get throws if the variant holds a mission record, so this is for rows in TOWER mode,
  // where the test has already stored tower data.
  auto& tower = std::get<shell::SelvuChallengeData>(*shell::controlGame()->challenge_data);
  // With next_round at 1 of 2, a win takes it to 2, which equals max_rounds and completes the
  // tower.
  tower.max_rounds = 2;
  tower.next_round = 1;
}
void survivalLastWave(shell::Globals& g) {
  survivalRun(g);
  // The second of two waves, counted from 0: a win takes current_wave from 1 to 2, equal to
  // total_waves. The result is set to WON because that is what winning the first wave leaves
  // behind.
  g.survival_data->current_wave = 1;
  g.survival_data->result = shell::SurvivalResult::WON;
}
void martialFinal(shell::Globals& g) {
  // Round 2 is the final, and a win halves it to 1. The pair stored as the final is 0 against 60,
  // the same two fighters the test sends into the room.
  g.tournament_data = shell::TournamentData{.actual_round = 2, .selected_player = 0};
  g.tournament_data->final = {0, 60};
}
void nexolRun(shell::Globals& g) {
  // Starts in the round of 8. The first pair in cuarters is 0 and 60, matching the teams of the
  // battle.
  g.nexol_tournament_data = shell::NexolTournamentData{.player_character = 0, .actual_round = 8};
  g.nexol_tournament_data->cuarters = {0, 60, 1, 2, 3, 4, 5, 6};
}
void nexolBossFight(shell::Globals& g) {
  nexolRun(g);
  // The boss is fought with the round already at 1. The win must leave it there and change the two
  // boss flags instead of halving it once more.
  g.nexol_tournament_data->actual_round = 1;
  g.nexol_tournament_data->in_nexol_boss_fight = true;
}

// The saved column is true for the duels that end in the menu and for a won mission, whose save
// falls in the battle's last frame. Training saves nothing. The other rows are false because their
// save comes as the next room starts, which the test picks up by counting the log lines.
INSTANTIATE_TEST_SUITE_P(
    EveryType, BattleEndRouting,
    ::testing::Values(
        RouteCase{"DuelWon", shell::BattleType::VS_CPU, {}, true, r::kBattle, kDuelExp, {{NT::EXP, kDuelExp}}, true},
        RouteCase{"DuelLostPaysToo", shell::BattleType::VS_CPU, {}, false, r::kBattle, kDuelExp, {{NT::EXP, kDuelExp}},
                  true},
        RouteCase{"PointsDuel", shell::BattleType::BY_POINTS, {}, true, r::kBattle, 0, {}, true},
        RouteCase{"PointsDuelLost", shell::BattleType::BY_POINTS, {}, false, r::kBattle, 0, {}, true},
        RouteCase{"Training", shell::BattleType::TRAINING, {}, false, r::kBattle, 0, {}, false},
        RouteCase{"StoryWon", shell::BattleType::STORY, {}, true, r::kBattleSummary, 0, {}, false},
        RouteCase{"StoryLost", shell::BattleType::STORY, {}, false, r::kBattleSummary, 0, {}, false},
        RouteCase{"TowerWon", shell::BattleType::CHALLENGE, shell::ChallengeMode::TOWER, true, r::kChallengeSelvuMenu, 0,
                  {}, false, [](shell::Globals&) {},
                  [](shell::Globals&, const EndSnapshot&) {
                    const auto* tower = modes::runningTower();
                    ASSERT_NE(tower, nullptr);
                    EXPECT_EQ(tower->next_round, 1);
                    EXPECT_EQ(tower->actual_result, 0);
                  }},
        RouteCase{"TowerLost", shell::BattleType::CHALLENGE, shell::ChallengeMode::TOWER, false, r::kChallengeSelvuMenu,
                  0, {}, false, [](shell::Globals&) {},
                  [](shell::Globals&, const EndSnapshot&) {
                    const auto* tower = modes::runningTower();
                    ASSERT_NE(tower, nullptr);
                    // A lost round advances the counter just as a won one does, from 0 to 1. What
                    // tells them apart is actual_result, 0 for a win and 1 for a loss.
                    EXPECT_EQ(tower->next_round, 1);
                    EXPECT_EQ(tower->actual_result, 1);
                  }},
        RouteCase{"TowerCompleted", shell::BattleType::CHALLENGE, shell::ChallengeMode::TOWER, true,
                  r::kChallengeSelvuMenu, 0, {}, false, towerLastRound,
                  [](shell::Globals& g, const EndSnapshot& end) {
                    EXPECT_EQ(modes::runningTower()->next_round, 2);
                    EXPECT_GT(g.profile.exp, end.exp) << "the tower screen paid the run";
                  }},
        RouteCase{"MissionWon", shell::BattleType::CHALLENGE, shell::ChallengeMode::MISSION_1000, true,
                  r::kChallengeMision1000, 0, {}, true, missionRecords,
                  [](shell::Globals& g, const EndSnapshot&) {
                    // Asks for at least 1 because the time left depends on how long the knock-out
                    // takes. The exact limits are tested with a fixed clock in
                    // TimedMissionRatingsByTheClockLeft.
                    EXPECT_GE(g.missions100[4].rating, 1);
                    EXPECT_TRUE(g.missions100[5].unlocked);
                  }},
        RouteCase{"MissionLost", shell::BattleType::CHALLENGE, shell::ChallengeMode::MISSION_1000, false,
                  r::kChallengeMision1000, 0, {}, false, missionRecords,
                  [](shell::Globals& g, const EndSnapshot&) {
                    EXPECT_EQ(g.missions100[4].rating, 0);
                    EXPECT_FALSE(g.missions100[5].unlocked);
                  }},
        RouteCase{"SurvivalWon", shell::BattleType::SURVIVAL, {}, true, r::kSurvival, 0, {}, false, survivalRun,
                  [](shell::Globals& g, const EndSnapshot& end) {
                    EXPECT_TRUE(end.survival_pending_wave_view);
                    const auto& run = *g.survival_data;
                    EXPECT_EQ(run.result, shell::SurvivalResult::WON);
                    EXPECT_EQ(run.current_wave, 1);
                    ASSERT_TRUE(run.team_hp_remaining);
                    // One entry for the single member of the team. It equals the full hit points
                    // in the character table because fighter 0 takes no damage in this battle.
                    EXPECT_EQ(*run.team_hp_remaining, std::vector<int>{g.character[0].stats.hp});
                  }},
        RouteCase{"SurvivalCompleted", shell::BattleType::SURVIVAL, {}, true, r::kSurvival, 0, {}, false, survivalLastWave,
                  [](shell::Globals& g, const EndSnapshot& end) {
                    EXPECT_EQ(g.survival_data->current_wave, 2);
                    EXPECT_GT(g.profile.exp, end.exp) << "the wave screen paid the run";
                  }},
        RouteCase{"SurvivalLost", shell::BattleType::SURVIVAL, {}, false, r::kSurvival, 0, {}, false, survivalRun,
                  [](shell::Globals& g, const EndSnapshot& end) {
                    EXPECT_TRUE(end.survival_pending_wave_view);
                    const auto& run = *g.survival_data;
                    EXPECT_EQ(run.result, shell::SurvivalResult::LOST);
                    EXPECT_EQ(run.current_wave, 0);
                    // A lost wave leaves no hit points to carry over, so the optional stays empty
                    // and current_wave stays at 0.
                    EXPECT_FALSE(run.team_hp_remaining);
                  }},
        RouteCase{"MartialWon", shell::BattleType::MARTIAL_TOURNAMENT, {}, true, r::kTournamentGeneralView,
                  kMartialWinExp, {{NT::EXP, kMartialWinExp}}, false,
                  [](shell::Globals& g) { g.tournament_data = shell::TournamentData{}; },
                  [](shell::Globals& g, const EndSnapshot&) {
                    EXPECT_EQ(g.tournament_data->actual_result, 0);
                    EXPECT_EQ(g.tournament_data->actual_round, 4);
                  }},
        RouteCase{"MartialFinalWon", shell::BattleType::MARTIAL_TOURNAMENT, {}, true, r::kTournamentGeneralView,
                  kMartialWinExp, {{NT::EXP, kMartialWinExp}}, false, martialFinal,
                  [](shell::Globals& g, const EndSnapshot& end) {
                    EXPECT_EQ(g.tournament_data->actual_round, 1);
                    EXPECT_GT(g.gameData->gold, end.gold) << "the bracket paid the champion";
                  }},
        RouteCase{"MartialLostStillHalvesTheRound", shell::BattleType::MARTIAL_TOURNAMENT, {}, false,
                  r::kTournamentGeneralView, 0, {}, false,
                  [](shell::Globals& g) { g.tournament_data = shell::TournamentData{}; },
                  [](shell::Globals& g, const EndSnapshot&) {
                    EXPECT_EQ(g.tournament_data->actual_result, 1);
                    // The bracket halves the round after a loss as well, so this is the same 4 as
                    // in MartialWon; actual_result alone records who won.
                    EXPECT_EQ(g.tournament_data->actual_round, 4);
                  }},
        RouteCase{"NexolWon", shell::BattleType::NEXOL_TOURNAMENT, {}, true, r::kNexolTournamentView, kNexolWinExp,
                  {{NT::EXP, kNexolWinExp}, {NT::GOLD, 0}}, false, nexolRun,
                  [](shell::Globals& g, const EndSnapshot&) {
                    const auto& data = *g.nexol_tournament_data;
                    EXPECT_EQ(data.actual_result, 0);
                    EXPECT_EQ(data.actual_round, 4);
                    // The winner's hit points are kept for the next round, full here because the
                    // player was never hit. After a loss the field stays at -1.
                    EXPECT_EQ(data.player_hp_remaining, g.character[0].stats.hp);
                    EXPECT_FALSE(data.nexol_boss_defeated);
                  }},
        RouteCase{"NexolLostKeepsTheRound", shell::BattleType::NEXOL_TOURNAMENT, {}, false, r::kNexolTournamentView, 0,
                  {}, false, nexolRun,
                  [](shell::Globals& g, const EndSnapshot&) {
                    const auto& data = *g.nexol_tournament_data;
                    EXPECT_EQ(data.actual_result, 1);
                    // Unlike the martial tournament, a loss here does not halve the round: it
                    // stays at 8, where a win gives 4.
                    EXPECT_EQ(data.actual_round, 8);
                    EXPECT_EQ(data.player_hp_remaining, -1);
                  }},
        RouteCase{"NexolBossWon", shell::BattleType::NEXOL_TOURNAMENT, {}, true, r::kNexolTournamentView, kNexolWinExp,
                  {{NT::EXP, kNexolWinExp}, {NT::GOLD, 0}}, false, nexolBossFight,
                  [](shell::Globals& g, const EndSnapshot&) {
                    const auto& data = *g.nexol_tournament_data;
                    EXPECT_TRUE(data.nexol_boss_defeated);
                    EXPECT_FALSE(data.in_nexol_boss_fight);
                    EXPECT_EQ(data.actual_round, 1);
                  }}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// A save that cannot be written is shown as every other failed save is, whether it is made by
// the end menu or as the next screen's room starts; the old file stays.
TEST_F(BattleEndTest, AFailedBattleSaveIsShownAndKeepsTheOldFile) {
  // The two types save at different moments, the duel from the end menu and the tournament as the
  // bracket's room starts, so both paths to a failed save are run.
  for (int type : {shell::BattleType::VS_CPU, shell::BattleType::MARTIAL_TOURNAMENT}) {
    SCOPED_TRACE(type);
    engine().gotoRoom(shell::rooms::kMainMenu);
    steps(1);
    g().battle_type = type;
    g().tournament_data = shell::TournamentData{};
    enterBattle({0}, {60});
    // Writes a good file first, so that there is old content for the failed save to preserve.
    ASSERT_TRUE(shell::saveData());
    const std::string before = saveBytes();
    // A folder standing at the temporary file's name cannot be opened for writing, so the save
    // fails before it could replace the real file.
    std::filesystem::create_directories(dataPath(shell::kSaveFileName).string() + ".tmp");
    endBattle(false);
    EXPECT_EQ(saveBytes(), before);
    const auto* bar = engine().world().first<shell::SnackbarView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text, shell::saveFailedMessage());
    EXPECT_FALSE(g().save_owed) << "shown once, not tried again at every room";
    // Clears the blocked name so that the saveData at the start of the second pass can succeed.
    std::filesystem::remove_all(dataPath(shell::kSaveFileName).string() + ".tmp");
    // Removes the message of this pass; otherwise first() could find it in the next one and hide
    // that no new message was shown.
    engine().world().each<shell::SnackbarView>([](shell::SnackbarView& s) { s.destroy(); });
  }
}

TEST_F(BattleEndTest, TheMartialCommentatorIsAskedForItsEndLine) {
  g().battle_type = shell::BattleType::MARTIAL_TOURNAMENT;
  g().tournament_data = shell::TournamentData{};
  enterBattle({0}, {60});
  ASSERT_NE(engine().world().first<obj_commentator_martial>(), nullptr);
  engine().world().first<obj_commentator_martial>()->appear_probability = 1;  // shown whatever the draw
  std::string line;
  // The line is read in the ending frame because the tournament then moves to another room. If the
  // commentator is missing by then, line stays empty and the comparison below fails.
  engine().world().create<EndProbe>(0, 0)->take = [&] {
    if (auto* c = engine().world().first<obj_commentator_martial>()) line = c->message;
  };
  endBattle(true);
  EXPECT_EQ(line, "Que increible");
}

TEST_F(BattleEndTest, ATeamKnockedOutMemberByMemberEndsOnce) {
  g().battle_type = shell::BattleType::VS_CPU;
  enterBattle({0, 1}, {60, 61, 62});
  const int64_t exp_before = g().profile.exp;
  endBattle(true);
  EXPECT_EQ(room(), shell::rooms::kBattle);
  // Three opponents go down one after another, yet the pay is 25 and not 75: it belongs to the
  // battle, not to each knock-out.
  EXPECT_EQ(g().profile.exp - exp_before, kDuelExp);
  EXPECT_EQ(stripItems().size(), 1u);
}

// A timed mission rates the share of the clock left; a lower rating is never stored, yet the
// entry and the next one open and the game is saved again.
TEST_F(BattleEndTest, TimedMissionRatingsByTheClockLeft) {
  struct Case {
    int stored, time_left, rating;
  };
  // With max_time at 100 the time left is also the percentage. The limits are exclusive: 76 rates
  // 5 but 75 rates 4, and 16 rates 2 but 15 rates 1. In the last row 20 left would earn less than
  // the stored 5, so 5 stays.
  for (const Case& c : std::vector<Case>{{0, 76, 5}, {0, 75, 4}, {0, 56, 4}, {0, 16, 2}, {0, 15, 1}, {5, 20, 5}}) {
    SCOPED_TRACE(std::to_string(c.time_left) + " left, " + std::to_string(c.stored) + " stored");
    g().battle_type = shell::BattleType::CHALLENGE;
    shell::controlGame()->challenge_mode = shell::ChallengeMode::MISSION_1000;
    shell::controlGame()->challenge_data = std::make_shared<shell::Mission1000Record>();
    g().current_missions100_index = 7;
    // Both entries start closed, even where a rating is stored, so that the unlocks checked below
    // must come from this win.
    g().missions100[7] = {false, c.stored};
    g().missions100[8] = {false, 0};
    g().battle_data.max_time = 100;
    enterBattle({0}, {60});
    // The steps are spelled out here instead of calling endBattle, because the clock has to be set
    // between the start of the fight and the knock-out.
    steps(130);
    // With the file gone, its existence at the end of the pass proves a new save, even in the row
    // where the stored rating does not change.
    std::filesystem::remove(dataPath(shell::kSaveFileName));
    control()->time = c.time_left;  // the clock stops at the knock-out
    knockOut(*player2(), *player1());
    steps(80);
    ASSERT_EQ(room(), shell::rooms::kChallengeMision1000);
    EXPECT_EQ(g().battle_result->time_left, c.time_left);
    EXPECT_EQ(g().missions100[7].rating, c.rating);
    EXPECT_TRUE(g().missions100[7].unlocked);
    EXPECT_TRUE(g().missions100[8].unlocked);
    EXPECT_TRUE(std::filesystem::exists(dataPath(shell::kSaveFileName))) << "saved";
  }
}

TEST_F(BattleEndTest, TheLastMissionOpensNothingBehindIt) {
  g().battle_type = shell::BattleType::CHALLENGE;
  shell::controlGame()->challenge_mode = shell::ChallengeMode::MISSION_1000;
  // Index last is the final valid one, so unlocking the entry after it would reach past the end.
  // The size check at the bottom shows that no entry was added to make room.
  const int last = static_cast<int>(g().missions100.size()) - 1;
  g().current_missions100_index = last;
  enterBattle({0}, {60});
  endBattle(true);
  EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  EXPECT_TRUE(g().missions100[last].unlocked);
  EXPECT_EQ(g().missions100.size(), static_cast<size_t>(last + 1));
}

TEST_F(BattleEndTest, AWinWithoutAClockLeavesMinusOne) {
  g().battle_type = shell::BattleType::TRAINING;
  // A max_time of -1 means no clock, and the result passes that -1 on as the time left.
  g().battle_data.max_time = -1;
  enterBattle({0}, {60});
  endBattle(true);
  EXPECT_EQ(g().battle_result->time_left, -1);
}

// The end menu: three boxes and three texts, and one choice a press.
struct MenuPress {
  // Only the height varies between rows; the test keeps the pointer at x 300.
  double y;
  const char* room;
  // Also tells a retry from no choice at all, since both leave the game in room0: 1 for the retry,
  // 0 when the press hit nothing.
  int closes;  // snd_hud_close plays
};

class EndMenuPress : public BattleEndTest, public ::testing::WithParamInterface<MenuPress> {};

TEST_P(EndMenuPress, TheFirstAreaHoldingThePointerActsOnce) {
  const MenuPress& c = GetParam();
  g().battle_type = shell::BattleType::BY_POINTS;
  enterBattle({0}, {60});
  endBattle(true);
  ASSERT_EQ(control()->battle_state, BattleState::END_MENU);
  // A retry enters the same room again, so a different controller id is the proof that a fresh
  // battle was made.
  const int old_control = control()->id();
  engine().audio().stopAll();
  auto& in = engine().input();
  in.mouseMove(300, c.y);
  // The button is down for a single step and the results are read straight after it, so one press
  // gets one chance to act.
  in.mouseButton(platform::mb::left, true);
  steps(1);
  in.mouseButton(platform::mb::left, false);
  EXPECT_EQ(plays("snd_hud_close"), c.closes);
  EXPECT_EQ(room(), c.room);
  if (std::string(c.room) == shell::rooms::kBattle && c.closes) {
    // Retried: a fresh battle with the same rules.
    ASSERT_NE(control(), nullptr);
    EXPECT_NE(control()->id(), old_control);
    EXPECT_EQ(control()->battle_state, BattleState::FIGHT);
    EXPECT_EQ(g().battle_type, shell::BattleType::BY_POINTS);
  }
}

// The first area is centred on 640, with its edges 54 away at 586 and 694. A press exactly on
// either edge does nothing. At 805 two areas overlap and the earlier one wins.
INSTANTIATE_TEST_SUITE_P(Areas, EndMenuPress,
                         ::testing::Values(MenuPress{640, shell::rooms::kBattle, 1},
                                           MenuPress{760, shell::rooms::kSelectCharacter, 1},
                                           // on the "Selecc. Personajes" box, inside both areas
                                           MenuPress{805, shell::rooms::kSelectCharacter, 1},
                                           MenuPress{850, shell::rooms::kMainMenu, 1},
                                           // the edges are outside: strictly inside only
                                           MenuPress{694, shell::rooms::kBattle, 0},
                                           MenuPress{586, shell::rooms::kBattle, 0},
                                           MenuPress{950, shell::rooms::kBattle, 0}));

TEST_F(BattleEndTest, TheEndMenuDrawsItsBoxesAndTexts) {
  g().battle_type = shell::BattleType::TRAINING;
  enterBattle({0}, {60});
  endBattle(false);
  steps(1);
  const auto boxes = spritesOf("spr_hud_select_box");
  ASSERT_EQ(boxes.size(), 3u);
  // The boxes stand 110 apart.
  const double ys[] = {610, 720, 830};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[i].x, 0);
    EXPECT_EQ(boxes[i].y, ys[i]);
    EXPECT_EQ(boxes[i].xscale, 2);
    EXPECT_EQ(boxes[i].yscale, 3);
  }
  // "Reintentar Pelea", "Selecc. Personajes", "Salir": one stretched glyph a character.
  std::map<double, std::string> lines;
  // Glyphs are grouped by their y and appended in the order they were drawn, which rebuilds each
  // line of text from its sprites.
  for (const auto& c : spritesOf("spr_font_game")) {
    EXPECT_EQ(c.x2 - c.x, 50);
    EXPECT_EQ(c.y2 - c.y, 50);
    // Frame 0 is '!', character 33, so 'R', character 82, is frame 49. A space is character 32 and
    // would need frame -1, hence the special case.
    lines[c.y] += c.frame == 105 ? ' ' : static_cast<char>(c.frame + 33);  // 105: a space
  }
  // The lines are 113 apart while the boxes are 110 apart, so the text starts 20, 23 and 26 below
  // the top of its box.
  EXPECT_EQ(lines, (std::map<double, std::string>{{630, "Reintentar Pelea"}, {743, "Selecc. Personajes"},
                                                  {856, "Salir"}}));
  // Nothing happens without a press.
  steps(5);
  EXPECT_EQ(room(), shell::rooms::kBattle);
}

}  // namespace
