// The sequences moves play, held against the move data: one asset a number, as long as the rest
// of its move, drawn with its caster's art, with its track objects and messages in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/move_primitives.h"
#include "content/art_generator.h"
#include "content/art_manifest.h"
#include "content/sequence_assets_moves.h"
#include "game/description.h"
#include "game/fighter_art.h"
#include "moves/move_loader.h"
#include "moves/move_sequence_uses.h"
#include "platform/sequence.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

// A charge or an entrance follows its release for this many frames; a strike ends within it too.
constexpr int kFollowThrough = 8;

bool isOp(const moves::Statement& s, const char* name) { return s.op && std::string(s.op->name) == name; }

// A move's use of its sequence as the moves read it, beside the move it was read from.
struct SequenceUse : content::MoveSequenceUse {
  const moves::MoveDef* move = nullptr;
  bool fires = false;  // it fires an energy once its sequence has started
};

// Pairs the moves' own reading (one use a move that starts a sequence, in move order) with its
// move; the test adds only whether the move fires.
std::vector<SequenceUse> sequenceUses() {
  const std::vector<content::MoveSequenceUse>& read = moves::sequenceUses();
  std::vector<SequenceUse> uses;
  for (const moves::MoveDef& move : moves::builtInMoves().moves) {
    bool started = false, fires = false;
    for (const moves::MomentDef& m : move.moments)
      for (const moves::Statement& s : m.statements) {
        started = started || (s.op && std::string(s.op->name).rfind("start_sequence", 0) == 0);
        fires = fires || (started && (isOp(s, "dispararKiSpecial") || isOp(s, "dispararEnergiaEspecial")));
      }
    if (!started) continue;
    if (uses.size() >= read.size()) break;
    uses.push_back({read[uses.size()], &move, fires});
  }
  EXPECT_EQ(uses.size(), read.size()) << "a use for every move that starts a sequence";
  return uses;
}

const std::vector<SequenceUse>& uses() {
  static const auto all = sequenceUses();
  return all;
}

// The assets are an engine's, timed as the game times them when it defines its moves.
class MoveSequences : public ::testing::Test {
 protected:
  void SetUp() override { content::setMoveSequenceUses(moves::sequenceUses()); }
  platform::Engine engine{game::engineConfig()};
};

int countTracks(const SequenceAsset& a, const std::string& object) {
  int n = 0;
  for (const auto& t : a.instances) n += t.object == object;
  return n;
}

const SequenceInstanceTrack* track(const SequenceAsset& a, const std::string& object) {
  for (const auto& t : a.instances)
    if (t.object == object) return &t;
  return nullptr;
}

TEST_F(MoveSequences, EveryNumberAMoveStartsIsItsOwnAuthoredAsset) {
  ASSERT_EQ(uses().size(), 61u) << "the starts the data holds";
  std::map<int, std::string> owner;
  for (const SequenceUse& u : uses()) {
    const SequenceAsset* a = sequenceAsset(u.sequence);
    ASSERT_NE(a, nullptr) << u.move->name;
    EXPECT_EQ(a->name.rfind("seq_placeholder_", 0), std::string::npos) << u.sequence << " still a slate";
    EXPECT_FALSE(a->loop) << a->name << ": a move waits for its end";
    // Number 420 plays the moments of 419, whose name it bears; no other number is shared.
    auto [it, fresh] = owner.emplace(u.sequence, u.move->name);
    EXPECT_TRUE(fresh || it->second == u.move->name) << u.sequence << ": " << it->second << " and " << u.move->name;
  }
  EXPECT_EQ(owner.size(), 60u);
  EXPECT_EQ(sequenceAsset(2)->name, "seq_osgrim_ult");
  ASSERT_EQ(sequenceAsset(2)->moments.size(), 1u);
  EXPECT_EQ(sequenceAsset(2)->moments[0].function, "seq_osgrim_ult_Moment");
}

