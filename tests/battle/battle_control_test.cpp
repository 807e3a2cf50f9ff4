// The battle controller: set-up, stat hooks, the go signal, knock-outs, replacements and tags.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_setup.h"
#include "battle_fixture.h"
#include "combat/control.h"
#include "combat/stats_manager.h"
#include "shell/nexol_tournament_data.h"
#include "shell/rooms.h"
#include "shell/survival_data.h"

namespace {

using testing_battle::BattleTest;
using namespace battle;
namespace S = combat::FighterState;

// A --battle set-up's actions are the first battle's: the next battle of the run plays none.
TEST_F(BattleTest, ASetUpsActionsBelongToTheFirstBattleOnly) {
  // One action is enough: what is followed here is who holds the list. applyBattleSetup leaves it
  // in the globals, the first controller takes it into its script, and the globals must then be
  // empty.
  BattleSetup setup;
  shell::BattleAction boost;
  boost.frame = 200;
  boost.op = "boost";
  setup.actions = {boost};
  applyBattleSetup(setup);
  startBattle({0}, {60});
  ASSERT_TRUE(control()->script.has_value());
  EXPECT_TRUE(g().battle_actions.empty()) << "taken by the battle they belong to";
  // Going through the menu ends the first controller, so the battle room builds a second one,
  // which finds no actions to take.
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  engine().gotoRoom(shell::rooms::kBattle);
  steps(1);
  ASSERT_NE(control(), nullptr);
  EXPECT_FALSE(control()->script.has_value());
}

TEST_F(BattleTest, EverySideHasFiveSlotsOfTheirOwnAndPaddedIdsAreEmpty) {
  // -4 is the padding id for a slot without a fighter. Side 1 is given just one id, so its slots 1
  // to 4 have to come out empty without any padding.
  startBattle({0, 1, -4, -4, -4}, {60});
  const auto& slots = control()->_players_in_battle;
  EXPECT_EQ(slots[0][0].index, 0);
  EXPECT_EQ(slots[0][1].index, 1);
  EXPECT_EQ(slots[0][1].max_hp, g().character[1].stats.hp);
  EXPECT_EQ(slots[0][1].hp_actual, g().character[1].stats.hp);
  for (int slot = 2; slot < 5; ++slot) EXPECT_TRUE(slots[0][slot].empty()) << slot;
  for (int slot = 1; slot < 5; ++slot) EXPECT_TRUE(slots[1][slot].empty()) << slot;
  // Two empty slots would compare alike by value; different addresses show that writing to one
  // cannot change the other.
  EXPECT_NE(&slots[1][1], &slots[1][2]) << "one record a slot";
  EXPECT_EQ(control()->getPlayersAliveCount(0), 2);
  EXPECT_EQ(control()->getPlayersAliveCount(1), 1);
  EXPECT_EQ(player1()->enemigo, player2()->id());
  EXPECT_EQ(player2()->enemigo, player1()->id());
  EXPECT_LT(player2()->image_xscale, 0) << "the opponent faces left";
  EXPECT_EQ(player2()->x - player1()->x, 200);
}

TEST_F(BattleTest, WithoutAFirstFighterOnASideThereIsNoBattle) {
  // Both ids are padding, so slot 0 of the player's side is empty. The controller logs the reason
  // and asks for the main menu, and the room is read after one more step.
  startBattle({-4, -4}, {60});
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(loggedCount("slot 0 of each side needs a fighter"), 1);
}

TEST_F(BattleTest, StoryOpponentsAreScaledByTheirLevelOnACopyOfTheirStats) {
  g().battle_type = 4;
  g().battle_data.enemy_levels = std::vector<int>{3};
  // This is a copy taken before the battle, so it still holds the old values if scaling were to
  // write into the table, which the later check on the record's hit points relies on.
  const roster::CharacterStats record = g().character[60].stats;
  startBattle({0}, {60, 61});
  combat::PlayerBase* enemy = player2();
  // Level 3 gives 20 percent more hit points, 14 percent more attack and ki attack and 12 percent
  // more defense, each rounded down: 400 hit points would become 480.
  EXPECT_EQ(enemy->max_hp, std::floor(record.hp * 1.2));
  EXPECT_EQ(enemy->hp, enemy->max_hp);
  EXPECT_EQ(enemy->stats.attack, std::floor(record.attack * 1.14));
  EXPECT_EQ(enemy->stats.defense, std::floor(record.defense * 1.12));
  EXPECT_EQ(enemy->stats.ki_attack, std::floor(record.ki_attack * 1.14));
  // The stats manager keeps its own pointer to the stats, so it has to lead to the scaled copy and
  // not to the table's record.
  EXPECT_EQ(engine().world().get<combat::StatsManager>(enemy->stats_manager)->stats->attack, enemy->stats.attack);
  EXPECT_EQ(g().character[60].stats.hp, record.hp) << "the table's record is untouched";

  const int cases[][2] = {{1, 100}, {2, 110}};  // level, percent of hp
  for (const auto& [level, percent] : cases) {
    // A new fighter for each case keeps the scalings from piling up on each other.
    combat::PlayerBase* f = control()->createCPUFighter(61, 1);
    control()->_applyLevelScaling(*f, level);
    // Whole percents are multiplied before the division, so the floor works on an exact product:
    // 110 percent of 300 is 33000 / 100 = 330.
    EXPECT_EQ(f->max_hp, std::floor(g().character[61].stats.hp * percent / 100.0)) << level;
  }
}

TEST_F(BattleTest, TheSurvivalBossIsBuffedWhenItEntersTheRing) {
  g().battle_type = 6;
  shell::SurvivalData run;
  // Fighter 61 is the boss and boss_slot below is its place in the team. The opponent in slot 0
  // must enter with plain stats, because the buffs wait for slot 1's entry.
  run.waves = {shell::SurvivalWave{.enemies = {60}, .boss_id = 61, .boss_buffs = {.hp_mult = 2, .attack_mult = 3}}};
  run.boss_slot = 1;
  g().survival_data = run;
  startBattle({0}, {60, 61});
  EXPECT_EQ(player2()->max_hp, g().character[60].stats.hp) << "slot 0 is no boss";
  knockOut(*player2(), *player1());
  // 39 steps still show the fallen fighter and one more brings the boss, which pins the wait at
  // exactly 40.
  steps(39);
  EXPECT_EQ(player2()->index, 60);
  steps(1);
  EXPECT_EQ(player2()->index, 61) << "the replacement, 40 frames after the knock-out";
  EXPECT_EQ(player2()->max_hp, g().character[61].stats.hp * 2);
  EXPECT_EQ(player2()->hp, player2()->max_hp);
  EXPECT_EQ(player2()->stats.attack, g().character[61].stats.attack * 3);
}

TEST_F(BattleTest, ANexolFighterCarriesItsHitPointsPlusAFifth) {
  int id400 = -1;
  // The search stops at the first record with 400 hit points, so the sum below stays in round
  // numbers and depends on no particular fighter's id.
  for (int id = 0; id < 130 && id400 < 0; ++id)
    if (g().character[id].stats.hp == 400) id400 = id;
  ASSERT_GE(id400, 0);
  g().battle_type = 7;
  g().nexol_tournament_data = shell::NexolTournamentData{};
  g().nexol_tournament_data->player_hp_remaining = 30;
  startBattle({id400}, {60});
  // 30 carried over plus a fifth of 400, which is 80, makes 110.
  EXPECT_EQ(player1()->hp, 110);
}

TEST_F(BattleTest, WithIntrosOffTheGoSignalRunsFrameByFrame) {
  g().battle_data.max_time = 99;
  startBattle({0}, {60});
  // The release is what is timed here; the computer's own moves (blasts from its first decision
  // on) would change its state.
  if (auto* ai = dynamic_cast<combat::obj_control_cpu*>(player2())) ai->ENABLED_CPU = false;
  EXPECT_EQ(control()->battle_state, BattleState::FIGHT);
  EXPECT_TRUE(control()->showReady);
  struct Expect {
    int frame;
    int indexHud;
    bool showReady;
    int state;
    int time;
  };
  // Rows on either side of a change pin its frame: the sign moves on at 110, the fighters are
  // released at 120, and the sign goes at 125. The clock first drops at 121 and next at 161, 40
  // frames later.
  const Expect timeline[] = {
      {109, 0, true, S::INTRO, 99}, {110, 1, true, S::INTRO, 99},     {119, 1, true, S::INTRO, 99},
      {120, 1, true, S::VOLANDO, 99}, {121, 1, true, S::VOLANDO, 98}, {124, 1, true, S::VOLANDO, 98},
      {125, 2, false, S::VOLANDO, 98}, {161, 2, false, S::VOLANDO, 97},
  };
  int frame = 0;
  for (const auto& e : timeline) {
    // The table holds frames counted from the start, so only the difference is run: 109 steps,
    // then 1, then 9.
    steps(e.frame - frame);
    frame = e.frame;
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(control()->indexHud, e.indexHud);
    EXPECT_EQ(control()->showReady, e.showReady);
    EXPECT_EQ(player1()->state, e.state);
    EXPECT_EQ(player2()->state, e.state);
    EXPECT_EQ(control()->time, e.time);
  }
}

TEST_F(BattleTest, AMissingIntroStepsOnByItself) {
  // Open number 4 has no timeline and never will; the records' own intros are being built.
  g().character[0].timeline_intro = g().character[61].timeline_intro = 4;
  // Both fighters get the missing timeline, so both turns have to be passed over for the state to
  // be FIGHT as soon as the battle has started.
  startBattle({0}, {61}, /*intros=*/true);
  EXPECT_EQ(control()->battle_state, BattleState::FIGHT);
}

TEST_F(BattleTest, AKnockOutBringsTheNextMemberAndTheLastOneEndsTheBattle) {
  startBattle({0}, {60, 61});
  steps(120);
  knockOut(*player2(), *player1());
  EXPECT_EQ(player2()->state, S::CHANGING_PLAYER);
  EXPECT_TRUE(player1()->is_paused);
  EXPECT_TRUE(control()->_players_in_battle[1][0].out_of_battle);
  knockOut(*player2(), *player1());  // a second report while it is carried out
  // The index moves to the next member at the report, though that member enters 40 frames later. A
  // second report that was acted on would mark slot 1 as out and leave the side with nobody.
  EXPECT_EQ(control()->actual_index[1], 1);
  EXPECT_FALSE(control()->_players_in_battle[1][1].out_of_battle) << "the next member is still to come";
  steps(40);
  EXPECT_EQ(player2()->index, 61);
  EXPECT_EQ(player2()->state, S::VOLANDO);
  EXPECT_FALSE(player1()->is_paused);
  control()->nextStep();  // a stray call: the fight has no winner yet
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kBattle);

