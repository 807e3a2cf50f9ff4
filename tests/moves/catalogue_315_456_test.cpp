// The moves 315 to 456 as data: each loads, sets only frames its sprites have, and leaves both
// fighters free with nothing behind in all three sweep variants; the stated totals on contact.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/art_manifest.h"
#include "moves/move_loader.h"
#include "moves/move_numbers.h"
#include "moves/move_start.h"
#include "moves/move_sweep.h"

namespace {

using moves::SweepVariant;

constexpr int kFirst = 315, kLast = 456;

std::map<int, const moves::MoveDef*> rangeMoves() {
  std::map<int, const moves::MoveDef*> out;
  for (const moves::MoveDef& m : moves::builtInMoves().moves)
    if (m.number >= kFirst && m.number <= kLast) out[m.number] = &m;
  return out;
}

int framesOf(const std::string& sprite) {
  const auto spec = content::findArtSpec(sprite);
  return spec ? spec->frames : -1;
}

TEST(Catalogue315To456, EveryMoveNumberOfTheRangeHasItsEntry) {
  const auto have = rangeMoves();
  for (int n = kFirst; n <= kLast; ++n)
    EXPECT_EQ(have.count(n) == 1, moves::numberUse(n) == moves::NumberUse::Move) << n;
  EXPECT_EQ(have.count(420), 1u) << "record 129's ultimate";
  EXPECT_EQ(have.count(352), 0u) << "a story timeline";
}

// The frames a move sets on the fighter's own sprite stay inside that sprite.
TEST(Catalogue315To456, EveryFrameSetIsOneItsSpriteHas) {
  for (const auto& [number, move] : rangeMoves()) {
    std::string sprite;
    for (const moves::MomentDef& moment : move->moments)
      for (const moves::Statement& st : moment.statements) {
        if (!st.op || st.subject != moves::SubjectRef::Self) continue;
        const std::string op = st.op->name;
        if (op == "sprite" || op == "changeToDashTml" || op == "playOver" || op == "timeForanimationWithAlarm")
          sprite = st.args[0].word;
        const int frames = sprite.empty() ? -1 : framesOf(sprite);
        if (frames < 0) continue;
        if (op == "setImageIndex") {
          EXPECT_LT(st.args[0].number, frames) << number << " m" << moment.index << ": " << sprite;
        }
        if (op == "repeatAnimations") {
          for (int f : st.args[0].frames) EXPECT_LT(f, frames) << number << " m" << moment.index << ": " << sprite;
        }
      }
  }
}

// Effects that end with their own animation or life are not left behind by the move.
bool transient(const std::string& name) { return name == "obj_eff_endWithAnim" || name == "BackgroundEffect"; }

// An intro hands the battle back once, at its last moment.
TEST(Catalogue315To456, EveryIntroCallsNextStepOnceAtItsLastMoment) {
  for (const auto& [number, move] : rangeMoves()) {
    int calls = 0, at = -1;
    for (const moves::MomentDef& moment : move->moments)
      for (const moves::Statement& st : moment.statements)
        if (st.op && (std::string(st.op->name) == "nextStep" || std::string(st.op->name) == "endIntro")) {
          ++calls;
          at = moment.index;
        }
    int fighter = -1;
    if (moves::slotForNumber(number, fighter) != moves::MoveSlot::Intro && calls == 0) continue;
    EXPECT_EQ(calls, 1) << number;
    EXPECT_EQ(at, static_cast<int>(move->moments.size()) - 1) << number;
  }
}

TEST(Catalogue315To456, EveryMoveEndsWithBothFightersFreeAndNothingLeft) {
  moves::MoveSweep sweep;
  moves::SweepOptions options;
  options.frame_limit = 1500;
  // What ends by itself soon after the fighters are free is not left behind: an area's fading
  // ghost (10 frames), an unlisted area still running its 100 frames past a knock-out, the bloom's
  // shadow line, a fake beam outliving the move that fired it, a ball flying on past a knocked-out
  // opponent until it leaves the room.
  options.linger = 300;
  for (const auto& [number, move] : rangeMoves())
    for (SweepVariant v : {SweepVariant::Connect, SweepVariant::Miss, SweepVariant::LowHp}) {
      const moves::SweepResult r = sweep.run(number, v, options);
      const std::string what = std::to_string(number) + " " + moves::sweepVariantName(v);
      if (r.slot == moves::MoveSlot::Intro) {
        // No battle controller takes the hand-off here: the intro plays to its last moment.
        EXPECT_EQ(r.last_moment, r.moment_count - 1) << what;
        EXPECT_EQ(r.enemy_state, "VOLANDO") << what;
      } else {
        EXPECT_TRUE(r.ended) << what << ": " << r.caster_state << " / " << r.enemy_state << " at m" << r.last_moment;
        EXPECT_FALSE(r.caster_running) << what;
      }
      for (const std::string& left : r.live) {
        if (transient(left)) continue;
        ADD_FAILURE() << what << " leaves " << left;
      }
      if (v == SweepVariant::LowHp && r.damage > 0) {
        EXPECT_EQ(r.enemy_state, "DEFEAT") << what;
      }
    }
}

TEST(Catalogue315To456, TheStatedTotalsOnContactAndNothingOnAMiss) {
  moves::MoveSweep sweep;
  struct Case {
    int number;
    double total;        // to the opponent
    double to_caster;    // to the fighter itself
    bool at_most = false;
  };
  for (const Case& c : {Case{350, 50, 50}, Case{378, 0, 0}, Case{418, 70, 0}, Case{419, 90, 0}, Case{420, 90, 0},
                        Case{430, 70, 0}, Case{449, 80, 0}, Case{319, 100, 0, true}}) {
    const moves::SweepResult hit = sweep.run(c.number, SweepVariant::Connect);
    if (c.at_most) {
      EXPECT_LE(hit.damage, c.total) << c.number;
    } else {
      EXPECT_DOUBLE_EQ(hit.damage, c.total) << c.number;
    }
    EXPECT_DOUBLE_EQ(hit.caster_damage, c.to_caster) << c.number;
    const moves::SweepResult miss = sweep.run(c.number, SweepVariant::Miss);
    EXPECT_DOUBLE_EQ(miss.damage, 0) << c.number;
    EXPECT_DOUBLE_EQ(miss.caster_damage, 0) << c.number;
  }
}

// 420 is an entry of its own that plays 419's moments.
TEST(Catalogue315To456, TheSecondFormsUltimatePlaysTheFirstFormsMoments) {
  const auto have = rangeMoves();
  const moves::MoveDef& a = *have.at(419);
  const moves::MoveDef& b = *have.at(420);
  EXPECT_EQ(a.name, b.name);
  ASSERT_EQ(a.moments.size(), b.moments.size());
  for (size_t i = 0; i < a.moments.size(); ++i) {
    EXPECT_EQ(a.moments[i].step, b.moments[i].step) << i;
    ASSERT_EQ(a.moments[i].statements.size(), b.moments[i].statements.size()) << i;
    for (size_t k = 0; k < a.moments[i].statements.size(); ++k)
      EXPECT_EQ(a.moments[i].statements[k].text, b.moments[i].statements[k].text) << i;
  }
}

}  // namespace