TEST_F(MoveSequences, EachLastsAsLongAsTheRestOfItsMoveSoTheCasterReturnsAsItEnds) {
  for (const SequenceUse& u : uses()) {
    const SequenceAsset& a = *sequenceAsset(u.sequence);
    EXPECT_GE(a.length, u.rest) << a.name << " (move " << u.move->number << ")";
    EXPECT_LE(a.length, std::max(u.rest, 4) + kFollowThrough) << a.name << " (move " << u.move->number << ")";
  }
}

TEST_F(MoveSequences, TrackObjectsCarryTheCasterTheCameraAndTheStruckOpponent) {
  for (const SequenceUse& u : uses()) {
    const SequenceAsset& a = *sequenceAsset(u.sequence);
    EXPECT_EQ(countTracks(a, "SequencePlayerReset"), 1) << a.name;
    EXPECT_EQ(countTracks(a, "SequenceTrackCamera"), 1) << a.name;
    for (const auto& t : a.instances) {
      ASSERT_FALSE(t.keys.empty()) << a.name << ": " << t.object;
      for (size_t k = 1; k < t.keys.size(); ++k)
        EXPECT_LT(t.keys[k - 1].frame, t.keys[k].frame) << a.name << ": " << t.object;
      EXPECT_LT(t.keys.back().frame, a.length) << a.name << ": " << t.object;
    }
    // A wind-up or an entrance leaves the opponent where it stands, out of the picture.
    const bool strikes = !u.hits.empty() || (!u.fires && u.move->name.find("intro") == std::string::npos);
    ASSERT_EQ(countTracks(a, "SequenceTarget"), strikes ? 1 : 0) << a.name;
    if (!strikes) continue;
    // The opponent stands by the caster, and is let go by the last blow so the move's own
    // knock-back flings it from there.
    const SequenceInstanceTrack& held = *track(a, "SequenceTarget");
    const SequenceInstanceTrack& caster = *track(a, "SequencePlayerReset");
    EXPECT_LE(std::abs(held.keys.front().x - caster.keys.back().x), 80) << a.name;
    if (u.at_enemy) {
      EXPECT_TRUE(held.keys.front().x == 0 && held.keys.front().y == 0) << a.name << ": moved from its spot";
    }
    if (!u.hits.empty()) {
      EXPECT_LE(held.keys.back().frame, u.hits.back().frame) << a.name;
    }
  }
}

TEST_F(MoveSequences, MessagesMarkTheMovesHeavyHitsInFrameOrderAndDealNoDamage) {
  for (const SequenceUse& u : uses()) {
    const SequenceAsset& a = *sequenceAsset(u.sequence);
    std::set<int> heavy;
    for (const MoveSequenceHit& h : u.hits)
      if (h.type == combat::HurtType::HEAVY) heavy.insert(h.frame);
    for (const SequenceMessage& m : a.messages)
      if (m.text.rfind("end_", 0) == 0) heavy.insert(m.frame);  // the sequence's own blow
    int zooms = 0, previous = 0;
    for (const SequenceMessage& m : a.messages) {
      EXPECT_GE(m.frame, previous) << a.name << ": " << m.text;
      EXPECT_LT(m.frame, a.length) << a.name << ": " << m.text;
      previous = m.frame;
      if (m.text == "heavyHurt") {
        EXPECT_TRUE(heavy.count(m.frame)) << a.name << ": heavyHurt at " << m.frame << ", no heavy hit there";
      } else if (m.text.rfind("zoom_", 0) == 0) {
        char* tail = nullptr;
        const double z = std::strtod(m.text.c_str() + 5, &tail);
        EXPECT_TRUE(*tail == '\0' && z > 0) << a.name << ": " << m.text;
        ++zooms;
      } else {
        // A knock-back from the sequence only where the move lands no blow of its own.
        EXPECT_EQ(m.text, "end_30_90") << a.name;
        EXPECT_TRUE(u.hits.empty()) << a.name << ": the move deals its own knock-back";
      }
    }
    EXPECT_EQ(zooms, 1) << a.name;
  }
}

