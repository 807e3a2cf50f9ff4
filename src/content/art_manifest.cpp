#include "content/art_manifest.h"

#include <unordered_map>

namespace content {
namespace {

// A pose's frame: a figure stands with its hip's x at the origin, facing right, whatever the width.
struct Canvas {
  int width, xorigin;
};
constexpr int kFighterHeight = 96;
constexpr Canvas kFullCanvas{80, 40};
// The punches are cut close round the blow, from behind the body (20 px) to the fist (33 px): a
// punch's mask lands 0.6 of its sprite's width ahead, 32 px, on the knuckles, and meets a target
// from about 12 to 52 px away, so one the lunge has brought within 20 px as well as one a lunge
// from 80 px falls short of. The small blast leaves half its pose's width ahead: from the ball in
// the hand, 30 px.
constexpr Canvas kPunchCanvas{53, 20};
constexpr Canvas kKiBlastCanvas{60, 20};

struct PoseRule {
  const char* suffix;
  int frames;
  Canvas canvas = kFullCanvas;
};

// Suffixes of a fighter record's sprite fields, then the intro, win and own dash poses that
// some records name. Frame counts are per pose: animated poses a few frames, still ones fewer.
const std::vector<PoseRule>& poseRules() {
  static const std::vector<PoseRule> rules = {
      {"fall", 2},  {"jump", 2},  {"stand", 4}, {"front", 2}, {"back", 2}, {"carga", 4},
      {"ki_blast", 4, kKiBlastCanvas}, {"hurt", 3},
      {"p1", 4, kPunchCanvas}, {"p2", 4, kPunchCanvas}, {"p3", 4, kPunchCanvas}, {"p4", 5, kPunchCanvas},
      {"defeat_air", 2}, {"pair", 4}, {"defeat", 2}, {"block", 2}, {"pre_carga", 2}, {"card", 1},
      {"intro", 6}, {"win", 4},   {"dash", 4},
  };
  return rules;
}

constexpr int kCardSize = 40;

ArtSpec toSpec(const ArtEntry& e) {
  return {e.name, e.kind, e.style, e.subject, e.frames, e.width, e.height, e.xorigin, e.yorigin};
}

const std::unordered_map<std::string, const ArtEntry*>& index() {
  static const auto* map = [] {
    auto* m = new std::unordered_map<std::string, const ArtEntry*>();
    for (const auto* table : {&artManifestScreens(), &artManifestEffects(), &artManifestMoves()})
      for (const ArtEntry& e : *table) m->emplace(e.name, &e);
    return m;
  }();
  return *map;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

const std::vector<std::string>& fighterPoseSuffixes() {
  static const std::vector<std::string> suffixes = [] {
    std::vector<std::string> v;
    for (const PoseRule& r : poseRules()) v.push_back(r.suffix);
    return v;
  }();
  return suffixes;
}

std::vector<std::string> artManifestNames() {
  std::vector<std::string> names;
  for (const auto* table : {&artManifestScreens(), &artManifestEffects(), &artManifestMoves()})
    for (const ArtEntry& e : *table) names.push_back(e.name);
  return names;
}

std::optional<ArtSpec> fighterRuleSpec(const std::string& name) {
  if (name.rfind("spr_", 0) != 0) return std::nullopt;
  // The longest matching suffix wins: "pre_carga" before "carga", "defeat_air" before "air".
  const PoseRule* best = nullptr;
  for (const PoseRule& r : poseRules()) {
    std::string tail = std::string("_") + r.suffix;
    if (endsWith(name, tail) && name.size() > 4 + tail.size() &&
        (!best || std::string(r.suffix).size() > std::string(best->suffix).size()))
      best = &r;
  }
  if (!best) return std::nullopt;
  std::string suffix = best->suffix;
  std::string stem = name.substr(4, name.size() - 4 - suffix.size() - 1);
  if (suffix == "card") return ArtSpec{name, ArtKind::Card, "card", stem, 1, kCardSize, kCardSize, 0, 0};
  return ArtSpec{name,           ArtKind::Fighter, suffix, stem, best->frames, best->canvas.width, kFighterHeight,
                 best->canvas.xorigin, kFighterHeight / 2};
}

bool isListedArt(const std::string& name) { return index().count(name) > 0; }

std::optional<ArtSpec> findArtSpec(const std::string& name) {
  const auto& m = index();
  if (auto it = m.find(name); it != m.end()) return toSpec(*it->second);
  return fighterRuleSpec(name);
}

}  // namespace content
