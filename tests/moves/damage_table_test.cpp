// The damage table: every move that hurts, played at 200 px and at 600 px, against what its data
// sets each hit, ball and beam to deal. A move made of fixed amounts (scripted hits, balls, a dash
// impact) deals at 200 px exactly what its data adds up to, unless its row says why not (the list
// below); none deals more at either distance. The table is written to move_damage_table.md in the
// system's temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "moves/move_loader.h"
#include "moves/move_ops.h"
#include "moves/move_sweep.h"

namespace {

// What a move's data sets its hurting things to deal.
struct SetDamage {
  double fixed = 0;               // scripted hits, balls (times their hits), dash impacts
  std::vector<double> balls;      // each ball's damage per hit
  std::vector<double> beams;      // each beam's damage per hit
  std::vector<std::string> other; // areas, zones, cones, volleys of the held key, fake beams
  double hits = 0;                // the scripted hits alone
  bool variable() const { return !beams.empty() || !other.empty(); }
  bool hurts() const { return fixed > 0 || variable(); }
};

SetDamage setDamage(const moves::MoveDef& m) {
  SetDamage d;
  enum class Last { None, Ball, Beam, Fake, Cone, Other } last = Last::None;
  std::vector<double> ball_hits;  // a static ball hits more than once
  for (const moves::MomentDef& moment : m.moments)
    for (const moves::Statement& s : moment.statements) {
      if (!s.op) continue;
      const std::string op = s.op->name;
      const auto num = [&](size_t i) { return s.args.at(i).number; };
      const bool self = s.subject == moves::SubjectRef::Self;
      if (op == "hurtInCinematic" && self) {
        d.hits += num(0);
      } else if ((op == "quitarHp" && s.subject == moves::SubjectRef::Enemy) || (op == "stealHP" && self)) {
        d.hits += num(0);
      } else if (op == "activateDashImpact" && self) {
        d.hits += num(0);
      } else if (op == "dispararKiSpecial" || op == "crearKiGrande" || op == "createStaticKi" ||
                 op == "createInactiveBigKi") {
        d.balls.push_back(50);
        ball_hits.push_back(1);
        last = Last::Ball;
      } else if (op == "dispararEnergiaEspecial" || op == "dispararEnergiaEspecialDirection" ||
                 op == "dispararEnergiaEspecialRotable") {
        d.beams.push_back(7);
        last = Last::Beam;
      } else if (op == "dispararFakeEnergy" || op == "dispararFakeEnergyFromPoint") {
        d.other.push_back("fake beam 15");
        last = Last::Fake;
      } else if (op == "createSpecialKiTriangleIncremental") {
        d.other.push_back("cone");
        last = Last::Cone;
      } else if (op == "createExpandableKi" || op == "createExpandableKiArea" || op == "initExpandableKi") {
        d.other.push_back(op == "createExpandableKi" ? "area 10" : "area " + std::to_string(static_cast<int>(num(1))));
        last = Last::Other;
      } else if (op == "generateExplosionInZone" || op == "shootKiInZone" || op == "createKiSquareZone" ||
                 op == "initWithData" || op == "generateImpulseExplosion" || op == "createConditionPunch") {
        d.other.push_back(op);
        last = Last::Other;
      } else if (op == "setDamage" && !self) {
        if (last == Last::Ball) d.balls.back() = num(0);
        if (last == Last::Beam) d.beams.back() = num(0);
      } else if (op == "setStaticKi" && last == Last::Ball) {
        ball_hits.back() = num(1);
      }
    }
  d.fixed = d.hits;
  for (size_t i = 0; i < d.balls.size(); ++i) d.fixed += d.balls[i] * ball_hits[i];
  return d;
}

// Moves of fixed amounts that deal less at 200 px than their data adds up to, with what they deal
// (-1: balls sent in random directions, so no fixed amount) and the reason their row gives.
struct Short {
  int number;
  double dealt;
  const char* reason;
};
const Short kShortAt200[] = {
    {93, 0, "a dash impact at speed 8 living 15 steps covers 120 px"},
    {411, 0, "a dash impact at speed 8 living 15 steps covers 120 px"},
    {117, 0, "a static ball of speed 0 stays 30 px ahead of the fighter"},
    {319, 0, "a static ball of speed 0 stays 30 px ahead of the fighter"},
    {132, 50, "the first ball knocks the target down, out of the straight line of the second"},
    {382, 50, "the first ball knocks the target down, out of the straight line of the other two"},
    {286, 200, "the first ball knocks the target out of the line of four of the eight"},
    {155, 50, "two balls: the first destroyed returns the fighter, and leaving 50 takes the other"},
    {359, 50, "three balls: the first destroyed returns the fighter, and leaving 50 takes the others"},
    {191, 100, "the fourth ball returns the fighter, and leaving 50 takes the first three still flying"},
    {188, -1, "ten homing balls scattered 20 degrees either way: those that pass the target miss"},
    {306, -1, "twelve balls sent in random directions from 0 to 360 degrees"},
    {265, 0, "a trigger punch: lands only on an opponent within a punch's reach"},
    {335, 0, "a trigger punch: lands only on an opponent within a punch's reach"},
    {455, 0, "a trigger punch: lands only on an opponent within a punch's reach"},
};

std::string join(const std::vector<double>& v) {
  std::ostringstream out;
  for (size_t i = 0; i < v.size(); ++i) out << (i ? " " : "") << v[i];
  return out.str();
}

TEST(DamageTable, EveryMoveThatHurtsDealsWhatItsDataSets) {
  std::map<int, const Short*> known;
  for (const Short& s : kShortAt200) known[s.number] = &s;

  moves::MoveSweep sweep;
  std::ofstream table(std::filesystem::temp_directory_path() / "move_damage_table.md");
  table << "| move | hits | balls | beams (per hit) | other | set (fixed) | at 200 px | at 600 px |\n"
        << "|---|---|---|---|---|---|---|---|\n";
  int hurting = 0, fixed_moves = 0;
  for (const moves::MoveDef& m : moves::builtInMoves().moves) {
    const SetDamage d = setDamage(m);
    if (!d.hurts()) continue;
    ++hurting;
    moves::SweepOptions far;
    far.distance = 600;
    const moves::SweepResult near = sweep.run(m.number, moves::SweepVariant::Connect);
    const moves::SweepResult away = sweep.run(m.number, moves::SweepVariant::Connect, far);
    std::string other;
    for (const std::string& o : d.other) other += (other.empty() ? "" : ", ") + o;
    table << "| " << m.number << " | " << d.hits << " | " << join(d.balls) << " | " << join(d.beams) << " | " << other
          << " | " << d.fixed << " | " << near.damage << " | " << away.damage << " |\n";
    EXPECT_TRUE(near.ended) << m.number;
    EXPECT_TRUE(away.ended) << m.number << " at 600 px";
    if (d.variable()) continue;
    ++fixed_moves;
    EXPECT_LE(near.damage, d.fixed) << m.number;
    EXPECT_LE(away.damage, d.fixed) << m.number << " at 600 px";
    if (auto it = known.find(m.number); it != known.end()) {
      if (it->second->dealt >= 0) {
        EXPECT_DOUBLE_EQ(near.damage, it->second->dealt) << m.number << ": " << it->second->reason;
      }
      EXPECT_LT(near.damage, d.fixed) << m.number << " is short no longer: " << it->second->reason;
    } else
      EXPECT_DOUBLE_EQ(near.damage, d.fixed) << m.number << " deals less than its data sets at 200 px";
  }
  EXPECT_GT(hurting, 300);
  EXPECT_GT(fixed_moves, 100);
}

}  // namespace
