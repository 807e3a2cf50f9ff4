/*
 * Plays the survival mode through the running engine and checks what it leaves in the globals, on
 * the screens, in the draw commands and in the save file. A run goes from the list to a
 * challenge's briefing and the team selection, then alternates between wave screen and battle
 * until it is lost or completed. The fights are not played: a test edits the WaveBattle it gets
 * from continueToBattle and hands it to endBattle, which calls the survival end hook. The attempt
 * lives in g().survival_data, and survival_pending_wave_view makes the list open the wave screen
 * on entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "battle/rewards.h"
#include "collection/achievements.h"
#include "modes/survival_fixture.h"
#include "modes/survival_rooms.h"
#include "shell/overlays.h"
#include "shell/save_data.h"

namespace {

namespace bt = shell::BattleType;
using testing_modes::SurvivalTest;
using testing_modes::WaveBattle;
using Ids = std::vector<int>;
using State = modes::SurvivalWaveView::State;

// --- The table ------------------------------------------------------------------------------

TEST(SurvivalTable, ThreeChallengesOfFourEnemiesAndABossAWave) {
  const auto table = modes::buildSurvivalChallenges();
  ASSERT_EQ(table.size(), 3u);
  const std::vector<std::pair<std::string, int>> expected{
      {"Ejercito de Zorrith", 4}, {"Fuerza Tessik", 2}, {"Invasion Kroval", 2}};
  for (size_t i = 0; i < table.size(); ++i) {
    // An id has to equal its position, because the best waves are kept in a plain list with one
    // entry per challenge in the same order.
    EXPECT_EQ(table[i].challenge_id, static_cast<int>(i));
    EXPECT_EQ(table[i].challenge_name, expected[i].first);
    EXPECT_EQ(table[i].total_waves, expected[i].second);
    ASSERT_EQ(table[i].waves.size(), static_cast<size_t>(expected[i].second));
    for (const auto& wave : table[i].waves) EXPECT_EQ(wave.enemies.size(), 4u);
  }
  // Spot checks at the table's corners.
  EXPECT_EQ(table[0].waves[1].enemies, (Ids{23, 25, 23, 26}));
  EXPECT_EQ(table[0].waves[3].boss_id, 37);
  // The first three factors are hit points, attack and defence, as the briefing prints them, and
  // the fifth is speed: this boss has 2.5 times its hit points and 1.2 times its speed.
  EXPECT_EQ(table[0].waves[3].boss_buffs, modes::createBossBuffs(2.5, 2, 1.8, 2, 1.2));
  EXPECT_EQ(table[2].waves[1].enemies, (Ids{11, 11, 13, 12}));
  EXPECT_EQ(table[2].waves[1].boss_buffs.speed_mult, 1.15);
  EXPECT_EQ(modes::createBossBuffs(1, 2, 3, 4).speed_mult, 1) << "speed defaults to 1";
}

TEST_F(SurvivalTest, TheTableBuilderKeepsLoadedBestWaves) {
  g().survival_best_waves = {2, -1, 1};
  // A best-wave list that already has entries must survive the build. An empty one gets -1 per
  // challenge, the mark for no result yet.
  modes::initSurvivalChallenges();
  EXPECT_EQ(g().survival_best_waves, (Ids{2, -1, 1}));
  g().survival_best_waves.clear();
  modes::initSurvivalChallenges();
  EXPECT_EQ(g().survival_best_waves, (Ids{-1, -1, -1}));
}

// --- The list -------------------------------------------------------------------------------

struct RankCase {
  // The best is a count of cleared waves, negative for no result; the total is the challenge's
  // number of waves.
  int best, total;
  const char* letter;
};

TEST(SurvivalRank, LetterFromTheBestWave) {
  // Letters follow the share of waves cleared, not the count: 1 of 2 and 2 of 4 are both half and
  // give B. A best at or above the total gives Z, so 9 of 4 does too, and a negative best gives
  // the dash.
  const std::vector<RankCase> cases{{-1, 4, "-"}, {-7, 2, "-"}, {0, 4, "D"}, {1, 4, "C"}, {2, 4, "B"},
                                    {3, 4, "A"},  {4, 4, "Z"},  {9, 4, "Z"}, {2, 2, "Z"}, {1, 2, "B"}};
  for (const auto& c : cases) EXPECT_EQ(modes::survivalRank(c.best, c.total).letter, c.letter) << c.best << "/" << c.total;
  EXPECT_EQ(modes::survivalRank(4, 4).colour, platform::makeColourRgb(255, 215, 0));
  EXPECT_EQ(modes::survivalRank(-1, 4).colour, platform::makeColourRgb(80, 80, 100));
}

TEST_F(SurvivalTest, ThreeChallengesFitTheBandSoNothingScrolls) {
  enterList();
  EXPECT_TRUE(g().survival_challenges.has_value());
  // Three cards at 226 pixels take 678 of the 900-pixel band, so the limit would come out negative
  // and is held at 0.
  EXPECT_EQ(list()->max_scroll, 0);
  engine().input().mouseWheel(-1);
  steps(1);
  engine().input().mouseMove(960, 1000);  // below the cards: a press on one would pick it
  engine().input().mouseButton(platform::mb::left, true);
  steps(1);
  // A move of 700 pixels with the button held is far beyond the drag threshold, so the offset
  // stays at 0 because of the limit and not because the drag went unnoticed.
  engine().input().mouseMove(960, 300);
  steps(3);
  engine().input().mouseButton(platform::mb::left, false);
  steps(1);
  EXPECT_EQ(list()->scroll_offset, 0);
  EXPECT_TRUE(spritesOf("spr_button_cancel").size() == 1);
}

TEST_F(SurvivalTest, ALongerListScrollsByWheelAndDrag) {
  auto table = modes::buildSurvivalChallenges();
  for (int i = 3; i < 6; ++i) table.push_back(modes::createSurvivalChallenge(i, "Extra", {}));
  // The longer table goes in before the room is entered, since the list works with a table that is
  // already there and has its scroll limit ready after entry.
  g().survival_challenges = table;
  enterList();
  // Six cards take 1356 pixels; less the 900 in view, 456 are left to scroll.
  EXPECT_EQ(list()->max_scroll, 6 * 226 - 900);
  engine().input().mouseWheel(-1);
  steps(1);
  EXPECT_EQ(list()->scroll_target, 90);
  // The wheel moves the target at once and the offset eases towards it, hence the many steps and
  // the half-pixel tolerance.
  steps(60);
  EXPECT_NEAR(list()->scroll_offset, 90, 0.5);
  EXPECT_EQ(spritesOf("spr_button_cancel").size(), 1u);
  // A drag up from below the cards' left margin: small moves do not count, larger ones do.
  engine().input().mouseMove(40, 900);
  engine().input().mouseButton(platform::mb::left, true);
  steps(1);
  engine().input().mouseMove(40, 885);
  steps(1);
  EXPECT_EQ(list()->scroll_target, 90) << "within 18 pixels: no drag yet";
  // The pointer is now 400 pixels above the press. Added to the target of 90 that makes 490,
  // beyond the limit of 456, so the target stops at the limit.
  engine().input().mouseMove(40, 500);
  steps(1);
  EXPECT_EQ(list()->scroll_target, list()->max_scroll) << "clamped";
  engine().input().mouseButton(platform::mb::left, false);
  steps(1);
  EXPECT_FALSE(list()->dragging);
}

TEST_F(SurvivalTest, BackButtonZoneIsStrictlyInside) {
  enterList();
  click(102, 50);  // on the zone's right edge
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  // x = 101 is the last whole pixel inside the edge at 102, where the click above had to do
  // nothing.
  click(101, 116);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kChallenge);
  EXPECT_TRUE(playing("snd_hud_close"));
}

TEST_F(SurvivalTest, PickingACardStartsAFreshAttemptWithTheDefaultTeam) {
  // Of the two recent fighters just the first becomes the default team.
  g().profile.last_selected_fighters = {7, 3};
  enterList();
  clickCard(1);
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(hub()->depth, -50);
  EXPECT_TRUE(playing("snd_hud_acept"));
  const auto& run = *g().survival_data;
  EXPECT_EQ(run.challenge_id, 1);
  EXPECT_EQ(run.challenge_name, "Fuerza Tessik");
  EXPECT_EQ(run.total_waves, 2);
  EXPECT_EQ(run.current_wave, 0);
  // A fresh attempt has result 2; winning a wave with more to come turns it into 0.
  EXPECT_EQ(run.result, 2);
  EXPECT_EQ(run.players, (Ids{7}));
  // No stored hit points means that the whole team is at full strength. The list is filled when a
  // battle has been won.
  EXPECT_FALSE(run.team_hp_remaining.has_value());
  // The briefing's back closes it; the list's own back zone is not reached that step.
  click(50, 50);
  steps(1);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  EXPECT_TRUE(g().survival_data.has_value()) << "the attempt stays until the next pick";
}

TEST_F(SurvivalTest, DefaultTeamFallsBackToTheFirstFighter) {
  // In turn: no recent fighter, a negative first entry, a valid one, an id too large and another
  // negative. The second entry is not tried in place of a bad first one: {-1, 5} gives 0, not 5.
  const std::vector<std::pair<Ids, Ids>> cases{{{}, {0}}, {{-1, 5}, {0}}, {{12}, {12}}, {{500}, {0}}, {{-9}, {0}}};
  for (const auto& [recent, team] : cases) {
    g().profile.last_selected_fighters = recent;
    EXPECT_EQ(modes::SurvivalView::_getDefaultTeam(), team);
  }
}

// --- Briefing and team selection ------------------------------------------------------------

TEST_F(SurvivalTest, BriefingShowsTheFirstWaveAndItsBoss) {
  enterList();
  clickCard(0);
  steps(1);
  EXPECT_EQ(modes::bossBuffsLine(g().survival_data->waves[0].boss_buffs), "HP x1.3  ATK x1.2  DEF x1.1");
  // The line prints three factors with one decimal, so 2 reads x2.0; the fourth factor and the
  // speed are left out.
  EXPECT_EQ(modes::bossBuffsLine(modes::createBossBuffs(2, 1.7, 1.5, 1.7)), "HP x2.0  ATK x1.7  DEF x1.5");
  // Four enemy portraits and the boss's, nothing of the list under it while it is open.
  EXPECT_EQ(spritesOf(g().character[23].marco).size(), 4u);
  EXPECT_EQ(spritesOf(g().character[34].marco).size(), 2u) << "the boss card, and the list's wave 1 box";
}

TEST_F(SurvivalTest, BriefingButtonWritesTheSelectionRules) {
  // Stale values from an earlier battle: a button that overwrote just the fields it sets would
  // leave them standing and fail the last two checks.
  g().battle_data.selected_music = 12;
  g().battle_data.enemy_levels = std::vector<int>{3};
  enterList();
  clickCard(2);
  const auto b = hub()->buttonRect();
  click(b.left, (b.top + b.bottom) / 2);  // the edge does not count
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kSurvival);
  clickHubButton();
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
  EXPECT_EQ(g().battle_type, bt::SURVIVAL);
  const auto& rules = g().battle_data;
  // Three is the limit for the selection. The wave screen later writes 1 into the same field when
  // it sets up a battle.
  EXPECT_EQ(rules.max_player_to_select, 3);
  EXPECT_EQ(rules.max_time, 300);
  EXPECT_FALSE(rules.intro_enabled);
  EXPECT_EQ(rules.selection_mode, 0);
  EXPECT_FALSE(rules.selected_music.has_value()) << "the whole record is replaced";
  EXPECT_FALSE(rules.enemy_levels.has_value());
}

TEST_F(SurvivalTest, SelectionBackReturnsToTheListWithNoWaveScreen) {
  enterList();
  clickCard(0);
  clickHubButton();
  steps(2);
  ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
  click(View::kBack.right - 1, View::kBack.bottom - 1);
  steps(2);
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  // Backing out of the selection does not ask for the wave screen, so the list comes up alone.
  EXPECT_EQ(wave(), nullptr);
  EXPECT_EQ(hub(), nullptr);
}

TEST_F(SurvivalTest, ConfirmedTeamOpensThePreBattleScreen) {
  enterList();
  clickCard(1);
  clickHubButton();
  steps(2);
  // A pick has to be confirmed in its window before the next one. The third reaches the limit of
  // 3, and the selection then leaves without further input.
  pick(0);
  clickWindowOk();
  pick(1);
  clickWindowOk();
  pick(3);
  clickWindowOk();
  steps(2);
  ASSERT_EQ(room(), shell::rooms::kSurvival);
  ASSERT_NE(wave(), nullptr);
  EXPECT_FALSE(g().survival_pending_wave_view) << "the list consumed it";
  EXPECT_EQ(wave()->state, State::PreBattle);
  // The screens count waves from 1, while current_wave counts from 0.
  EXPECT_EQ(wave()->title(), "OLEADA 1 / 2");
  EXPECT_EQ(wave()->message(), "¡Prepárate para la Oleada 1!");
  EXPECT_EQ(wave()->buttonLabel(), "CONTINUAR");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wave()->memberText(i), "PLENA");
  EXPECT_EQ(g().survival_data->players.size(), 3u);
  // The list's back zone does nothing while the wave screen is open.
  click(50, 50);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  EXPECT_NE(wave(), nullptr);
}

// --- Wave battles ---------------------------------------------------------------------------

TEST_F(SurvivalTest, ContinueSetsUpTheFirstWave) {
  g().battle_data.selected_music = 5;
  startRun(0, {0, 1, 2});
  WaveBattle b = continueToBattle();
  EXPECT_EQ(g().team[0], (Ids{0, 1, 2}));
  // The wave's four enemies stand in table order with the boss after them, so the boss is in slot
  // 4. The stored boss_slot is what later decides who gets the multipliers.
  EXPECT_EQ(g().team[1], (Ids{23, 23, 23, 23, 34}));
  EXPECT_EQ(g().survival_data->boss_slot, 4);
  EXPECT_EQ(g().battle_type, bt::SURVIVAL);
  EXPECT_EQ(g().background_selected, 9);
  const auto& rules = g().battle_data;
  EXPECT_EQ(rules.max_player_to_select, 1);
  EXPECT_EQ(rules.max_time, 300);
  EXPECT_FALSE(rules.intro_enabled);
  EXPECT_EQ(rules.env_item, -1);
  EXPECT_FALSE(rules.selected_music.has_value());
  // The first wave: nothing carried, everyone at full hit points.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(b.slots[0][i].out_of_battle);
    EXPECT_EQ(b.slots[0][i].hp_actual, recordHp(i));
  }
  EXPECT_EQ(b.player1.hp, recordHp(0));
}

TEST_F(SurvivalTest, HitPointsCarryAndTheKnockedOutAreDropped) {
  startRun(0, {0, 1, 2});
  WaveBattle b = continueToBattle();
  // Member 0 was tagged out at 120, member 1 knocked out; member 2 wins the wave at 233.4.
  const int max0 = recordHp(0);
  b.slots[0][0].hp_actual = 120;
  b.slots[0][1].out_of_battle = true;
  b.slots[0][1].hp_actual = 0;
  // actual_index names the slot that is fighting, and the live hit points of that fighter are in
  // player1, not in its slot. Slot 2 still holds the full value here, so a stored 233 shows that
  // the end hook read player1 and dropped the fraction.
  b.actual_index[0] = 2;
  b.player1 = {233.4, static_cast<double>(recordHp(2))};
  endBattle(b, true);

  const auto& run = *g().survival_data;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.current_wave, 1);
  // One entry per slot: 120 as slot 0 held it, 0 for the member knocked out and 233 for the one in
  // the ring.
  EXPECT_EQ(*run.team_hp_remaining, (Ids{120, 0, 233}));
  EXPECT_EQ(*run.team_hp_max, (Ids{max0, recordHp(1), recordHp(2)}));
  ASSERT_NE(wave(), nullptr);
  EXPECT_EQ(wave()->state, State::BetweenWaves);
  EXPECT_EQ(wave()->title(), "OLEADA 2 / 4");
  EXPECT_EQ(wave()->message(), "Oleada 1 superada.  Siguiente: 2 / 4");
  EXPECT_EQ(wave()->memberText(0), "120");
  EXPECT_EQ(wave()->memberText(1), "KO");
  EXPECT_EQ(wave()->memberText(2), "233");
  EXPECT_DOUBLE_EQ(wave()->memberShare(0), 120.0 / max0);

  WaveBattle next = continueToBattle();
  // Setting up the next wave takes fighter 1 out of the team, the players and the stored hit
  // points together. They are matched by position, so they must shrink alike: index 1 now means
  // fighter 2 with 233.
  EXPECT_EQ(g().team[0], (Ids{0, 2}));
  EXPECT_EQ(g().team[1], (Ids{23, 25, 23, 26, 35}));
  EXPECT_EQ(*g().survival_data->team_hp_remaining, (Ids{120, 233}));
  EXPECT_EQ(g().survival_data->players, (Ids{0, 2}));
  EXPECT_EQ(next.slots[0][0].hp_actual, 120);
  EXPECT_EQ(next.slots[0][1].hp_actual, 233);
  EXPECT_EQ(next.player1.hp, 120) << "the first member comes in with what it carried";
}

TEST_F(SurvivalTest, TheFighterInTheRingCarriesAtLeastOneHitPoint) {
  startRun(1, {4});
  WaveBattle b = continueToBattle();
  // Cut to a whole number, 0.4 would be stored as 0, which marks a knocked-out member, and this
  // team of one would have nobody left for the next wave.
  b.player1.hp = 0.4;
  endBattle(b, true);
  EXPECT_EQ(*g().survival_data->team_hp_remaining, (Ids{1}));
}

TEST_F(SurvivalTest, BarColourFollowsTheShareLeft) {
  // A member tagged out at 120 of 400: its bar stands at 0.3, which is red.
  g().survival_data = shell::SurvivalData{.total_waves = 2, .current_wave = 1, .result = 0, .players = {1, 2, 3}};
  g().survival_data->team_hp_remaining = Ids{120, 200, 300};
  g().survival_data->team_hp_max = Ids{400, 400, 0};
  g().survival_pending_wave_view = true;
  enterList();
  ASSERT_NE(wave(), nullptr);
  EXPECT_DOUBLE_EQ(wave()->memberShare(0), 0.3);
  EXPECT_DOUBLE_EQ(wave()->memberShare(1), 0.5);
  // 300 over a maximum of 0 has no usable share; taken over 1 it is 300, which is capped at a full
  // bar.
  EXPECT_DOUBLE_EQ(wave()->memberShare(2), 1) << "a maximum of 0 counts as 1";
  const uint32_t red = platform::makeColourRgb(220, 60, 50), yellow = platform::makeColourRgb(235, 200, 50);
  int reds = 0, yellows = 0;
  // The bars are recognised by their colour among the recorded rectangles. The share of 0.3 is
  // red, 0.5 is yellow and the full bar is neither, which gives one of each.
  for (const auto& c : recorder->commands()) {
    reds += c.colour == red && c.kind == platform::DrawKind::Rectangle;
    yellows += c.colour == yellow && c.kind == platform::DrawKind::Rectangle;
  }
  EXPECT_EQ(reds, 1);
  EXPECT_EQ(yellows, 1);
}

TEST_F(SurvivalTest, LosingTheFirstWaveShowsDefeatAndPaysNothing) {
  startRun(0, {0, 1, 2});
  const int64_t exp = g().profile.exp;
  const int64_t gold = g().gameData->gold;
  WaveBattle b = continueToBattle();
  endBattle(b, false);
  ASSERT_NE(wave(), nullptr);
  EXPECT_EQ(wave()->state, State::Defeat);
  EXPECT_EQ(wave()->title(), "DERROTA");
  EXPECT_EQ(wave()->message(), "El equipo fue derrotado.");
  EXPECT_EQ(wave()->buttonLabel(), "SALIR");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wave()->memberText(i), "PLENA");
  EXPECT_EQ(g().profile.exp, exp);
  EXPECT_EQ(g().gameData->gold, gold);
  // With no wave cleared the best stays at -1 instead of rising to 0, which would already rank as
  // D.
  EXPECT_EQ(g().survival_best_waves, (Ids{-1, -1, -1}));
  EXPECT_FALSE(engine().world().any<shell::NotificationSubView>());
  clickWaveButton();
  steps(1);
  EXPECT_EQ(wave(), nullptr);
  EXPECT_EQ(room(), shell::rooms::kSurvival) << "SALIR leaves the list in front";
}

TEST_F(SurvivalTest, CompletingAChallengePaysRecordsAndSaves) {
  startRun(1, {0, 1, 2});
  const int64_t gold = g().gameData->gold;
  for (int w = 0; w < 2; ++w) {
    WaveBattle b = continueToBattle();
    endBattle(b, true);
  }
  ASSERT_NE(wave(), nullptr);
  EXPECT_EQ(wave()->state, State::Victory);
  EXPECT_EQ(wave()->title(), "VICTORIA");
  EXPECT_EQ(wave()->message(), "¡Desafío completado!");
  EXPECT_EQ(g().gameData->gold, gold) << "survival's gold base is 0: base x waves x 1.5 pays nothing";
  // The record is the number of waves cleared, 2, and not the index of the last one, 1. The other
  // challenges keep their -1.
  EXPECT_EQ(g().survival_best_waves, (Ids{-1, 2, -1}));
  EXPECT_EQ(modes::survivalRank(g().survival_best_waves[1], 2).letter, "Z");
  auto* strip = engine().world().first<shell::NotificationSubView>();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->items, (std::vector<shell::NotificationItem>{{5, 28}, {0, 0}}));
  // The save file holds the best wave.
  g().survival_best_waves.clear();
  // The list was emptied before loading, so the values checked next come from the file.
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().survival_best_waves, (Ids{-1, 2, -1}));

  // Again: the record stays, the run pays its experience again.
  clickWaveButton();
  steps(1);
  startRun(1, {5});
  for (int w = 0; w < 2; ++w) {
    WaveBattle b = continueToBattle();
    endBattle(b, true);
  }
  EXPECT_EQ(g().gameData->gold, gold);
  EXPECT_EQ(g().survival_best_waves, (Ids{-1, 2, -1}));
}

// Five achievements unlocked by one completion are one write of the save, which holds them all.
TEST_F(SurvivalTest, ACompletionThatUnlocksFiveAchievementsSavesOnce) {
  startRun(1, {0, 1, 2});
  WaveBattle first = continueToBattle();
  endBattle(first, true);
  // These conditions are set between the two battles, so the end of the last wave finds them met
  // and unlocks the five in one go.
  g().profile.wins = 10;                     // 0 and 1
  g().gameData->gold = 5000;                 // 5 and 7
  g().gameData->history_chapters[0][0] = 1;  // 4
  WaveBattle last = continueToBattle();
  // Clearing the log here keeps whatever the earlier steps saved or unlocked out of the counts.
  engine().log().clear();
  endBattle(last, true);
  ASSERT_NE(wave(), nullptr);
  ASSERT_EQ(wave()->state, State::Victory);
  int saves = 0, unlocks = 0;
  for (const auto& line : engine().log().lines()) {
    // rfind with position 0 matches at the start of the line alone, so a line that has the text
    // further in is not counted.
    saves += line.rfind("Saving data: ", 0) == 0;
    unlocks += line.rfind("Logro desbloqueado: ", 0) == 0;
  }
  EXPECT_EQ(unlocks, 5);
  EXPECT_EQ(saves, 1);
  // Emptied so that the ids below are read back from the file, which shows that the single write
  // came after the last unlock.
  g().achievements.clear();
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  std::vector<int> unlocked;
  for (const auto& a : g().achievements)
    if (a.unlocked) unlocked.push_back(a.id);
  EXPECT_EQ(unlocked, (Ids{0, 1, 4, 5, 7}));
}

TEST_F(SurvivalTest, ANewAttemptStartsAtFullHitPoints) {
  startRun(1, {0, 1, 2});
  WaveBattle b = continueToBattle();
  b.slots[0][0].hp_actual = 10;
  b.slots[0][1].out_of_battle = true;
  endBattle(b, true);
  clickWaveButton();
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kBattle);
  engine().gotoRoom(shell::rooms::kMainMenu);  // the battle's own exit abandons the run
  steps(2);
  // Picking the card again replaces the whole attempt, stored hit points included. If they were
  // kept, member 0 would come in at 10.
  startRun(1, {0, 1, 2});
  WaveBattle fresh = continueToBattle();
  EXPECT_EQ(g().team[0], (Ids{0, 1, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fresh.slots[0][i].hp_actual, recordHp(i));
}

TEST_F(SurvivalTest, BossFightsWithItsWavesMultipliers) {
  startRun(0, {0});
  auto& run = *g().survival_data;
  // Jumps to the last wave of challenge 0, whose boss is 37. The boss slot is written by hand
  // because the wave screen, which normally sets it, is not used.
  run.current_wave = 3;
  run.result = 0;
  run.boss_slot = 4;
  g().battle_type = bt::SURVIVAL;
  ASSERT_TRUE(modes::survivalBossBuffs(4).has_value());
  EXPECT_FALSE(modes::survivalBossBuffs(3).has_value()) << "ordinary enemies keep their stats";
  const auto& stats = g().character[37].stats;
  const auto boosted = modes::multipliedStats(stats, *modes::survivalBossBuffs(4));
  // Products are cut to whole numbers, not rounded.
  EXPECT_EQ(boosted.hp, static_cast<int>(stats.hp * 2.5));
  EXPECT_EQ(boosted.speed, static_cast<int>(stats.speed * 1.2));
  EXPECT_EQ(boosted.ki_defense, stats.ki_defense);
  EXPECT_EQ(modes::multipliedStats({.hp = 10}, modes::createBossBuffs(1.3, 1, 1, 1)).hp, 13);
  g().battle_type = bt::VS_CPU;
  // The run and the slot are unchanged, so the battle type alone switches the factors off. An
  // attempt left in the globals cannot strengthen a fighter in another mode.
  EXPECT_FALSE(modes::survivalBossBuffs(4).has_value());
}

TEST_F(SurvivalTest, ContinueWithNothingToFightStaysOnTheList) {
  // What the selection leaves when it had no run to store the team in.
  g().survival_data.emplace();
  // An attempt built from defaults has no waves, so the button finds no enemies to set up a battle
  // with.
  g().survival_data->players = {3};
  g().survival_pending_wave_view = true;
  enterList();
  ASSERT_NE(wave(), nullptr);
  clickWaveButton();
  steps(2);
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  // A flag without a run opens nothing.
  g().survival_data.reset();
  g().survival_pending_wave_view = true;
  enterList();
  EXPECT_EQ(wave(), nullptr);
  // The flag is cleared even though no screen opened, so it cannot open one on a later visit.
  EXPECT_FALSE(g().survival_pending_wave_view);
}

TEST_F(SurvivalTest, RewardFormulas) {
  struct Case {
    int type, dificult, exp, gold;
  };
  // Survival's 19 and 31 fit 25 less or plus a quarter, 18.75 and 31.25, rounded to the nearest
  // whole number. A difficulty of 7, outside 0 to 2, still gives a plain 25.
  const std::vector<Case> cases{{bt::SURVIVAL, 1, 25, 0}, {bt::SURVIVAL, 0, 19, 0}, {bt::SURVIVAL, 2, 31, 0},
                                {bt::STORY, 1, 25, 150},    {bt::MARTIAL_TOURNAMENT, 1, 30, 250},
                                {bt::NEXOL_TOURNAMENT, 1, 25, 0}, {bt::VS_CPU, 7, 25, 0}};
  for (const auto& c : cases) {
    g().battle_type = c.type;
    g().battle_data.dificult = c.dificult;
    EXPECT_EQ(battle::getBattleExpReward(), c.exp) << c.type << "/" << c.dificult;
    EXPECT_EQ(battle::getBattleGoldReward(), c.gold) << c.type << "/" << c.dificult;
  }
  // Runs with the type and difficulty of the last case still set; a large negative argument stops
  // at 0 and does not take experience away.
  EXPECT_EQ(battle::getBattleExpReward(-100), 0);
}

TEST_F(SurvivalTest, StateSectionShowsTheRun) {
  startRun(2, {1, 2});
  const auto j = nlohmann::json::parse(modes::survivalStateJson());
  EXPECT_EQ(j["survival_data"]["challenge_name"], "Invasion Kroval");
  EXPECT_EQ(j["survival_data"]["players"], (Ids{1, 2}));
  // Before a battle has ended the hit points are written as null and not as an empty list.
  EXPECT_TRUE(j["survival_data"]["team_hp_remaining"].is_null());
}

}  // namespace
