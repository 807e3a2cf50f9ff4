/*
 * Turns the arguments of a statement into values the game can use, and holds the table that ties
 * op names to their bindings. Symbols and anchors are worked out when the statement runs, from the
 * fighter playing the move, its opponent and the room, so the same line can give a different angle
 * or point each time. The table is built once, on first use, and the name index points into it.
 */
#include "moves/move_ops.h"

#include <cmath>
#include <unordered_map>

#include "combat/camera_helpers.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/sound_library.h"

namespace moves {

combat::PlayerBase* OpCall::enemy() { return run_.self.enemy(); }

double OpCall::num(size_t i) const {
  const Arg& a = args_[i];
  double v = a.number;
  // Plain numbers skip the scale and offset; a symbol is scaled, offset and only then negated.
  // With offset 90 and scale 45, facing left gives 90 + 45 * -1 = 45, or -45 when negated. With no
  // opponent, an `enemy.` symbol reads the fighter itself.
  if (a.kind != Arg::Kind::Number && a.kind != Arg::Kind::Word && a.kind != Arg::Kind::Frames) {
    const combat::PlayerBase* f = a.of_enemy ? run_.self.enemy() : &run_.self;
    if (!f) f = &run_.self;
    switch (a.kind) {
      case Arg::Kind::Aim: v = f->directionForHit(); break;
      case Arg::Kind::AimDx: v = platform::lengthdir_x(1, f->directionForHit()); break;
      case Arg::Kind::AimDy: v = platform::lengthdir_y(1, f->directionForHit()); break;
      default: v = f->image_xscale < 0 ? -1 : 1; break;
    }
    v = a.offset + a.scale * v;
  }
  return a.negated ? -v : v;
}

int OpCall::sprite(size_t i) const {
  const Arg& a = args_[i];
  // -2 marks a name not looked up yet; the result is kept in the argument, so later runs skip the
  // search.
  if (a.cached == -2) a.cached = platform::spriteIndex(a.word);
  return a.cached;
}

int OpCall::sound(size_t i) const {
  const Arg& a = args_[i];
  // Tested ahead of the cache: the fighter's kept handle can change between runs, so it must not
  // be stored.
  if (a.word == "sfx") return run_.self.sfx;
  if (a.cached == -2) a.cached = platform::engine().audio().sound(a.word);
  return a.cached;
}

combat::PlayerBase* OpCall::who(size_t i) { return args_[i].word == "enemy" ? run_.self.enemy() : &run_.self; }

void OpCall::anchor(size_t i, double& x, double& y) {
  const std::string& a = args_[i].word;
  platform::Engine& engine = platform::engine();
  const combat::PlayerBase* e = run_.self.enemy();
  if (a == "enemy" || a == "enemy_top") {
    if (!e) e = &run_.self;
    x = e->x;
    y = a == "enemy" ? e->y : e->bbox().top;
  } else if (a == "room_center") {
    x = engine.roomWidth() / 2.0;
    y = engine.roomHeight() / 2.0;
  } else if (a == "room_middle") {
    x = engine.roomWidth() / 2.0;
    y = fighter_ ? fighter_->y : run_.self.y;
  } else if (a == "room_floor") {
    // Half the room's width on the floor's top: a point set "above the floor" stays put whatever
    // the fighters' heights.
    const auto* floor = engine.world().first<combat::obj_solid>();
    x = engine.roomWidth() / 2.0;
    y = floor ? floor->bbox().top : engine.roomHeight();
  } else if (a == "view_topleft") {
    const combat::CameraRect r = combat::cameraRect();
    x = r.left;
    y = r.top;
  } else if (a == "self_left" || a == "self_right") {
    const platform::BBox box = run_.self.bbox();
    x = a == "self_left" ? box.left : box.right;
    y = run_.self.y;
  } else {
    x = run_.self.x;
    y = a == "self" ? run_.self.y : run_.self.bbox().top;
  }
}

std::span<const OpSpec> opTable() {
  static const std::vector<OpSpec> table = [] {
    std::vector<OpSpec> t;
    addFighterOps(t);
    addEnergyOps(t);
    addSceneOps(t);
    return t;
  }();
  return table;
}

const OpSpec* findOp(std::string_view name) {
  // Keyed by the table's own names, which live as long as the program.
  static const std::unordered_map<std::string_view, const OpSpec*> by_name = [] {
    std::unordered_map<std::string_view, const OpSpec*> m;
    // These pointers stay good because the table is not changed once built. If two groups added
    // the same name, the later entry would be found.
    for (const OpSpec& op : opTable()) m[op.name] = &op;
    return m;
  }();
  auto it = by_name.find(name);
  return it == by_name.end() ? nullptr : it->second;
}

}  // namespace moves