namespace {

const moves::MomentShot* shotAt(const moves::SweepResult& r, int moment) {
  for (const moves::MomentShot& s : r.shots)
    if (s.moment == moment) return &s;
  return nullptr;
}

// What the fighter is in just after a moment fires, on contact.
TEST(Catalogue315To456, TheStatesAtTheMomentsTheRowsName) {
  moves::MoveSweep sweep;
  struct Case {
    int number;
    int moment;
    const char* caster_state;
    const char* why;
  };
  for (const Case& c : {
           Case{320, 19, "VOLANDO", "free before its last blow lands, in the same moment"},
           Case{323, 1, "VOLANDO", "the buff's technique returns at its second moment"},
           Case{333, 16, "SPECIAL", "m16 falls within the 20-step delay of m15"},
           Case{369, 6, "SPECIAL", "the first ball changes nothing"},
           Case{369, 10, "SPECIAL_LAUNCHING_BIG_KI", "the second ball ends the move"},
           Case{408, 6, "SPECIAL_KI_WITH_TML", "two balls of a volley, no state change"},
           Case{350, 8, "HIPERDAMAGED_SPECIAL", "the self-destruct knocks its own user back"},
       }) {
    const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect);
    const moves::MomentShot* s = shotAt(r, c.moment);
    ASSERT_NE(s, nullptr) << c.number << " m" << c.moment << ": " << c.why;
    EXPECT_EQ(s->caster.state, c.caster_state) << c.number << " m" << c.moment << ": " << c.why;
  }
}

// A technique leaves the opponent free; the 350 blows go right to the opponent and left to its user.
TEST(Catalogue315To456, TheTechniqueNeverPausesTheOpponentAndTheSelfDestructSplitsTheFighters) {
  moves::MoveSweep sweep;
  const moves::SweepResult tech = sweep.run(323, SweepVariant::Connect);
  EXPECT_EQ(tech.slot, moves::MoveSlot::Tech);
  for (const moves::MomentShot& s : tech.shots) EXPECT_NE(s.enemy.state, "PAUSE") << "m" << s.moment;

  const moves::SweepResult boom = sweep.run(350, SweepVariant::Connect);
  ASSERT_FALSE(boom.shots.empty());
  const moves::MomentShot& first = boom.shots.front();
  const moves::MomentShot* last = shotAt(boom, 8);
  ASSERT_NE(last, nullptr);
  // A frame after the blow both have moved apart from the shared spot: opponent right, user left.
  EXPECT_GE(last->enemy.x, last->caster.x);
  EXPECT_LE(first.caster.x, first.enemy.x);
}

}  // namespace

namespace {

// The self-destruct at 1 hp against a user with 50 or less knocks out both and stalls nothing.
TEST(Catalogue315To456, TheSelfDestructCanKnockOutBothFightersWithoutAStall) {
  moves::MoveSweep sweep;
  moves::SweepOptions options;
  options.frame_limit = 1500;
  for (double caster_hp : {50.0, 20.0}) {
    options.caster_hp = caster_hp;
    const moves::SweepResult r = sweep.run(350, SweepVariant::LowHp, options);
    EXPECT_TRUE(r.ended) << caster_hp << ": " << r.caster_state << " / " << r.enemy_state;
    EXPECT_EQ(r.enemy_state, "DEFEAT") << caster_hp;
    EXPECT_EQ(r.caster_state, "DEFEAT") << caster_hp;
    EXPECT_EQ(r.last_moment, 8) << caster_hp;
  }
}

}  // namespace
