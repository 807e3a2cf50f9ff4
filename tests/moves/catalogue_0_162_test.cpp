// The moves numbered 0 to 162 as data: each loads, sets only frames its sprites have, ends with
// both fighters free in every sweep variant, and the rushes deal their stated totals.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "content/art_manifest.h"
#include "moves/move_loader.h"
#include "moves/move_numbers.h"
#include "moves/move_sweep.h"
#include "roster/roster.h"

namespace {

using moves::SweepVariant;
constexpr int kLast = 162;

const moves::MoveDef* findMove(int number) {
  for (const moves::MoveDef& m : moves::builtInMoves().moves)
    if (m.number == number) return &m;
  return nullptr;
}

bool isOp(const moves::Statement& s, const char* name) { return s.op && std::string(s.op->name) == name; }

// Walks the moments in order, following the sprite and the frame the fighter shows, and lists
// every frame set past its sprite's end. A sprite set without a frame keeps the frame shown.
std::string framesPastTheEnd(const moves::MoveDef& move) {
  std::ostringstream out;
  std::string sprite;
  int frame = 0;
  auto check = [&](int f, int line) {
    if (sprite.empty()) return;
    const auto spec = content::findArtSpec(sprite);
    if (!spec || f >= spec->frames)
      out << " line " << line << ": " << sprite << " frame " << f << " of " << (spec ? spec->frames : 0);
  };
  for (const moves::MomentDef& m : move.moments) {
    int pending = 0;  // the line of a sprite change whose frame the moment has not set yet
    for (const moves::Statement& s : m.statements) {
      if (s.subject != moves::SubjectRef::Self || !s.op) continue;
      if (isOp(s, "sprite")) {
        sprite = s.args[0].word;
        pending = s.line;
      } else if (isOp(s, "playOver")) {
        sprite = s.args[0].word;
        frame = 0;
        pending = 0;
      } else if (isOp(s, "setImageIndex")) {
        frame = static_cast<int>(s.args[0].number);
        check(frame, s.line);
        pending = 0;
      } else if (isOp(s, "nextFrame")) {
        check(++frame, s.line);
        pending = 0;
      } else if (isOp(s, "repeatAnimations")) {
        for (int f : s.args[0].frames) check(f, s.line);
        if (!s.args[0].frames.empty()) frame = s.args[0].frames.back();
        pending = 0;
      }
    }
    if (pending) check(frame, pending);
  }
  return out.str();
}

std::vector<int> catalogueNumbers() {
  std::vector<int> out;
  for (int n = 0; n <= kLast; ++n)
    if (moves::numberUse(n) == moves::NumberUse::Move) out.push_back(n);
  return out;
}

TEST(Catalogue0To162, EveryMoveLoadsWithMomentsAndOnlyFramesItsSpritesHave) {
  EXPECT_TRUE(moves::builtInMoves().errors.empty())
      << moves::builtInMoves().errors.front().message();
  const std::vector<int> numbers = catalogueNumbers();
  EXPECT_EQ(numbers.size(), 144u) << "142 from the rows, 33 and 136 authored";
  for (int n : numbers) {
    const moves::MoveDef* m = findMove(n);
    ASSERT_NE(m, nullptr) << n << " has no data";
    EXPECT_FALSE(m->moments.empty()) << n;
    EXPECT_EQ(framesPastTheEnd(*m), "") << n << " " << m->name;
  }
  for (int open : {4, 5, 6, 7}) EXPECT_EQ(findMove(open), nullptr) << open;
}

TEST(Catalogue0To162, IntrosHandTheBattleBackOnceInTheirLastMoment) {
  for (int n : {17, 41, 45, 80, 87, 114, 121, 126, 133, 141, 148, 149, 158}) {
    const moves::MoveDef* m = findMove(n);
    ASSERT_NE(m, nullptr) << n;
    int calls = 0, in_last = 0;
    for (const moves::MomentDef& moment : m->moments)
      for (const moves::Statement& s : moment.statements)
        if (isOp(s, "nextStep") || isOp(s, "endIntro")) {
          ++calls;
          if (&moment == &m->moments.back()) ++in_last;
        }
    EXPECT_EQ(calls, 1) << n;
    EXPECT_EQ(in_last, 1) << n;
  }
}

// What outlives a sweep but is not the move's own leftover: a transformation maps the fighter
// anew, voice manager included.
bool knownLeftover(const std::string& name, bool transform) {
  return transform && name == "SoundManager";
}

// Every variant: both fighters free within 1,500 frames, nothing the move made left behind.
TEST(Catalogue0To162, TheSweepFreesBothFightersAndLeavesNothingInEveryVariant) {
  moves::MoveSweep sweep;
  moves::SweepOptions options;
  options.frame_limit = 1500;
  std::ostringstream faults;
  options.linger = 400;
  for (int n : catalogueNumbers()) {
    // An intro keeps its fighter in INTRO and a transformation waits for its end: they are over
    // when their last moment has fired (no record plays 41, 148, 158 or 161 with its starter).
    const moves::MoveDef* m = findMove(n);
    ASSERT_NE(m, nullptr) << n;
    bool hands_back = m->transform;
    for (const moves::Statement& s : m->moments.back().statements)
      hands_back = hands_back || isOp(s, "nextStep") || isOp(s, "endIntro");
    for (SweepVariant v : {SweepVariant::Connect, SweepVariant::Miss, SweepVariant::LowHp}) {
      const moves::SweepResult r = sweep.run(n, v, options);
      const bool over = hands_back ? r.last_moment == r.moment_count - 1 : r.ended;
      std::vector<std::string> left;
      for (const std::string& l : r.live)
        if (!knownLeftover(l, m->transform)) left.push_back(l);
      if (!over || !left.empty()) {
        faults << "\n" << n << " " << moves::sweepVariantName(v) << ": " << r.caster_state << "/" << r.enemy_state
               << " after " << r.frames << " frames, moment " << r.last_moment << " of " << r.moment_count;
        for (const std::string& l : left) faults << " live:" << l;
      }
    }
  }
  EXPECT_EQ(faults.str(), "");
}

TEST(Catalogue0To162, TheRushesDealTheirStatedTotalsOnContactAndNothingOnAMiss) {
  moves::MoveSweep sweep;
  struct Case {
    int number;
    double total, self;
  };
  // 150's ten scripted hits make 145; its fake beam adds 15 every 5 frames while armed (frames 12
  // to 29 of its 41) with the opponent held in its path: four more hits, 205.
  for (const Case& c : {Case{16, 40, 0}, Case{39, 95, 0}, Case{62, 110, 0}, Case{63, 111, 0}, Case{76, 100, 80},
                        Case{135, 75, 0}, Case{138, 85, 0}, Case{150, 205, 0}, Case{162, 225, 0}}) {
    const moves::SweepResult hit = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(hit.damage, c.total) << c.number;
    EXPECT_DOUBLE_EQ(hit.caster_damage, c.self) << c.number;
    const moves::SweepResult miss = sweep.run(c.number, SweepVariant::Miss);
    EXPECT_DOUBLE_EQ(miss.damage, 0) << c.number;
    EXPECT_DOUBLE_EQ(miss.caster_damage, 0) << c.number;
  }
}

TEST(Catalogue0To162, TheSlotNotTheNameDecidesWhatRecord54Plays) {
  const std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  ASSERT_GT(records.size(), 54u);
  const roster::CharacterRecord& r = records[54];
  struct Case {
    const roster::SpecialMove& slot;
    int number;
    const char* name;
    int cost;
  };
  for (const Case& c : {Case{r.special_1, 22, "tml_osgrim_spc2", 35}, Case{r.special_2, 23, "tml_osgrim_ult", 35},
                        Case{r.ultimate, 21, "tml_osgrim_spc1", 35}}) {
    EXPECT_EQ(c.slot.time_line, c.number);
    EXPECT_EQ(c.slot.cost_ki, c.cost) << c.number;
    ASSERT_NE(findMove(c.number), nullptr);
    EXPECT_EQ(findMove(c.number)->name, c.name);
  }
}

// The two authored numbers play in the slots that name them: 33 as record 124's second special,
// 136 as a technique; both end with the fighter free.
TEST(Catalogue0To162, TheAuthoredMovesPlayInTheirRecordsSlots) {
  int fighter = -1;
  EXPECT_EQ(moves::slotForNumber(33, fighter), moves::MoveSlot::Special);
  EXPECT_EQ(fighter, 124);
  EXPECT_EQ(moves::slotForNumber(136, fighter), moves::MoveSlot::Tech);
  moves::MoveSweep sweep;
  for (int n : {33, 136}) {
    const moves::SweepResult r = sweep.run(n, SweepVariant::Connect);
    EXPECT_TRUE(r.ended) << n;
    EXPECT_EQ(r.caster_state, "VOLANDO") << n;
    EXPECT_EQ(r.last_moment, r.moment_count - 1) << n;
  }
}

// Timings the rows fix: 15's return 50 steps after its second ball, 30's zone taking no hit
// points, 117's static ball at most 8 hits of 3, 162's last hits inside its 40-step delay.
TEST(Catalogue0To162, TimedEndsAndCappedDamageHoldAsTheRowsSay) {
  moves::MoveSweep sweep;
  const moves::MoveDef* m15 = findMove(15);
  ASSERT_NE(m15, nullptr);
  const int second_ball = m15->moments.back().step;
  const moves::SweepResult r15 = sweep.run(15, SweepVariant::Connect);
  EXPECT_EQ(r15.last_moment, 14);
  EXPECT_GE(r15.frames, second_ball + 50);
  EXPECT_LE(r15.frames, second_ball + 50 + 4);

  for (SweepVariant v : {SweepVariant::Connect, SweepVariant::LowHp})
    EXPECT_DOUBLE_EQ(sweep.run(30, v).damage, 0) << "the zone knocks back, it takes no hit points";
  EXPECT_LE(sweep.run(117, SweepVariant::Connect).damage, 8 * 3);

  // 76's own 80 knocks out a caster with 80 or less, and its opponent is not in SPECIAL, so the
  // knock-out is reported at once.
  moves::SweepOptions weak;
  weak.caster_hp = 80;
  const moves::SweepResult r76 = sweep.run(76, SweepVariant::Connect, weak);
  EXPECT_EQ(r76.caster_state, "DEFEAT");
  EXPECT_DOUBLE_EQ(r76.damage, 100);
  EXPECT_TRUE(r76.ended);

  const moves::MoveDef* m162 = findMove(162);
  ASSERT_NE(m162, nullptr);
  ASSERT_EQ(m162->moments.size(), 28u);
  EXPECT_LT(m162->moments[27].step, m162->moments[21].step + 40);
  const moves::SweepResult r162 = sweep.run(162, SweepVariant::Connect);
  EXPECT_EQ(r162.last_moment, 27);
}

}  // namespace
