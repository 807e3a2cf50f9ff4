// The sequences that moves play, one generated from each row of the table below and timed by the
// move data's use of it (its length, its hits, where it starts): the caster's
// own art striking the opponent, bursts where the move's hits land, and the track objects that
// carry the hidden caster, hold the opponent and point the camera. The move deals its own hits
// and damage; a sequence only draws, paces the camera and marks the heavy hits.
// Positions are in the asset's pixels around its origin, the caster facing +x: a starter that
// mirrors the element to the caster's facing turns all of it round.
#include "content/sequence_assets_moves.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/art_manifest.h"

namespace content {

using namespace platform;

namespace {

// What the sequence shows while its move plays.
enum class Kind {
  Strike,    // blows on the opponent, who stands held in front of the caster
  Charge,    // the caster gathers ki and lets it go; the opponent is left where it is
  Entrance,  // an intro: the caster drops in and strikes a pose
};
// Where the move starts the sequence: at the caster or at the opponent.
enum class At { Self, Enemy };

// The move's hurt types: what the opponent's reaction and the burst look like.
enum HurtType { kLight = 1, kHeavy = 2, kEnergy = 7, kSword = 8 };

using Hit = MoveSequenceHit;
bool heavy(const Hit& h) { return h.type == kHeavy; }

// How a sequence looks; its timing comes from the move that plays it.
struct MoveSequenceArt {
  int number;
  const char* name;
  Kind kind;
  const char* stem;       // the caster's sprites are "spr_" + stem + "_" + pose
  const char* signature;  // the move's own art for the closing blow or the release; "" for a punch
  double zoom;            // the close-up it opens with (smaller is closer)
  int knock = -1;  // a move that hits nothing itself: the frame the sequence knocks the opponent up
};

// A strike ends a little after the move; a charge or an entrance runs this many frames past the
// move's release (its fire or hand-on), so the caster comes back just after its ki leaves.
constexpr int kStrikeFollowThrough = 2;
constexpr int kFollowThrough = 8;

// The art and the timing together.
struct MoveSequence : MoveSequenceArt {
  MoveSequence(const MoveSequenceArt& art, const MoveSequenceUse& use)
      : MoveSequenceArt(art),
        at(use.at_enemy ? At::Enemy : At::Self),
        length(use.rest + (art.kind == Kind::Strike ? kStrikeFollowThrough : kFollowThrough)),
        hits(use.hits),
        releases_caster(use.caster_knocked) {}
  At at;
  int length;  // the rest of the move from the starter, plus the follow-through
  std::vector<Hit> hits;
  bool releases_caster;  // the caster knocks itself back at the last hit: let it fly
};

// number, asset, kind, caster's stem, closing art, close-up zoom[, knock-up frame]  // the move
const std::vector<MoveSequenceArt>& moveSequences() {
  static const std::vector<MoveSequenceArt> rows = {
      {0, "seq_tiveno_ult", Kind::Strike, "tiveno", "spr_tiveno_ult", 0.37},  // 16
      {1, "seq_vennith_ult", Kind::Strike, "vennith", "spr_vennith_spc2", 0.37},  // 20
      {2, "seq_osgrim_ult", Kind::Strike, "osgrim", "spr_osgrim_spc2", 0.3},  // 23
      {3, "seq_osgrim_spc1", Kind::Strike, "osgrim", "spr_osgrim_spc2", 0.3},  // 21
      {4, "seq_velkor_ult", Kind::Strike, "velkor", "spr_velkor_spc2", 0.3},  // 26
      {9, "seq_kestrum_spc2", Kind::Strike, "kestrum", "spr_kestrum_spc2", 0.37},  // 36
      {10, "seq_tharvakleg_intro", Kind::Entrance, "tharvakleg", "", 0.3},  // 45
      {11, "seq_tharvakleg_spc1", Kind::Charge, "tharvakleg", "spr_tharvakleg_spc1", 0.3},  // 46
      {12, "seq_tharvakleg_spc2", Kind::Strike, "tharvakleg", "spr_tharvakleg_rush", 0.3},  // 47
      {13, "seq_tharvakleg_ult", Kind::Strike, "tharvakleg", "spr_tharvakleg_ult", 0.37},  // 48
      {14, "seq_tharvakog_spc2", Kind::Charge, "tharvakog", "spr_tharvakog_spc2", 0.3},  // 50
      {15, "seq_tharvakog1_spc1", Kind::Charge, "tharvakog1", "spr_tharvakog1_spc1", 0.3},  // 51
      {20, "seq_wimbry_spc2", Kind::Strike, "wimbry", "spr_wimbry_spc1", 0.37},  // 68
      {22, "seq_nexol2_ult", Kind::Strike, "nexol2", "spr_nexol2_spc2", 0.37},  // 76
      {23, "seq_nexoljr_ult", Kind::Strike, "nexoljr", "spr_nexoljr_spc2", 0.3},  // 86
      {24, "seq_nexolp_intro", Kind::Entrance, "nexolp", "", 0.3},  // 87
      {25, "seq_nexolp_spc2", Kind::Strike, "nexolp", "spr_nexolp_spc2", 0.37},  // 89
      {26, "seq_brevmor_spc1", Kind::Charge, "brevmor", "spr_brevmor_spc1", 0.3},  // 97
      {27, "seq_brevmor_ult", Kind::Charge, "brevmor", "spr_brevmor_ult", 0.3},  // 98
      {28, "seq_quarrox_ult", Kind::Charge, "quarrox", "spr_quarrox_ult", 0.37},  // 106
      {29, "seq_quarrox2_ult", Kind::Charge, "quarrox2", "spr_quarrox2_spc1", 0.43},  // 109
      {30, "seq_tobbel_spc1", Kind::Charge, "tobbel", "spr_tobbel_spc1", 0.3},  // 118
      {31, "seq_tobbel_spc2", Kind::Strike, "tobbel", "spr_tobbel_ult", 0.37},  // 119
      {32, "seq_fwobbin_spc2", Kind::Strike, "fwobbin", "spr_fwobbin_ult", 0.37},  // 143
      {35, "seq_zorrith1_ult", Kind::Charge, "zorrith1", "spr_zorrith1_spc2", 0.3},  // 154
      {37, "seq_zorrith4_intro", Kind::Entrance, "zorrith4", "", 0.3},  // 166
      {38, "seq_zorrith4_ult", Kind::Charge, "zorrith4", "spr_zorrith4_ult", 0.3},  // 169
      {39, "seq_tessik_spc1", Kind::Charge, "tessik", "spr_tessik_spc1", 0.3},  // 183
      {41, "seq_tessik_ult", Kind::Strike, "tessik", "spr_tessik_spc2", 0.3},  // 185
      {42, "seq_pelloq_tvrk2_spc2", Kind::Strike, "tpelloq2", "spr_tpelloq2_spc1", 0.3},  // 196
      {43, "seq_tpelloq2_ult", Kind::Strike, "tpelloq2", "spr_tpelloq2_ult", 0.37},  // 392
      {44, "seq_tarquobase_ultimate", Kind::Strike, "tarquobase", "spr_tarquobase_spc2", 0.43},  // 201
      {45, "seq_tarquoinidm_spc2", Kind::Strike, "tarquoinidm", "spr_tarquoinidm_ult", 0.35},  // 213
      {46, "seq_tarquonvrk1_intro", Kind::Entrance, "tarquom", "", 0.3},  // 223
      {47, "seq_tarquonvrk1_spc1", Kind::Charge, "tarquom", "spr_tarquom_spc1", 0.3},  // 224
      {48, "seq_tarquom_spc2", Kind::Strike, "tarquom", "spr_tarquom_spc1", 0.37},  // 216
      {49, "seq_zimbrel1_ult", Kind::Strike, "zimbrel1", "spr_zimbrel1_spc2", 0.3, 2},  // 231
      {50, "seq_zimbrel_ult", Kind::Strike, "zimbrel", "spr_zimbrel_ult", 0.37, 9},  // 228
      {51, "seq_ommet_ult", Kind::Strike, "ommet", "spr_ommet_ult", 0.3},  // 235
      {52, "seq_kcalvex_ult", Kind::Strike, "kcalvex1", "spr_kcalvex1_ult", 0.43},  // 272
      {53, "seq_mquarrox_intro", Kind::Entrance, "mquarrox", "", 0.3},  // 279
      {54, "seq_mquarrox_ult", Kind::Charge, "mquarrox", "spr_mquarrox_ult", 0.3},  // 282
      {55, "seq_brenaltmid_spc2", Kind::Strike, "brenaltfin", "spr_brenaltfin_spc2", 0.37},  // 326
      {56, "seq_ulgrend_spc2", Kind::Charge, "ulgrend", "spr_ulgrend_spc3", 0.3},  // 332
      {63, "seq_vintrel1_ult", Kind::Strike, "vintrel1", "spr_vintrel1_ult_1", 0.3},  // 361
      {64, "seq_smorvash_spc2", Kind::Strike, "smorvash", "spr_smorvash_ult", 0.3},  // 374
      {65, "seq_tpelloq_ult", Kind::Strike, "tpelloq", "spr_tpelloq_ult", 0.3},  // 386
      {66, "seq_tpelloq1_ult", Kind::Charge, "tpelloq1", "spr_tpelloq1_spc1", 0.3},  // 390
      {67, "seq_tpelloq2_intro", Kind::Entrance, "tpelloq2", "", 0.3},  // 391
      {68, "seq_calvexarm1_ult", Kind::Strike, "calvexarm1", "spr_calvexarm1_spc2", 0.37},  // 399
      {69, "seq_hexmir_intro", Kind::Entrance, "hexmir", "", 0.3},  // 406
      {70, "seq_hexmir_spc1", Kind::Charge, "hexmir", "spr_hexmir_spc1", 0.3},  // 407
      {71, "seq_hexmir_ult", Kind::Strike, "hexmir", "spr_hexmir_spc2", 0.35},  // 409
      {80, "seq_nessira_spc1", Kind::Strike, "nessira1", "", 0.37},  // 418
      {81, "seq_nessira_spc2", Kind::Strike, "nessira1", "", 0.3},  // 419
      {82, "seq_vankro_intro", Kind::Entrance, "vankro", "", 0.3},  // 421
      {83, "seq_vankro_spc2", Kind::Charge, "vankro", "spr_vankro_spc2", 0.3},  // 423
      {84, "seq_xcalvex_spc1", Kind::Charge, "xcalvex", "spr_xcalvex_ult", 0.3},  // 426
      {85, "seq_fendrik_spc2", Kind::Strike, "fendrik", "spr_fendrik_spc2", 0.3},  // 436
      {86, "seq_pelkin2_ult", Kind::Strike, "pelkin2", "spr_pelkin2_spc2", 0.35},  // 456
  };
  return rows;
}

constexpr double kReach = 50;           // caster's origin to the opponent's at a blow
constexpr double kApproach = 30;        // how far back the caster comes in from
constexpr double kContactY = -10;       // bursts land a little above the origin
constexpr int kDash = 6;                // frames of the dash into the first blow
constexpr int kBlow = 6;                // frames a blow is held before a long gap
constexpr int kLongGap = 10;            // frames between blows past which the caster steps back on guard
constexpr double kCameraY = -16;

int framesOf(const std::string& sprite) {
  auto spec = findArtSpec(sprite);
  return spec ? std::max(1, spec->frames) : 1;
}

std::string pose(const MoveSequence& row, const char* suffix) {
  return std::string("spr_") + row.stem + "_" + suffix;
}

std::string zoomText(double zoom) {
  char text[32];
  std::snprintf(text, sizeof text, "zoom_%g", zoom);
  return text;
}

// Builds one asset, keeping every key inside its length.
class Builder {
 public:
  explicit Builder(const MoveSequence& row) : last_(row.length - 1) {
    asset_.name = row.name;
    asset_.length = row.length;
  }

