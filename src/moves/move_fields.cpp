/*
 * Maps the field names that move data may assign to functions that write them on an instance.
 * findField gives the loader a row, whose type and fighter_only say which values and subjects to
 * accept; the interpreter later calls that row's write with the target, the current run and the
 * worked-out number. Most rows store the number itself, while the kept fields use only its sign
 * and take an id from the run.
 */
#include "moves/move_fields.h"

#include <iterator>

#include "combat/player_base.h"
#include "moves/move_loader.h"

namespace moves {
namespace {

using platform::Instance;

// With an old value of 3 and a value of 2, `+=` gives 5 and `=` gives 2.
double apply(double old, double value, bool add) { return add ? old + value : value; }
// The cast is unchecked. It holds because the loader refuses a fighter_only field unless the
// subject is self or enemy, so a row that uses it must be marked fighter_only.
combat::PlayerBase& fighterOf(Instance& i) { return static_cast<combat::PlayerBase&>(i); }
// A kept field takes the moment's last instance (or sound, for sfx) or noone.
int kept(MoveRun& run, double value, bool sound) {
  // The loader stores 1 for `last` and -1 for `noone`, so only the sign matters here.
  if (value < 0) return platform::noone;
  return sound ? run.last_sound : run.last;
}

const FieldSpec kFields[] = {
    {"x", ArgType::Number, false, [](Instance& i, MoveRun&, double v, bool a) { i.x = apply(i.x, v, a); }},
    {"y", ArgType::Number, false, [](Instance& i, MoveRun&, double v, bool a) { i.y = apply(i.y, v, a); }},
    {"hspeed", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.setHspeed(apply(i.hspeed(), v, a)); }},
    {"vspeed", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.setVspeed(apply(i.vspeed(), v, a)); }},
    {"speed", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.setSpeed(apply(i.speed(), v, a)); }},
    {"direction", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.setDirection(apply(i.direction(), v, a)); }},
    {"gravity", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.gravity = apply(i.gravity, v, a); }},
    {"friction", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.friction = apply(i.friction, v, a); }},
    {"sprite_index", ArgType::Sprite, false,
     [](Instance& i, MoveRun&, double v, bool) { i.sprite_index = static_cast<int>(v); }},
    {"image_index", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.image_index = apply(i.image_index, v, a); }},
    {"image_speed", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.image_speed = apply(i.image_speed, v, a); }},
    {"image_xscale", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.image_xscale = apply(i.image_xscale, v, a); }},
    {"image_yscale", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.image_yscale = apply(i.image_yscale, v, a); }},
    {"image_angle", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.image_angle = apply(i.image_angle, v, a); }},
    {"image_alpha", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.image_alpha = apply(i.image_alpha, v, a); }},
    {"depth", ArgType::Number, false,
     [](Instance& i, MoveRun&, double v, bool a) { i.depth = static_cast<int>(apply(i.depth, v, a)); }},
    {"visible", ArgType::Bool, false, [](Instance& i, MoveRun&, double v, bool) { i.visible = v != 0; }},
    {"vulnerable", ArgType::Bool, true,
     [](Instance& i, MoveRun&, double v, bool) { fighterOf(i).vulnerable = v != 0; }},
    {"sfx", ArgType::Word, true,
     [](Instance& i, MoveRun& r, double v, bool) { fighterOf(i).sfx = kept(r, v, true); }},
    {"support_object", ArgType::Word, true,
     [](Instance& i, MoveRun& r, double v, bool) { fighterOf(i).support_object = kept(r, v, false); }},
    {"support_background_object", ArgType::Word, true,
     [](Instance& i, MoveRun& r, double v, bool) { fighterOf(i).support_background_object = kept(r, v, false); }},
    {"poder", ArgType::Word, true,
     [](Instance& i, MoveRun& r, double v, bool) { fighterOf(i).poder = kept(r, v, false); }},
};

}  // namespace

// Matches the whole name exactly and returns null for an unknown one. The pointer leads into a
// static table, so a Statement may keep it.
const FieldSpec* findField(std::string_view name) {
  for (const FieldSpec& f : kFields)
    if (name == f.name) return &f;
  return nullptr;
}

std::vector<std::string> fieldNames() {
  std::vector<std::string> names;
  for (const FieldSpec& f : kFields) names.push_back(f.name);
  return names;
}

}  // namespace moves
