// The sweep plays moves from the data with their slot's starter: 39, 63 and 135 deal their whole
// damage when their dash connects and none when it misses, and end with both fighters free.
#include "moves/move_sweep.h"

#include <gtest/gtest.h>

namespace {

using moves::SweepVariant;

TEST(MoveSweep, TheTranscribedRushesDealTheirTotalsOrNothingWhenTheyMiss) {
  moves::MoveSweep sweep;
  // One sweep object serves all nine runs, three variants for each of three numbers, so every
  // run's expectations must also hold after the runs before it.
  struct Case {
    int number;
    double total;
    int moments;
  };
  for (const Case& c : {Case{39, 95, 14}, Case{63, 111, 27}, Case{135, 75, 17}}) {
    const moves::SweepResult hit = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(hit.damage, c.total) << c.number;
    EXPECT_EQ(hit.moments_fired, c.moments) << c.number;
    // Moment indices count from 0: move 39 fires 14 moments, so a full play must finish on index
    // 13.
    EXPECT_EQ(hit.last_moment, c.moments - 1) << c.number;
    EXPECT_TRUE(hit.ended) << c.number << ": " << hit.caster_state << " / " << hit.enemy_state;
    EXPECT_EQ(hit.caster_state, "VOLANDO") << c.number;
    EXPECT_EQ(hit.enemy_state, "VOLANDO") << c.number;

    const moves::SweepResult miss = sweep.run(c.number, SweepVariant::Miss);
    EXPECT_DOUBLE_EQ(miss.damage, 0) << c.number;
    EXPECT_LT(miss.moments_fired, c.moments) << c.number << ": nothing after the dash";
    EXPECT_TRUE(miss.ended) << c.number;
    EXPECT_EQ(miss.caster_state, "VOLANDO") << c.number;

    // The opponent must end in DEFEAT and the moment count must still be the full one. The damage
    // is not compared in this variant.
    const moves::SweepResult low = sweep.run(c.number, SweepVariant::LowHp);
    EXPECT_EQ(low.moments_fired, c.moments) << c.number << ": a knock-out mid-move lets the move play on";
    EXPECT_EQ(low.enemy_state, "DEFEAT") << c.number;
    EXPECT_TRUE(low.ended) << c.number;
  }
}

TEST(MoveSweep, ANumberWithoutDataEndsAtOnce) {
  moves::MoveSweep sweep;
  const moves::SweepResult r = sweep.run(4, SweepVariant::Connect);  // an open number
  EXPECT_EQ(r.moments_fired, 0);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.caster_state, "VOLANDO");
  EXPECT_EQ(r.enemy_state, "VOLANDO");
}

// The lookup returns the slot and writes the fighter through its second argument. Starting from -1
// proves that the 14 was written by the call; the two later lookups check the slot alone.
TEST(MoveSweep, TheSlotComesFromTheRecordsThatNameTheNumber) {
  int fighter = -1;
  EXPECT_EQ(moves::slotForNumber(135, fighter), moves::MoveSlot::Special);
  EXPECT_EQ(fighter, 14);
  EXPECT_EQ(moves::slotForNumber(137, fighter), moves::MoveSlot::Transform);
  EXPECT_EQ(moves::slotForNumber(133, fighter), moves::MoveSlot::Intro);
}

}  // namespace