  int last() const { return last_; }
  int clamp(int frame) const { return std::clamp(frame, 0, last_); }

  // A sprite from one frame to another, moving from x0 to x1; its frames run at `speed`.
  void sprite(const std::string& name, int from, int to, double x0, double x1, double y, double scale = 1,
              double alpha = 1, int image = 0, double speed = 0) {
    from = clamp(from), to = clamp(to);
    if (to < from) return;
    asset_.tracks.push_back(
        {name, {{from, x0, y, scale, scale, alpha, image, speed}, {to, x1, y, scale, scale, alpha, image, speed}}});
  }

  // A sprite travelling from one point to another.
  void travel(const std::string& name, int from, int to, double x0, double y0, double x1, double y1,
              double speed) {
    from = clamp(from), to = clamp(to);
    if (to < from) return;
    asset_.tracks.push_back({name, {{from, x0, y0, 1, 1, 1, 0, speed}, {to, x1, y1, 1, 1, 1, 0, speed}}});
  }

  // A pose whose frames play once over `span` frames and then hold the last.
  void playOnce(const std::string& name, int from, int to, double x0, double x1, int span) {
    const int frames = framesOf(name);
    span = std::max(1, std::min(span, to - from + 1));
    const int run_end = from + span - 1;
    sprite(name, from, run_end, x0, x1, 0, 1, 1, 0, static_cast<double>(frames) / span);
    sprite(name, run_end + 1, to, x1, x1, 0, 1, 1, frames - 1, 0);
  }

