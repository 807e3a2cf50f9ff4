// The passive abilities' own numbers: each ability's trigger and effect, by family. Every case
// starts the ability on the human's fighter as the battle would (created, bound, entered).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/arena_fixture.h"
#include "combat/fighter_fixture.h"
#include "combat/hability_catalogue.h"
#include "combat/stats_manager.h"

namespace {

namespace S = combat::FighterState;
namespace B = combat::BuffStat;
namespace A = combat::AbilityId;

// Both fighters exist before each test body runs, and abilities are swapped on the human only.
// Buffs live in the fighter's stats manager rather than in the ability, so tests that run several
// cases on one fighter must clear them or end the ability between cases.
class HabilityCatalogueTest : public testing_combat::FighterTest {
 protected:
  HabilityCatalogueTest() { spawnPair(); }

  // The ability of `id` on the human's fighter, started.
  combat::HabilityBase* start(int id) {
    // The field holds a single id, so the previous ability has to be destroyed before it is
    // overwritten; otherwise it would keep running beside the new one.
    combat::eliminateHability(*human);
    human->hability = combat::createHability(*human, id);
    auto* ability = engine.world().get<combat::HabilityBase>(human->hability);
    // An id that makes nothing gives null, which is passed on so that the caller's own assertion
    // can report it.
    if (ability) ability->onEnterBattle(*human);
    return ability;
  }
  combat::StatsManager& stats() { return *engine.world().get<combat::StatsManager>(human->stats_manager); }
  double total(int stat) { return stats().getStatTotal(stat); }
  // Writes the fields directly, with no hit or healing involved, so a case starts from exactly
  // these numbers.
  void health(double hp, double max_hp) {
    human->max_hp = max_hp;
    human->hp = hp;
  }
};

TEST_F(HabilityCatalogueTest, EveryIdMakesItsOwnObject) {
  const std::vector<std::pair<int, std::string>> kinds = {
      {0, "VesharRegenerationHability"},   {1, "WobbinRegenerationHability"},  {2, "HiddenPotentialHability"},
      {3, "PainResistanceHability"},       {4, "ConfianzaKrovalHability"},     {5, "KrovalFuryHability"},
      {6, "ReflejosNinoHability"},         {7, "LazoKrovalHability"},          {8, "GuardianDivinoSpeedHability"},
      {9, "VinculoConPelloqHability"},     {10, "OdioAUlvarekHability"},       {11, "CorazonDeGuerreroHability"},
      {12, "TelequinesisHability"},        {13, "ColmilloDeLoboHability"},     {14, "SacrificioDelPranvelHability"},
      {15, "EnergiaIlimitadaHability"},    {16, "CorajeDelCampeonMundialHability"}, {17, "OrgulloHeridoHability"},
      {18, "EspirituDeSuperacionHability"}, {19, "PacienciaInfinitaHability"}, {20, "CazadorDeAndroidesHability"},
  };
  // The kind's name tells which class was really built, so two ids sharing one object, or two
  // swapped ids, fail here. The active flag shows that the start went through as well.
  for (const auto& [id, name] : kinds) {
    combat::HabilityBase* ability = start(id);
    ASSERT_NE(ability, nullptr) << id;
    EXPECT_EQ(ability->kind().name, name);
    EXPECT_TRUE(ability->active);
  }
}

// Regeneration: the resource, the frames per point, the cap, and when it counts as full.
TEST_F(HabilityCatalogueTest, RegenerationGivesAPointPerIntervalUntilFull) {
  // The set-up and the resource are callables, so that one loop can serve hp and ki alike. The
  // resource is read afresh at every check.
  struct Case {
    const char* what;
    int id;
    std::function<void()> arrange;
    std::function<double()> resource;
    int interval;
    double start, after_one;
    int idle_frames;  // then this many more frames change nothing
  };
  auto hp = [this] { return human->hp; };
  auto ki = [this] { return human->ki; };
  const Case cases[] = {
      {"Veshar below 100 hp", A::VESHAR_REGENERATION, [&] { health(99, 400); }, hp, 90, 99, 100, 400},
      {"Wobbin hurt", A::WOBBIN_REGENERATION, [&] { health(398.5, 400); }, hp, 240, 398.5, 399.5, 0},
      {"Wobbin capped at max_hp", A::WOBBIN_REGENERATION, [&] { health(399.5, 400); }, hp, 240, 399.5, 400, 600},
      {"Energia below 100 ki", A::ENERGIA_ILIMITADA, [&] { human->ki = 50; }, ki, 60, 50, 51, 0},
      {"Energia capped at 100", A::ENERGIA_ILIMITADA, [&] { human->ki = 99.5; }, ki, 60, 99.5, 100, 300},
      {"Telequinesis as Energia", A::TELEQUINESIS, [&] { human->ki = 20; }, ki, 60, 20, 21, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.id);
    c.arrange();
    // Stops one frame short of the interval, so a point given early fails. Veshar with 90: nothing
    // in 89 frames, then 99 becomes 100 on the next.
    steps(c.interval - 1);
    EXPECT_EQ(c.resource(), c.start);
    steps(1);
    // A point that would pass the cap is cut: 399.5 gives 400 and not 400.5.
    EXPECT_EQ(c.resource(), c.after_one);
    // Longer than one more interval, so a further point would show. Veshar stays at 100 although
    // max_hp is 400, because its threshold ends the healing there. Rows with 0 skip this part.
    steps(c.idle_frames);
    if (c.idle_frames) {
      EXPECT_EQ(c.resource(), c.after_one);
    }
  }
}

TEST_F(HabilityCatalogueTest, RegenerationWaitsWhereItHasNothingToDo) {
  struct Case {
    const char* what;
    int id;
    double hp, max_hp;
  };
  // Veshar's threshold is absolute hp; a knocked-out fighter carried out is not healed.
  const Case cases[] = {{"Veshar at 100 of 1000", A::VESHAR_REGENERATION, 100, 1000},
                        {"Veshar at full 80", A::VESHAR_REGENERATION, 80, 80},
                        {"Veshar knocked out", A::VESHAR_REGENERATION, 0, 400},
                        {"Wobbin knocked out", A::WOBBIN_REGENERATION, 0, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.id);
    health(c.hp, c.max_hp);
    // Enough for five Veshar intervals of 90 frames or two Wobbin intervals of 240, so healing
    // that should not happen has time to appear.
    steps(500);
    EXPECT_EQ(human->hp, c.hp);
  }
  // The count restarts whenever the resource is full.
  auto* veshar = static_cast<combat::RegenerationHability*>(start(A::VESHAR_REGENERATION));
  health(50, 400);
  // Ten frames short of a point. Reaching 100 hp then drops the count to 0, so a fighter hurt
  // again later waits the full 90 frames.
  steps(80);
  EXPECT_EQ(veshar->regen_counter, 80);
  human->hp = 100;
  steps(1);
  EXPECT_EQ(veshar->regen_counter, 0);
}

TEST_F(HabilityCatalogueTest, PatienceGivesKiForEveryTwentyFramesOfBlock) {
  engine.input().simulateKeyPress(67);  // the block key, so the block holds
  start(A::PACIENCIA_INFINITA);
  // Assigned directly, so that the following changeState is a real change into BLOCK.
  human->state = S::VOLANDO;
  human->ki = 40;
  human->changeState(S::BLOCK);
  steps(19);
  EXPECT_EQ(human->ki, 40) << "19 frames of block give nothing";
  steps(1);
  EXPECT_EQ(human->ki, 41);
  // These 15 frames must be lost. If they were carried over, the next block would give its point
  // after 5 frames, and the check after 19 would fail.
  steps(15);
  engine.input().clearKey(67);  // the block broken: the count starts again
  // The fighter needs one step to see the released key and leave the block.
  steps(1);
  EXPECT_NE(human->state, S::BLOCK);
  engine.input().simulateKeyPress(67);
  human->changeState(S::BLOCK);
  steps(19);
  EXPECT_EQ(human->ki, 41);
  steps(1);
  EXPECT_EQ(human->ki, 42);
  human->ki = 100;
  // Three whole intervals of blocking, with the key still held, and the ki stays at its cap.
  steps(60);
  EXPECT_EQ(human->ki, 100) << "nothing at 100";
  engine.input().clearKey(67);
  // Lets the block end before the ki is lowered, so none of the 60 frames that follow is a
  // blocking one.
  steps(1);
  human->ki = 10;
  steps(60);
  EXPECT_EQ(human->ki, 10) << "not blocking";
}

// One-time thresholds: the buffs at the first frame of 0 < hp <= share x max_hp.
TEST_F(HabilityCatalogueTest, ThresholdsFireOnceAtTheirShareOfHealth) {
  // Health is given out of 1000, so 300 is exactly 30 % and 301 just above it. The limit itself
  // counts as below, and 0 hp does not trigger anything.
  struct Case {
    const char* what;
    int id;
    double hp;  // of 1000
    std::vector<std::pair<int, double>> totals;
  };
  const Case cases[] = {
      {"Poder Oculto at exactly 30 %", A::HIDDEN_POTENTIAL, 300, {{B::ATK, 2}, {B::ATK_SPD, 2}}},
      {"Poder Oculto above", A::HIDDEN_POTENTIAL, 301, {{B::ATK, 0}, {B::ATK_SPD, 0}}},
      {"Poder Oculto at 0 hp", A::HIDDEN_POTENTIAL, 0, {{B::ATK, 0}, {B::ATK_SPD, 0}}},
      {"Corazon at exactly 30 %", A::CORAZON_DE_GUERRERO, 300, {{B::DEF, 3}}},
      {"Corazon at 0 hp", A::CORAZON_DE_GUERRERO, 0, {{B::DEF, 0}}},
      {"Coraje at exactly 15 %", A::CORAJE_DEL_CAMPEON_MUNDIAL, 150, {{B::DEF, 4}}},
      {"Coraje at 16 %", A::CORAJE_DEL_CAMPEON_MUNDIAL, 160, {{B::DEF, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stats().active_buffs.clear();
    // The totals are stored apart from the list, so clearing the buffs alone would leave the
    // previous case's numbers in place.
    stats().rebuildBuffTotals();
    combat::HabilityBase* ability = start(c.id);
    health(c.hp, 1000);
    steps(2);
    for (auto [stat, value] : c.totals) EXPECT_EQ(total(stat), value) << stat;
    // Healing back keeps the buffs and does not re-arm the trigger.
    human->hp = 1000;
    // The frames at full health give the trigger a chance to re-arm. If it did, the second fall
    // would add the buff again, and Poder Oculto would read 4 instead of 2.
    steps(2);
    human->hp = c.hp;
    steps(2);
    for (auto [stat, value] : c.totals) EXPECT_EQ(total(stat), value) << stat;
    ability->onLeaveBattle();
    // Coraje's defence runs out on its own timer, so it is left out of the check on leaving.
    if (c.id != A::CORAJE_DEL_CAMPEON_MUNDIAL) {
      for (auto [stat, value] : c.totals) EXPECT_EQ(total(stat), 0) << "taken back when it ends";
    }
  }
}

TEST_F(HabilityCatalogueTest, CorajesDefenceLastsOneHundredEightyFrames) {
  start(A::CORAJE_DEL_CAMPEON_MUNDIAL);
  // 10 % of max_hp, under the 15 % limit, and it stays there for the whole test. The later zero
  // therefore shows that low health alone does not grant the buff twice.
  health(100, 1000);
  // The checks at 170 and 190 frames enclose the 180 without depending on the exact frame of the
  // trigger.
  steps(170);
  EXPECT_EQ(total(B::DEF), 4);
  steps(20);
  EXPECT_EQ(total(B::DEF), 0);
  steps(200);
  EXPECT_EQ(total(B::DEF), 0) << "once per start";
}

// Hit stacks: every 30 landed hits, a 90-frame buff; a fall of the streak loses nothing.
TEST_F(HabilityCatalogueTest, HitStacksCountLandedHitsAcrossStreaks) {
  // Both abilities follow the same counting rules and differ only in the stat they raise.
  struct Case {
    int id;
    int stat;
  };
  for (const Case& c : {Case{A::CONFIANZA_KROVAL, B::ATK_SPD}, Case{A::ESPIRITU_DE_SUPERACION, B::KI_CHG}}) {
    SCOPED_TRACE(c.id);
    stats().active_buffs.clear();
    stats().rebuildBuffTotals();
    auto* combo = human->comboManager();
    // Reset before the ability starts, because the counter belongs to the fighter and still holds
    // 65 from the previous case.
    combo->total_hits_success = 0;
    auto* ability = static_cast<combat::HitStackHability*>(start(c.id));
    // Only rises are added up: 25, then nothing for the fall to 0, then 10. That makes 35, which
    // pays one buff for 30 and leaves 5.
    for (int hits : {25, 0, 10}) {
      combo->total_hits_success = hits;
      steps(1);
    }
    EXPECT_EQ(total(c.stat), 1);
    EXPECT_EQ(ability->accumulated_hits, 5);
    // 65 at once: two buffs, one a frame.
    combo->total_hits_success = 65;
    // The rise from 10 to 65 adds 55 to the 5 left over, making 60. The first frame spends 30 and
    // the second the other 30, so the total goes from 1 to 2 to 3.
    steps(1);
    EXPECT_EQ(total(c.stat), 2);
    steps(1);
    EXPECT_EQ(total(c.stat), 3);
    EXPECT_EQ(ability->accumulated_hits, 0);
    steps(95);
    EXPECT_EQ(total(c.stat), 0) << "each lasts 90 frames";
  }
  // The remainder is logged after each buff is paid: 5 after the first, 30 after the second and 0
  // after the third.
  EXPECT_EQ(loggedCount("[ConfianzaKrovalHability] Stack ganado — golpes acumulados: 5/30 para el proximo"), 1);
  EXPECT_EQ(loggedCount("[ConfianzaKrovalHability] Stack ganado — golpes acumulados: 0/30 para el proximo"), 1);
}

// State changes: the buff per change, how long it lasts, and what does not count.
TEST_F(HabilityCatalogueTest, StateChangesGrantTimedBuffsThatAddUp) {
  // Changes are applied in turn with no frames between them, so the buffs of one row overlap
  // fully. A duration of 0 marks a row that must give no buff, and its timing is not checked.
  struct Case {
    const char* what;
    int id;
    std::vector<std::pair<int, int>> changes;  // from, to
    int stat;
    double total;
    int lasts;
  };
  const Case cases[] = {
      {"Colmillo: a rush ends in a hit", A::COLMILLO_DE_LOBO, {{S::PINGPONG_RUSH, S::HIPER_PUNCH}}, B::ATK_SPD, 1, 90},
      {"Colmillo: two rushes overlap",
       A::COLMILLO_DE_LOBO,
       {{S::PINGPONG_RUSH, S::VOLANDO}, {S::PINGPONG_RUSH, S::VOLANDO}},
       B::ATK_SPD,
       2,
       90},
      {"Colmillo: entering a rush", A::COLMILLO_DE_LOBO, {{S::VOLANDO, S::PINGPONG_RUSH}}, B::ATK_SPD, 0, 0},
      {"Sacrificio: leaving ULTIMATE", A::SACRIFICIO_DEL_PRANVEL, {{S::ULTIMATE, S::VOLANDO}}, B::ATK, 3, 150},
      {"Sacrificio: a special in SPECIAL", A::SACRIFICIO_DEL_PRANVEL, {{S::SPECIAL, S::VOLANDO}}, B::ATK, 0, 0},
      {"Orgullo: two heavy hurts",
       A::ORGULLO_HERIDO,
       {{S::VOLANDO, S::HIPERDAMAGED}, {S::VOLANDO, S::HIPERDAMAGED}},
       B::ATK,
       4,
       120},
      {"Orgullo: a light hurt", A::ORGULLO_HERIDO, {{S::VOLANDO, S::HURT}}, B::ATK, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stats().active_buffs.clear();
    stats().rebuildBuffTotals();
    start(c.id);
    for (auto [from, to] : c.changes) {
      // Set without changeState, so the ability is told only of the pair under test and not of the
      // way into its first state. It also allows the same change twice in a row.
      human->state = from;
      human->changeState(to);
      human->state = S::INTRO;  // a state whose step moves nothing
    }
    // Checked before any step: the buff is granted inside the state change itself.
    EXPECT_EQ(total(c.stat), c.total);
    if (c.lasts == 0) continue;
    // Five frames before the end the full total still holds, and five after it nothing is left.
    // For 90 these are frames 85 and 95.
    steps(c.lasts - 5);
    EXPECT_EQ(total(c.stat), c.total);
    steps(10);
    EXPECT_EQ(total(c.stat), 0);
  }
}

// Team composition, read when the ability starts; permanent buffs taken back when it ends.
TEST_F(HabilityCatalogueTest, TeamAbilitiesReadBothSidesWhenTheyStart) {
  // The human is fighter 0. The rows cover allies that are only waiting, empty slots as -1, the
  // fighter's own id repeated, and the right id on the wrong side.
  struct Case {
    const char* what;
    int id;
    std::vector<int> own, rival;
    std::vector<std::pair<int, double>> totals;
  };
  const Case cases[] = {
      {"Lazo: Tarquo in the team", A::LAZO_KROVAL, {0, 9}, {60}, {{B::ATK, 2}}},
      {"Lazo: Zimbrel waiting in slot 5", A::LAZO_KROVAL, {0, 5, 6, 7, 110}, {60}, {{B::ATK, 2}}},
      {"Lazo: only itself", A::LAZO_KROVAL, {0, 0, -1}, {9}, {{B::ATK, 0}}},
      {"Vinculo: Pelloq 122 in the team", A::VINCULO_CON_PELLOQ, {0, 122}, {60}, {{B::ATK, 1}}},
      {"Vinculo: Pelloq on the rival side", A::VINCULO_CON_PELLOQ, {0}, {108}, {{B::ATK, 0}}},
      {"Odio: a Tarquo form waiting", A::ODIO_A_ULVAREK, {0}, {60, 61, 120}, {{B::ATK, 2}, {B::DEF, 2}}},
      {"Odio: Tarquo in its own team", A::ODIO_A_ULVAREK, {0, 9}, {60}, {{B::ATK, 0}, {B::DEF, 0}}},
      {"Cazador: Nexol 57 anywhere", A::CAZADOR_DE_ANDROIDES, {0}, {83, -1, 57}, {{B::ATK, 2}, {B::DEF, 2}}},
      {"Cazador: fighter 83", A::CAZADOR_DE_ANDROIDES, {0}, {83}, {{B::ATK, 0}, {B::DEF, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both teams must be in place before the start, since that is when the ability reads them.
    g().team[0] = c.own;
    g().team[1] = c.rival;
    combat::HabilityBase* ability = start(c.id);
    for (auto [stat, value] : c.totals) EXPECT_EQ(total(stat), value) << stat;
    // Ending the ability takes its buffs back, which also leaves the next row a total of zero;
    // this loop does not clear the buffs itself.
    ability->onLeaveBattle();
    for (auto [stat, value] : c.totals) EXPECT_EQ(total(stat), 0) << stat;
  }
}

// The ramps: 2 % of the gap a frame toward the top times the missing health.
TEST_F(HabilityCatalogueTest, RampsFollowTheMissingHealth) {
  // Taken before the ability starts, so that the later comparison isolates what the ramp adds to
  // the punch.
  const double base_attack = stats().getPunchDamage();
  start(A::KROVAL_FURY);
  health(1000, 1000);
  steps(100);
  EXPECT_EQ(total(B::ATK), 0) << "full health stays at +0";
  // Half the health missing gives a target of half the top: 2 x 0.5 = 1. With 2 % of the gap
  // closed each frame, 34 frames reach 1 - 0.98^34, about 0.497.
  human->hp = 500;
  steps(34);
  const double after34 = 1 - std::pow(0.98, 34);
  EXPECT_NEAR(total(B::ATK), after34, 1e-9);
  EXPECT_NEAR(stats().getPunchDamage(), base_attack + after34, 1e-9);
  steps(400);
  EXPECT_NEAR(total(B::ATK), 1, 1e-3);
  human->hp = 1000;  // healing lowers it again
  // The target is 0 again, and 100 frames leave about 0.98^100 = 0.13 of the bonus.
  steps(100);
  EXPECT_LT(total(B::ATK), 0.2);
  // With 999 of 1000 missing the target is 1.998, hence the tolerance of 0.01 around the top of 2.
  human->hp = 1;
  steps(600);
  EXPECT_NEAR(total(B::ATK), 2, 0.01);
  engine.world().get<combat::HabilityBase>(human->hability)->onLeaveBattle();
  EXPECT_EQ(total(B::ATK), 0);
  // Not only is the total zero: the ramp's own entry is gone from the list.
  EXPECT_TRUE(stats().active_buffs.empty());

  auto* guardian = static_cast<combat::GuardianDivinoSpeedHability*>(start(A::GUARDIAN_DIVINO_SPEED));
  // The same ramp with a top of 3, so half health aims at 1.5. Its result goes to the movement
  // data and not to a buff.
  health(500, 1000);
  steps(34);
  EXPECT_NEAR(human->state_movement_data.speed_bonus, 1.5 * after34, 1e-9);
  EXPECT_NEAR(human->state_movement_data.speed_bonus, 0.75, 0.01) << "half of 1.5 after about 34 frames";
  human->hp = 1000;
  // At full health the target is 0, so one frame takes exactly 2 % off whatever had been reached.
  const double before = guardian->current_bonus;
  steps(1);
  EXPECT_NEAR(guardian->current_bonus, before * 0.98, 1e-9) << "decays by 2 % of its value";
  guardian->onLeaveBattle();
  EXPECT_EQ(human->state_movement_data.speed_bonus, 0);
}

TEST_F(HabilityCatalogueTest, StunFactorsHoldWhileTheAbilityRuns) {
  // Each ability changes one factor, and the 1 in its row checks that the other is left alone.
  struct Case {
    int id;
    double leve, grave;
  };
  for (const Case& c : {Case{A::PAIN_RESISTANCE, 1, 0.6}, Case{A::REFLEJOS_NINO, 0.9, 1}}) {
    SCOPED_TRACE(c.id);
    combat::HabilityBase* ability = start(c.id);
    EXPECT_DOUBLE_EQ(human->state_hit_stun_data.leve_time_multiplier, c.leve);
    EXPECT_DOUBLE_EQ(human->state_hit_stun_data.grave_time_multiplier, c.grave);
    // Both factors must be back at 1, or the next case would start with the previous ability's
    // value.
    ability->onLeaveBattle();
    EXPECT_EQ(human->state_hit_stun_data.leve_time_multiplier, 1);
    EXPECT_EQ(human->state_hit_stun_data.grave_time_multiplier, 1);
  }
}

// An ability whose user has gone ends without touching anything of it.
TEST_F(HabilityCatalogueTest, AnAbilityOutlivingItsUserEndsQuietly) {
  for (int id = 0; id < 21; ++id) {
    SCOPED_TRACE(id);
    auto* f = engine.world().create<combat::obj_control_cpu>(900, 1540);
    f->loadSprites(60);
    f->ENABLED_CPU = false;
    // Loading a fighter's record can create an ability of its own, which has to go before the one
    // under test is attached.
    combat::eliminateHability(*f);
    f->hability = combat::createHability(*f, id);
    // Copied now, because neither the fighter nor the ability may be read once they have been
    // destroyed.
    const int ability = f->hability;
    engine.world().get<combat::HabilityBase>(ability)->onEnterBattle(*f);
    // Gives the abilities that depend on low health something to do, so the fighter disappears
    // while their effects are in place.
    f->hp = 1;
    steps(2);
    f->destroy();
    // The ability finds out in its own step that its user is gone, so frames have to pass before
    // it can be looked for.
    steps(2);
    EXPECT_FALSE(engine.world().exists(ability));
  }
}

}  // namespace

namespace {

class ArenaBonds : public testing_combat::ArenaTest {};

// In the battle the bond is judged when the fighter enters the ring, against the whole team.
TEST_F(ArenaBonds, APelloqWaitingInTheTeamGivesTheBondFromTheStart) {
  // Fighter 114 opens the battle and 122 waits in the third slot. The teams are filled in before
  // the rooms start, since the bond is read on entering the ring.
  scope.get().team[0] = {114, 5, 122, -1, -1};
  scope.get().team[1] = {60, -1, -1, -1, -1};
  game::setupBattleRooms(engine);
  engine.start(shell::rooms::kBattle);
  combat::PlayerBase* mine = fighter(0);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(engine.world().get<combat::VinculoConPelloqHability>(mine->hability), nullptr);
  auto* stats = engine.world().get<combat::StatsManager>(mine->stats_manager);
  // Checked before the first step, so the bond comes from the entry itself and not from a later
  // frame.
  EXPECT_EQ(stats->getStatTotal(B::ATK), 1);
  // Goes past the go signal to show that neither the release nor the passing frames take the buff
  // away.
  steps(kGoFrame + 10);
  EXPECT_EQ(stats->getStatTotal(B::ATK), 1) << "permanent";
}

}  // namespace
