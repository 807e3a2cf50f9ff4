#pragma once
// The op table of move data: every op a moment may call, its parameters with their defaults,
// what it acts on and what runs it. A line of data names an op and gives its arguments; the
// loader checks them against this table and the interpreter runs the op's binding.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/instance.h"

namespace combat {
class PlayerBase;
}

namespace moves {

enum class ArgType {
  Number,    // a number, or a symbol: aim, facing, aim_dx, aim_dy (optionally enemy., optionally negated)
  Int,       // a whole number
  Bool,      // true or false
  Sprite,    // a sprite the art knows
  Sound,     // a sound the sound table knows
  SoundRef,  // a sound, or a kept handle: sfx
  Frames,    // a frame list: [0,1,2]
  Sequence,  // a sequence asset number, 0 to 87
  Who,       // self or enemy
  Anchor,    // a point: self, enemy, self_top, enemy_top, self_left, self_right, room_center,
             // room_middle, room_floor, view_topleft
  State,     // a fighter state by name (DEFENDING_CINEMATIC) or code (32)
  Word,      // a free word (a sprite kind)
  BuffStat,  // a buff's stat by name (ATK, DEF, KI, SPC, SPD, ATK_SPD, KI_DMG, KI_CHG, DASH, ULT) or code (0 to 9)
  SoundOrNone,   // a sound, or none
  NumberOrSelf,  // a number (or a symbol, as Number), or self: the caster's own
  Timeline,      // a timeline number, 0 to 456, or -4 for none
};

// What the op acts on: a fighter (self by default, or enemy.), an instance a moment made or a
// fighter keeps (last., support_object., support_background_object., poder.), or nothing.
enum class Subject { Fighter, Instance, None };

struct Arg {
  // AimDx, AimDy: the parts of a one-pixel step along the aim (x right, y down), so that
  // "50*aim_dx 50*aim_dy" is the point 50 px from the fighter toward its opponent.
  enum class Kind { Number, Aim, Facing, AimDx, AimDy, Word, Frames };
  Kind kind = Kind::Number;
  double number = 0;
  bool of_enemy = false;  // enemy.aim, enemy.facing
  bool negated = false;
  // "K*facing", "B+K*facing": the symbol scaled and offset (a facing-signed speed, a mirrored angle).
  double scale = 1, offset = 0;
  std::string word;       // sprite, sound, who, anchor, state or word
  std::vector<int> frames;
  mutable int cached = -2;  // a resolved sprite or sound index
};

struct ParamSpec {
  const char* name;
  ArgType type;
  const char* fallback;  // the default as written in data; nullptr when required
  // A whole number's range, both ends in: a value outside is refused at load.
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
};

// The largest colour: 24 bits, blue in the high byte.
inline constexpr int kColourMax = 0xFFFFFF;

class OpCall;
using OpFn = void (*)(OpCall&);

struct OpSpec {
  const char* name;
  Subject subject;
  std::vector<ParamSpec> params;
  OpFn run;
};

std::span<const OpSpec> opTable();
const OpSpec* findOp(std::string_view name);

// What a moment's statements share: the fighter playing the move and the last thing made.
struct MoveRun {
  combat::PlayerBase& self;
  int last = platform::noone;        // the instance the last spawner made
  int last_sound = platform::noone;  // the handle of the last sound played
};

// One statement being run: the op's subject and its arguments, defaults filled in.
class OpCall {
 public:
  OpCall(const OpSpec& spec, MoveRun& run, combat::PlayerBase* fighter, platform::Instance* instance,
         const std::vector<Arg>& args)
      : spec_(spec), run_(run), fighter_(fighter), instance_(instance), args_(args) {}
  const OpSpec& spec() const { return spec_; }
  MoveRun& run() { return run_; }
  combat::PlayerBase& self() { return run_.self; }
  // The subject; the interpreter only calls an op whose subject exists.
  combat::PlayerBase& fighter() { return *fighter_; }
  platform::Instance& instance() { return *instance_; }
  combat::PlayerBase* enemy();

  double num(size_t i) const;
  int integer(size_t i) const { return static_cast<int>(num(i)); }
  bool flag(size_t i) const { return args_[i].number != 0; }
  int sprite(size_t i) const;
  int sound(size_t i) const;  // a sound index, or the kept handle for sfx
  const std::string& word(size_t i) const { return args_[i].word; }
  const std::vector<int>& frames(size_t i) const { return args_[i].frames; }
  combat::PlayerBase* who(size_t i);
  // The point an anchor names.
  void anchor(size_t i, double& x, double& y);
  void made(int instance) { run_.last = instance; }

 private:
  const OpSpec& spec_;
  MoveRun& run_;
  combat::PlayerBase* fighter_;
  platform::Instance* instance_;
  const std::vector<Arg>& args_;
};

// The groups of the table, one file each.
void addFighterOps(std::vector<OpSpec>& table);
void addEnergyOps(std::vector<OpSpec>& table);
void addSceneOps(std::vector<OpSpec>& table);

}  // namespace moves
