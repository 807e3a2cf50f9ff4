#pragma once
// Seeded computer-against-computer battles of every battle type that ends (all but training,
// where the computer decides nothing), disturbed in their first 200 frames by random moves,
// scripted actions and keys (Ctrl, which starts every computer fighter's special, among them),
// each played until it reaches its end: the end menu, or the room its mode goes on to.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_control.h"
#include "battle/battle_setup.h"
#include "combat/battle_link.h"
#include "combat/control_cpu.h"
#include "combat/solid.h"
#include "platform/engine.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "soak_watch.h"

namespace testing_battle {

// The battle types whose battles end (training is left out: nobody fights there).
inline constexpr int kSoakBattleTypes[] = {
    shell::BattleType::VS_CPU,    shell::BattleType::BY_POINTS, shell::BattleType::MARTIAL_TOURNAMENT,
    shell::BattleType::STORY,     shell::BattleType::CHALLENGE, shell::BattleType::SURVIVAL,
    shell::BattleType::NEXOL_TOURNAMENT};

inline constexpr int kDisturbedFrames = 200;     // the random input falls in these first frames
inline constexpr int kBattleFrameLimit = 40000;  // well past the longest battle the soak has seen
inline constexpr int kHeldStateFrames = 1200;    // one fighter state, other than flight, held this long

// A key held down from `frame` for `frames` frames of the battle room.
struct SoakKey {
  int frame, code, frames;
};

struct SoakBattle {
  uint64_t seed = 0;
  int battle_type = 0;
  battle::BattleSetup setup;  // teams, stage, rules, both sides the computer's, actions and moves
  int env_item = -1;          // the story's core hazard now and then
  std::vector<SoakKey> keys;
};

// A small deterministic source for the set-ups (the battle itself draws from the engine's).
class SoakDice {
 public:
  explicit SoakDice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  uint64_t state_;
};

inline SoakBattle randomSoakBattle(int battle_type, uint64_t seed) {
  SoakDice dice(seed * 8 + static_cast<uint64_t>(battle_type));
  SoakBattle b;
  b.seed = seed;
  b.battle_type = battle_type;
  battle::BattleSetup& s = b.setup;
  s.battle_type = battle_type;
  s.background_selected = dice.below(25);
  s.dificult = dice.below(3);
  s.max_time = dice.chance(50) ? dice.between(1, 300) : 9999;
  s.intro_enabled = dice.chance(50);
  s.cpu_control = {true, true};
  std::array<std::vector<int>, 2> team;
  for (auto& side : team) {
    const int members = dice.chance(60) ? 1 : dice.between(2, 3);
    for (int i = 0; i < members; ++i) side.push_back(dice.below(130));
  }
  s.team = team;
  if (battle_type == shell::BattleType::STORY && dice.chance(30)) b.env_item = 0;

  static const char* kOps[] = {"fly", "fly_to", "boost", "charge", "chase", "teleport", "mask"};
  const int actions = dice.below(5), moves = dice.below(4);
  for (int i = 0; i < actions + moves; ++i) {
    shell::BattleAction a;
    a.frame = dice.between(1, kDisturbedFrames);
    a.side = dice.below(2);
    if (i < actions) {
      a.op = kOps[dice.below(7)];
      a.hspeed = dice.between(-20, 20);
      a.vspeed = dice.between(-20, 20);
      a.speed = dice.between(1, 30);
      a.distance = dice.between(0, 300);
      a.frames = dice.between(1, 120);
      a.kind = dice.chance(50) ? "heavy" : "light";
      a.damage = dice.between(0, 80);
      a.direction = dice.below(360);
      a.power = dice.between(0, 3);
    } else {
      a.op = "move";
      a.number = dice.below(457);
    }
    s.actions.push_back(a);
  }
  std::stable_sort(s.actions.begin(), s.actions.end(),
                   [](const shell::BattleAction& l, const shell::BattleAction& r) { return l.frame < r.frame; });

  static const int kKeys[] = {17, 17, 17, 82, 90, 88, 67, 32, 86, 84, 16, 37, 38, 39, 40};
  const int keys = dice.below(5);
  for (int i = 0; i < keys; ++i)
    b.keys.push_back({dice.between(1, kDisturbedFrames), kKeys[dice.below(15)], dice.chance(50) ? 1 : dice.between(2, 60)});
  return b;
}

inline std::string describe(const SoakBattle& b) {
  const battle::BattleSetup& s = b.setup;
  std::string d = "seed " + std::to_string(b.seed) + ", battle type " + std::to_string(b.battle_type) +
                  ", stage " + std::to_string(*s.background_selected) + ", difficulty " +
                  std::to_string(*s.dificult) + ", intros " + (*s.intro_enabled ? "on" : "off") + ", teams";
  for (const auto& side : *s.team) {
    d += " [";
    for (size_t i = 0; i < side.size(); ++i) {
      if (i) d += ' ';
      d += std::to_string(side[i]);
    }
    d += "]";
  }
  if (b.env_item >= 0) d += ", core hazard";
  for (const auto& a : s.actions)
    d += ", " + std::to_string(a.frame) + ":" + std::to_string(a.side) + " " + a.op +
         (a.op == "move" ? ' ' + std::to_string(a.number) : "");
  for (const auto& k : b.keys)
    d += ", key " + std::to_string(k.code) + " at " + std::to_string(k.frame) + " for " + std::to_string(k.frames);
  return d;
}

struct SoakOutcome {
  bool ended = false;
  std::string end;   // "end menu" or the room the mode went on to
  std::string note;  // why it did not end
  int frames = 0;    // battle frames played
  int outside = 0;   // times a frame ended with a fighter's box outside the arena's limits
  std::string outside_note;  // the first of them
  // Where the battle last stood: both fighters' x, y and hit points at its last battle frame, so
  // a replay can be held to the very same fight.
  std::array<double, 6> last{};
};

// Whether the fighter's box lies within the arena's limits: the room less the arena's insets, and
// nothing under the floor's top.
inline bool insideArena(const combat::PlayerBase& f, const combat::ArenaInsets& in, std::string& why) {
  platform::Engine& e = platform::engine();
  const platform::BBox box = f.bbox();
  double bottom = e.roomHeight() - in.bottom;
  if (const auto* floor = f.world().first<combat::obj_solid>()) bottom = std::min(bottom, floor->bbox().top);
  constexpr double kSlack = 1e-6;
  if (box.left < in.left - kSlack || box.right > e.roomWidth() - in.right + kSlack || box.top < in.top - kSlack ||
      box.bottom > bottom + kSlack) {
    why = f.name + " in " + f.getState() + " at box (" + std::to_string(box.left) + ", " + std::to_string(box.top) +
          ")-(" + std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")";
    return false;
  }
  return true;
}

// Plays the battle from the entry of the battle room; `first` when the engine has not started.
inline SoakOutcome runSoakBattle(platform::Engine& engine, shell::Globals& g, const SoakBattle& b, bool first,
                                 int frame_limit = kBattleFrameLimit) {
  SoakOutcome r;
  g.battle_data = shell::BattleData{};
  g.battle_data.env_item = b.env_item;
  g.battle_result.reset();
  battle::applyBattleSetup(b.setup);
  platform::Input& input = engine.input();
  input.clearAllKeys();
  enterBattleRoom(engine, first, b.seed);
  HeldStateWatch watch(kHeldStateFrames, /*intro_goes_on=*/false);
  for (r.frames = 1; r.frames <= frame_limit; ++r.frames) {
    // The controller counts its first step as frame 1, as the scripted actions do.
    for (const SoakKey& k : b.keys) {
      if (k.frame == r.frames) input.keyEvent(k.code, true);
      if (k.frame + k.frames == r.frames) input.keyEvent(k.code, false);
    }
    engine.step();
    if (engine.roomName() != shell::rooms::kBattle) {
      r.ended = true;
      r.end = engine.roomName();
      return r;
    }
    battle::obj_battle_control* control = battle::battleControl();
    if (!control) {
      r.note = "no battle controller at frame " + std::to_string(r.frames);
      return r;
    }
    if (control->battle_state == battle::BattleState::END_MENU) {
      r.ended = true;
      r.end = "end menu";
      return r;
    }
    combat::PlayerBase* fighters[2] = {engine.world().get<combat::PlayerBase>(control->player1),
                                       engine.world().get<combat::PlayerBase>(control->player2)};
    const combat::ArenaInsets border = combat::arenaInsets();
    for (int side = 0; side < 2; ++side) {
      combat::PlayerBase* f = fighters[side];
      if (!f) continue;
      std::string why;
      if (!insideArena(*f, border, why) && r.outside++ == 0)
        r.outside_note = why + " at frame " + std::to_string(r.frames);
      r.last[side * 3] = f->x, r.last[side * 3 + 1] = f->y, r.last[side * 3 + 2] = f->hp;
      const std::string held = watch.look(side, *f, r.frames);
      if (!held.empty()) {
        r.note = held + ", battle step " + std::to_string(control->battle_state);
        return r;
      }
    }
  }
  r.frames = frame_limit;
  r.note = "no end in " + std::to_string(frame_limit) + " frames";
  return r;
}

}  // namespace testing_battle
