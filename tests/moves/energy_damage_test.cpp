// The energies a move fires deal what its data gives them: the damage its beams are set to (the
// bloom finishers' one blow included) and its cones with their particle settings (how far and how
// fast their hit area goes).
#include <gtest/gtest.h>

#include <string>

#include "moves/move_sweep.h"

namespace {

using moves::SweepVariant;

// A continuous beam of 85 frames that reaches its target as it arms (frame 12) hits then and
// every 7 frames until its last 12 begin: frames 12, 19 ... 68, nine hits of its damage.
constexpr int kBeamHits = 9;

TEST(EnergyDamage, BeamsDealTheDamageTheirMoveSets) {
  struct Case {
    int number;
    double total;
  };
  const Case cases[] = {
      {189, 90},              // the bloom finisher: one blow of the beam's damage
      {375, 90},              // the other bloom finisher
      {423, kBeamHits * 18}, {38, kBeamHits * 8}, {128, kBeamHits * 9},
      {346, kBeamHits * 7},   // set to the beam's own default
      {443, kBeamHits * 10},
      {197, 50},              // a single flash deals its fixed amount whatever its damage says
  };
  moves::MoveSweep sweep;
  for (const Case& c : cases) {
    const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(r.damage, c.total) << c.number;
    EXPECT_TRUE(r.ended) << c.number;
  }
}

// Both cones: widths 10 to 180 over 80 frames, particles of speed 15 living 30 frames, so the hit
// area's base travels 15 px a frame from the cone's point (50 px toward the opponent) up to 450
// px; a target inside is hit every 7 frames. At the usual 200 px apart the base reaches the
// opponent (150 px out) on frame 10: hits on frames 10, 17 ... 80, eleven. At 480 px (430 out) on
// frame 29: 29 ... 78, eight. At 520 px (470 out) it never does.
TEST(EnergyDamage, TheConesReachAsFarAsTheirParticlesAndHitForTheirDamage) {
  struct Case {
    int number;
    double damage;  // a hit: 144 sets 10, 317 keeps the cone's 5
  };
  moves::MoveSweep sweep;
  for (const Case& c : {Case{144, 10}, Case{317, 5}}) {
    struct Reach {
      double distance;
      int hits;
    };
    for (const Reach& at : {Reach{200, 11}, Reach{480, 8}, Reach{520, 0}}) {
      moves::SweepOptions options;
      options.distance = at.distance;
      const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect, options);
      EXPECT_DOUBLE_EQ(r.damage, at.hits * c.damage) << c.number << " at " << at.distance << " px";
      EXPECT_TRUE(r.ended) << c.number;
    }
  }
}

}  // namespace