  // An effect played once from its first frame, swelling and fading as it ends.
  void burst(const std::string& name, int at, double x, double y, double scale) {
    const int frames = framesOf(name);
    const int from = clamp(at), to = clamp(at + frames * 2 - 1);
    if (to <= from) return;
    asset_.tracks.push_back({name,
                             {{from, x, y, scale, scale, 1, 0, 0.5},
                              {to, x, y, scale * 1.2, scale * 1.2, 0.3, 0, 0.5}},
                             true});
  }

  // An instance track through (frame, x, y) points; points past the end are dropped.
  void instance(const char* object, const std::vector<SequenceKey>& points) {
    SequenceInstanceTrack track{object, {}};
    for (SequenceKey k : points) {
      if (k.frame > last_) continue;
      if (!track.keys.empty() && k.frame <= track.keys.back().frame) continue;
      track.keys.push_back(k);
    }
    if (track.keys.empty()) track.keys.push_back(points.front());
    asset_.instances.push_back(std::move(track));
  }

  void message(int frame, std::string text) { asset_.messages.push_back({clamp(frame), std::move(text)}); }

  SequenceAsset take() {
    std::stable_sort(asset_.messages.begin(), asset_.messages.end(),
                     [](const SequenceMessage& a, const SequenceMessage& b) { return a.frame < b.frame; });
    return std::move(asset_);
  }