TEST_F(MoveSequences, ABurstLandsAtEveryHitTheMoveDeals) {
  for (const SequenceUse& u : uses()) {
    const SequenceAsset& a = *sequenceAsset(u.sequence);
    std::set<int> bursts;
    for (const SequenceSpriteTrack& t : a.tracks) {
      const auto spec = findArtSpec(t.sprite);
      if (spec && spec->kind == ArtKind::Effect && !t.keys.empty()) bursts.insert(t.keys.front().frame);
    }
    for (const MoveSequenceHit& h : u.hits) EXPECT_TRUE(bursts.count(h.frame)) << a.name << ": no burst at frame " << h.frame;
  }
}

// The data times the art: a move made longer, or given another hit, changes its sequence for the
// elements made from then on; one made before keeps playing the asset it was made with.
TEST_F(MoveSequences, TheirTimingIsTheMoveDatasOwn) {
  ASSERT_FALSE(uses().empty());
  const SequenceAsset* tiveno = sequenceAsset(0);
  // tml_tiveno_ult (16): heavy hits 4, 8, 12 and 28 frames after its starter, its end at 28, and
  // a strike's two frames after.
  EXPECT_EQ(tiveno->length, 30);
  std::vector<MoveSequenceUse> changed = moves::sequenceUses();
  auto it = std::find_if(changed.begin(), changed.end(), [](const MoveSequenceUse& u) { return u.sequence == 0; });
  ASSERT_NE(it, changed.end());
  EXPECT_EQ(it->rest, 28);
  EXPECT_EQ(it->hits, (std::vector<MoveSequenceHit>{{4, 2}, {8, 2}, {12, 2}, {28, 2}}));
  it->rest = 40;
  it->hits.push_back({36, 1});
  setMoveSequenceUses(changed);
  const SequenceAsset* longer = sequenceAsset(0);
  EXPECT_EQ(longer->length, 42);
  bool light_at_36 = false;
  for (const SequenceSpriteTrack& t : longer->tracks)
    light_at_36 = light_at_36 || (t.sprite == "spr_hit_light" && t.keys.front().frame == 36);
  EXPECT_TRUE(light_at_36) << "a burst at the new hit";
  EXPECT_EQ(tiveno->length, 30) << "what plays already is left as it was";
  setMoveSequenceUses(moves::sequenceUses());
  EXPECT_EQ(sequenceAsset(0)->length, 30);
  EXPECT_EQ(longer->length, 42);
}

// The caster's art: fighter sprites whose look is the look of a record that plays a move
// starting the sequence.
TEST_F(MoveSequences, EverySpriteIsKnownArtAndFighterArtIsTheCastersOwn) {
  const auto records = roster::buildCharacterTable();
  GeneratedArt art;
  game::registerFighterArt(art, records);
  std::map<int, std::set<const FighterLookSpec*>> casters;
  for (const SequenceUse& u : uses())
    for (const roster::CharacterRecord& r : records)
      for (int n : {r.timeline_intro, r.special_1.time_line, r.special_2.time_line, r.ultimate.time_line})
        if (n == u.move->number) casters[u.sequence].insert(art.looks().find(roster::spriteStem(r)));
  for (const SequenceUse& u : uses()) {
    const SequenceAsset& a = *sequenceAsset(u.sequence);
    ASSERT_FALSE(casters[u.sequence].empty()) << u.move->name << ": no record plays it";
    for (const SequenceSpriteTrack& t : a.tracks) {
      const auto spec = findArtSpec(t.sprite);
      ASSERT_TRUE(spec.has_value()) << a.name << ": " << t.sprite;
      if (spec->kind != ArtKind::Fighter) continue;
      EXPECT_TRUE(art.looks().knows(spec->subject)) << a.name << ": " << t.sprite << " is no fighter's";
      EXPECT_TRUE(casters[u.sequence].count(art.looks().find(spec->subject)))
          << a.name << ": " << t.sprite << " is not the caster's";
    }
  }
}

}  // namespace