  // Slot 1 was the last member, so the winner's state and the stored result are set at once, and
  // only the end menu waits, for 80 frames.
  knockOut(*player2(), *player1());
  EXPECT_EQ(player1()->state, S::WINNER);
  ASSERT_TRUE(g().battle_result.has_value());
  EXPECT_EQ(g().battle_result->result_battle, shell::BattleOutcome::WON);
  knockOut(*player1(), *player2());  // reported after the battle is decided
  EXPECT_EQ(player1()->state, S::WINNER);
  steps(79);
  EXPECT_NE(control()->battle_state, BattleState::END_MENU);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kBattle) << "a duel ends in its own menu";
  EXPECT_EQ(control()->battle_state, BattleState::END_MENU);
}

TEST_F(BattleTest, ATaggedOutMemberComesBackWithItsHitPointsAndEveryReserveWaitsAgain) {
  startBattle({0, 1, 2}, {60});
  auto& side = control()->_players_in_battle[0];
  // Readiness gains a tenth a frame, so 999 frames leave it just under 100. Adding 0.1 a thousand
  // times in floating point would stop a little short, so the exact 100 checks for drift.
  steps(999);  // readiness grows from the fight's start
  EXPECT_LT(side[1].waiting_time, 100);
  steps(1);
  EXPECT_EQ(side[1].waiting_time, 100) << "1,000 frames to be ready, exactly";

  // The swap has to write this 230 into slot 0's record and read it back when member 0 returns.
  // Slot 1 has not fought, so its record still holds the full amount.
  player1()->hp = 230;
  control()->changePlayer(1);
  EXPECT_EQ(player1()->index, 1);
  EXPECT_EQ(player1()->hp, player1()->max_hp) << "a member never in the ring comes in whole";
  EXPECT_EQ(side[0].hp_actual, 230);
  // The wait restarts for the whole side, including the member who just left and the one who was
  // not involved.
  for (int slot : {0, 1, 2}) EXPECT_EQ(side[slot].waiting_time, 0) << slot;
  control()->changePlayer(0);
  EXPECT_EQ(player1()->index, 0);
  EXPECT_EQ(player1()->hp, 230);

  // An empty slot and no choice at all are both refused, leaving the current fighter in the ring.
  control()->changePlayer(4);  // empty
  control()->changePlayer(std::nullopt);
  EXPECT_EQ(player1()->index, 0);
}