  void moment(int frame, std::string function) { asset_.moments.push_back({clamp(frame), std::move(function)}); }

 private:
  int last_;
  SequenceAsset asset_;
};

SequenceKey at(int frame, double x, double y) { return {frame, x, y}; }

const char* burstOf(int type) {
  switch (type) {
    case kHeavy: return "spr_hit_heavy";
    case kEnergy: return "spr_gfx_hit_energy";
    case kSword: return "spr_sword_hit_gfx";
    default: return "spr_hit_light";
  }
}

// The caster's blows in front of the opponent. The opponent is the real fighter, held by the
// target track and let go at the last blow, so the move's own knock-back flings it from there.
SequenceAsset strike(const MoveSequence& row) {
  Builder b(row);
  const double caster = row.at == At::Enemy ? -kReach : 0, target = caster + kReach;
  std::vector<Hit> hits = row.hits;
  if (hits.empty()) hits.push_back({std::max(0, row.knock), kHeavy});
  const std::string finisher = *row.signature ? std::string(row.signature) : pose(row, "p4");
  const char* punches[] = {"p1", "p2", "p3"};

  std::vector<SequenceKey> path;  // where the caster's art stands, for the reset track
  const int first = hits.front().frame;
  const std::string dash = pose(row, "front"), ready = pose(row, "stand");
  // A long wait before the first blow is a wind-up: the caster gathers itself, then dashes in.
  const int dash_from = std::max(0, first - kDash);
  if (dash_from > 0) {
    b.sprite("spr_aura_2", 0, dash_from - 1, caster - kApproach, caster - kApproach, 0, 1.1, 0.6, 0, 0.25);
    b.sprite(pose(row, "carga"), 0, dash_from - 1, caster - kApproach, caster - kApproach, 0, 1, 1, 0, 0.25);
    path.push_back(at(0, caster - kApproach, 0));
  }
  if (first > 0) {
    b.sprite(dash, dash_from, first - 1, caster - kApproach, caster, 0);
    path.push_back(at(dash_from, caster - kApproach, 0));
  }
  for (size_t i = 0; i < hits.size(); ++i) {
    const bool closing = i + 1 == hits.size();
    const int from = hits[i].frame, to = closing ? b.last() : hits[i + 1].frame - 1;
    const double lunge = caster + (closing ? 14 : 10);
    const std::string art = closing ? finisher : pose(row, punches[i % 3]);
    path.push_back(at(from, lunge, 0));
    if (closing) {
      b.playOnce(art, from, to, lunge, lunge, 10);
    } else {
      // A long gap between blows: the blow, a breath on guard, and a dash into the next.
      const int blow_end = to - from + 1 > kLongGap ? from + kBlow - 1 : to;
      b.sprite(art, from, blow_end, lunge, caster + 2, 0, 1, 1, 0,
               static_cast<double>(framesOf(art)) / (blow_end - from + 1));
      if (blow_end < to) {
        b.sprite(ready, blow_end + 1, to - 3, caster - 6, caster - 6, 0, 1, 1, 0, 0.2);
        b.sprite(dash, to - 2, to, caster - 6, caster + 4, 0);
        path.push_back(at(blow_end, caster + 2, 0));
        path.push_back(at(blow_end + 1, caster - 6, 0));
      }
    }
    b.sprite(art, from, from + 2, lunge - 18, lunge - 12, 0, 1, 0.35);  // an after-image of the lunge
    if (!closing) path.push_back(at(to, caster + 2, 0));
  }
  const Hit closing = hits.back();
  if (!row.releases_caster) path.push_back(at(b.last(), caster + 14, 0));
  b.instance("SequencePlayerReset", path);

  // The opponent rocks back at each blow and is let go at the last.
  std::vector<SequenceKey> held{at(0, target, 0)};
  double drift = 0;
  for (const Hit& h : hits) {
    const double push = heavy(h) ? 14 : 6;
    held.push_back(at(h.frame, target + drift, 0));
    if (h.frame == closing.frame) break;
    held.push_back(at(h.frame + 1, target + drift + push, 0));
    drift += push / 3;
    held.push_back(at(h.frame + 3, target + drift, 0));
  }
  b.instance("SequenceTarget", held);

  const double middle = (caster + target) / 2;
  b.instance("SequenceTrackCamera", {at(0, middle, kCameraY), at(closing.frame, middle + 8, kCameraY),
                                     at(b.last(), middle + 8, kCameraY)});

  for (const Hit& h : hits) {
    const double x = target - 16 + drift / 2;
    b.burst(burstOf(h.type), h.frame, x, kContactY, heavy(h) ? 1 : 0.8);
    if (heavy(h)) b.message(h.frame, "heavyHurt");
  }
  b.burst("spr_gfx_white_spark", closing.frame, target - 12, kContactY, 1.5);
  b.message(1, zoomText(row.zoom));  // after the move's own sequence zoom
  // Knocked straight up, so the knock-back reads the same whichever way the caster faces.
  if (row.knock >= 0) b.message(row.knock, "end_30_90");
  if (std::string(row.name) == "seq_osgrim_ult") b.moment(first, "seq_osgrim_ult_Moment");
  return b.take();
}

// The caster gathers ki where it stands and lets it go as the move fires.
SequenceAsset charge(const MoveSequence& row) {
  Builder b(row);
  const int release = std::max(1, row.length - kFollowThrough);
  const std::string art = *row.signature ? std::string(row.signature) : pose(row, "carga");
  const int frames = framesOf(art), wind = std::max(1, frames / 2);
  b.sprite("spr_aura_2", 0, b.last(), 0, 0, 0, 1.2, 0.7, 0, 0.25);
  b.sprite(art, 0, release - 1, 0, 0, 0, 1, 1, 0, static_cast<double>(wind) / release);
  b.playOnce(art, release, b.last(), 0, 0, 6);
  b.sprite("spr_gfx_full_charge", 0, release - 1, 18, 18, -6, 0.6, 0.9, 0, 0.4);
  b.burst("spr_gfx_ki_xplosion", release, 30, -6, 0.8);
  b.instance("SequencePlayerReset", {at(0, 0, 0), at(b.last(), 0, 0)});
  b.instance("SequenceTrackCamera", {at(0, 10, kCameraY), at(b.last(), 10, kCameraY)});
  b.message(1, zoomText(row.zoom));
  return b.take();
}

constexpr int kFall = 10;         // frames of an entrance's drop
constexpr double kDrop = 160;     // and its height

// The caster drops onto its spot, raises dust and strikes its pose.
SequenceAsset entrance(const MoveSequence& row) {
  Builder b(row);
  const int land = std::max(2, (row.length - kFollowThrough) * 2 / 3);
  const std::string art = *row.signature ? std::string(row.signature) : pose(row, "win");
  // A flash high above, then the drop: never slower than a quick fall.
  const int fall = std::max(0, land - kFall);
  b.burst("spr_gfx_bloom", 0, 0, -kDrop, 0.8);
  b.travel(pose(row, "fall"), fall, land - 1, 0, -kDrop, 0, 0, 0.25);
  b.playOnce(art, land, b.last(), 0, 0, 12);
  b.burst("spr_dust_1", land, 0, 40, 1.6);
  b.instance("SequencePlayerReset", {at(0, 0, 0), at(b.last(), 0, 0)});
  // The camera looks up at the flash and comes down with the drop.
  b.instance("SequenceTrackCamera", {at(0, 0, kCameraY - kDrop / 2), at(fall, 0, kCameraY - kDrop / 2),
                                     at(land, 0, kCameraY), at(b.last(), 0, kCameraY)});
  b.message(1, zoomText(row.zoom));
  return b.take();
}

}  // namespace

std::unique_ptr<SequenceAsset> moveSequenceAsset(const MoveSequenceUse& use) {
  for (const MoveSequenceArt& art : moveSequences()) {
    if (art.number != use.sequence) continue;
    const MoveSequence row(art, use);
    switch (row.kind) {
      case Kind::Strike: return std::make_unique<SequenceAsset>(strike(row));
      case Kind::Charge: return std::make_unique<SequenceAsset>(charge(row));
      case Kind::Entrance: return std::make_unique<SequenceAsset>(entrance(row));
    }
  }
  return nullptr;
}

}  // namespace content