TEST_F(BattleTest, APlayerKnockOutBringsInTheLowestStandingMember) {
  startBattle({0, 1, 2}, {60});
  steps(120);
  // Slot 1 is marked as out by hand, so the lowest slot still standing is 2 and the replacement
  // has to skip over 1.
  control()->_players_in_battle[0][1].out_of_battle = true;
  knockOut(*player1(), *player2());
  steps(40);
  EXPECT_EQ(player1()->index, 2);
  EXPECT_EQ(control()->actual_index[0], 2);
}

TEST_F(BattleTest, AFighterOnBothSidesLoadsItsTextureGroupOnce) {
  // Both sides ask for the same group, and the list of loaded names must hold it once: leaving the
  // room releases what is listed, so a double entry would release it twice.
  startBattle({111}, {111});
  EXPECT_EQ(loggedCount("texture group loaded: texgroup_drvankro"), 1);
  EXPECT_EQ(g().battle_loaded_texgroups, std::vector<std::string>{"texgroup_drvankro"});
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  EXPECT_EQ(loggedCount("texture group released: texgroup_drvankro"), 1);
  EXPECT_TRUE(g().battle_loaded_texgroups.empty());
}

TEST_F(BattleTest, InATeamBattleEveryoneStandsAndThePlayersFallenAllyStaysDown) {
  // The mode has to be set before the battle starts, because the controller places the extra
  // fighters during set-up.
  g().battle_data.play_mode = PlayMode::TEAM_VS_TEAM;
  startBattle({0, 1}, {60, -4, 61});
  // The gap in side 1 is skipped, leaving 60 and 61. The enemy list counts the leading opponent
  // too, while the ally list leaves out the player, so two members give one ally.
  ASSERT_EQ(control()->enemy_players.size(), 2u);
  ASSERT_EQ(control()->ally_players.size(), 1u);
  // The computer fighters stand still here, their AI off.
  for (combat::PlayerBase* f : control()->ringFighters())
    if (auto* cpu = dynamic_cast<combat::obj_control_cpu*>(f)) cpu->ENABLED_CPU = false;
  steps(120);
  for (combat::PlayerBase* f : control()->ringFighters()) EXPECT_EQ(f->state, S::VOLANDO);
  combat::PlayerBase* ally = fighter(control()->ally_players[0]);
  knockOut(*ally, *player2());
  // Nobody replaces a fallen ally, so the opponent is not paused and the fight simply goes on.
  EXPECT_EQ(ally->state, S::DEFEAT);
  EXPECT_FALSE(player2()->is_paused);
  EXPECT_EQ(control()->battle_state, BattleState::FIGHT);
}

}  // namespace
