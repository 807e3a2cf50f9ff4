// Ops of the energies a move fires: big ki balls and their setters, beams, triggers, expanding
// areas, zones, cones and volleys.
#include <cstdlib>
#include <optional>
#include <string>

#include "combat/fighter_state.h"
#include "combat/ki_big.h"
#include "combat/player_base.h"
#include "combat/repeat_energy.h"
#include "combat/special_energy.h"
#include "combat/special_energy_cinematic.h"
#include "combat/triangle_ki.h"
#include "combat/trigger_attacks.h"
#include "combat/zones.h"
#include "moves/move_ops.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/world.h"

namespace moves {
namespace {

using A = ArgType;
namespace S = combat::FighterState;
constexpr Subject F = Subject::Fighter, I = Subject::Instance;
// Records a spawner's result as `last`, which the setters after it act on. A null result changes
// nothing, so `last` still names whatever an earlier statement made.
void made(OpCall& c, platform::Instance* inst) {
  if (inst) c.made(inst->id());
}
// A setter of a big ki ball; anything else under the prefix is left alone.
template <class F>
void onBall(OpCall& c, F&& f) {
  // The type test must come before the cast, since `last.` can name an instance of another kind,
  // such as a beam or an area.
  if (c.instance().is<combat::KiBig>()) f(static_cast<combat::KiBig&>(c.instance()));
}

// Like the other bindings, this reads its arguments by position: index 0 is the first parameter of
// the op's entry in addEnergyOps, and so on. Reordering an entry's parameters means renumbering
// its binding too.
void bigKi(OpCall& c) {
  made(c, combat::dispararKiSpecial(c.fighter(), c.sprite(0), c.num(1), c.flag(2), c.integer(3), c.flag(4), c.num(5)));
}
void kiGrande(OpCall& c) {
  made(c, combat::crearKiGrande(c.fighter(), c.sprite(0), c.num(1), c.num(2), c.flag(3), c.num(4), c.num(5)));
}
// The offsets are added to the anchor as they stand and do not turn with the fighter. Data that
// wants a mirrored point writes the facing into the offset: `30*facing` gives 30 facing right and
// -30 facing left.
void staticKi(OpCall& c) {
  double x = 0, y = 0;
  c.anchor(1, x, y);
  made(c, combat::createStaticKi(c.fighter(), c.sprite(0), x + c.num(2), y + c.num(3), c.num(4), c.num(5), c.flag(6)));
}
void inactiveKi(OpCall& c) {
  double x = 0, y = 0;
  c.anchor(1, x, y);
  made(c, combat::createInactiveBigKi(c.fighter(), c.sprite(0), x + c.num(2), y + c.num(3), c.num(4), c.num(5),
                                      c.integer(6)));
}
// The same test and cast as onBall for a type the caller names. T must be given explicitly, while
// the callback's type is deduced, which lets the callers below pass a lambda taking `auto&`.
template <class T, class F>
void onKind(OpCall& c, F&& f) {
  if (c.instance().is<T>()) f(static_cast<T&>(c.instance()));
}
// Reads three arguments in a row: the anchor at the given index, then dx and dy in the next two.
// An op that uses this must keep those parameters side by side and in that order in its table
// entry.
void point(OpCall& c, size_t anchor, double& x, double& y) {
  c.anchor(anchor, x, y);
  x += c.num(anchor + 1);
  y += c.num(anchor + 2);
}
void beam(OpCall& c) { made(c, combat::dispararEnergiaEspecial(c.fighter(), c.sprite(0), c.num(1), c.integer(2))); }
// The data gives direction before type, but the call takes type first, so indexes 3 and 2 are
// swapped on purpose. The `true` goes with the explicit direction; the plain beam above passes
// neither.
void beamDirection(OpCall& c) {
  made(c, combat::dispararEnergiaEspecial(c.fighter(), c.sprite(0), c.num(1), c.integer(3), true, c.num(2)));
}
void beamRotable(OpCall& c) {
  made(c, combat::dispararEnergiaEspecialRotable(c.fighter(), c.sprite(0), c.num(1), c.num(2), c.integer(3)));
}
// Does not touch `last`, unlike the version fired from a point. A `last.` setter written after
// this op acts on what an earlier statement made.
void fakeBeam(OpCall& c) {
  combat::dispararFakeEnergy(c.fighter(), c.sprite(0), c.num(1), c.num(2), c.integer(3), c.integer(4));
}
// The anchor and its offsets fill indexes 1 to 3, so angle, life and type start at 4. The empty
// braces leave one argument at its empty value to reach the one after it, the x scale at index 7.
void fakeBeamFromPoint(OpCall& c) {
  double x = 0, y = 0;
  point(c, 1, x, y);
  made(c, combat::dispararFakeEnergyFromPoint(c.fighter(), c.sprite(0), x, y, c.num(4), c.integer(5), c.integer(6), {},
                                              c.num(7)));
}
// The point comes last in the data, at indexes 6 to 8, though the call wants it right after the
// fighter. Index 5 is the image speed, which is handed over here rather than set afterwards as in
// the two area ops below.
void expandableArea(OpCall& c) {
  double x = 0, y = 0;
  point(c, 6, x, y);
  made(c, combat::createExpandableKiArea(c.fighter(), x, y, c.sprite(0), c.num(1), c.num(2), c.num(3), c.num(4),
                                         c.num(5)));
}
void unlistedArea(OpCall& c) {
  auto* area = combat::createUnlistedExpandableKi(c.fighter(), c.sprite(0), c.num(1), c.num(2), c.num(3), c.num(4));
  // The creating call takes no image speed, so it is set on the finished area, and only if there
  // is one.
  if (area) area->setImageSpeed(c.num(5));
  made(c, area);
}
// The preset area: its sprite and figures are fixed, whatever a caller would pass.
void presetArea(OpCall& c) {
  // Only the image speed comes from the data. The sprite is named in code, so the loader's check
  // of sprite arguments does not cover it.
  auto* area = combat::createExpandableKi(c.fighter(), platform::spriteIndex("spr_kiExp_pink"), 10, 0.1, 1, 3);
  if (area) area->setImageSpeed(c.num(0));
  made(c, area);
}
// The radius sits at index 3, right after the point's three arguments. Nothing is recorded as
// `last`.
void explosionInZone(OpCall& c) {
  double x = 0, y = 0;
  point(c, 0, x, y);
  combat::generateExplosionInZone(c.fighter(), x, y, c.num(3));
}
// The band's time is stored and never read.
void squareZone(OpCall& c) {
  // Only x is used; the y that the anchor gives is dropped. `room_center`, `room_middle` and
  // `room_floor` therefore place the same band, all at half the room's width.
  double x = 0, y = 0;
  c.anchor(3, x, y);
  combat::createKiSquareZone(c.fighter(), x + c.num(4), 20, c.num(0), c.num(1), static_cast<uint32_t>(c.integer(2)),
                             c.sprite(5));
}
// The call's order differs widely from the data's: the angle at index 8 goes in right after the
// point, and the rate at 4 goes ahead of the particle sprite at 3. Check each index against the
// table entry when adding a parameter. The literal 0 between end width and life cannot be set from
// data.
void triangle(OpCall& c) {
  double x = 0, y = 0;
  point(c, 5, x, y);
  made(c, combat::createSpecialKiTriangleIncremental(c.fighter(), x, y, c.num(8), c.num(0), c.num(1), 0, c.integer(2),
                                                     c.integer(4), c.sprite(3), static_cast<uint32_t>(c.integer(9)),
                                                     c.num(10), c.integer(11), c.num(12), c.num(13), c.num(14)));
}

// Works in two steps: the manager is created at the fighter's position and depth, then
// initWithData gives it its owner and figures. The sound is passed on by name, not as a resolved
// index as in the other ops here. The manager becomes `last`, not the shots it fires.
void repeatEnergy(OpCall& c) {
  combat::PlayerBase& f = c.fighter();
  auto* manager = f.world().createDepth<combat::RepeatEnergyManager>(f.x, f.y, f.depth);
  manager->initWithData(f, c.sprite(0), c.integer(1), c.integer(2), c.num(3), c.word(4));
  c.made(manager->id());
}

// The sound and the angle were read at load: a sound or none, a number or self.
void energyCinematic(OpCall& c) {
  // The word `none` has to be caught here, because c.sound would look it up as the name of a
  // sound.
  const int sound_index = c.word(4) == "none" ? platform::noone : c.sound(4);
  // Left empty for `self`, so that the caster's own angle stays distinct from a written 0. Reading
  // the word with c.num would give its stored number instead.
  std::optional<double> angle;
  if (c.word(5) != "self") angle = c.num(5);
  made(c, combat::generateEnergyCinematic(c.fighter(), c.sprite(0), c.num(1), c.integer(2), c.integer(3), sound_index,
                                          angle));
}

}  // namespace

// Appends this group's entries to the table. Each one holds the op's name, its subject, its
// parameters and its binding. A default is text in the form data uses, so it may be a symbol such
// as `aim`; nullptr makes the parameter required. Trailing numbers bound a whole number with both
// ends allowed: `0, 11` accepts 0 and 11 and refuses 12 at load, so the bindings do no range
// checks.
void addEnergyOps(std::vector<OpSpec>& t) {
  // Big ki balls; the ball is `last` for the setters that follow.
  t.push_back({"dispararKiSpecial", F,
               {{"sprite", A::Sprite, nullptr}, {"speed", A::Number, "15"}, {"return", A::Bool, "true"},
                {"impact", A::Int, "2", 0, 11}, {"state_change", A::Bool, "true"}, {"offset", A::Number, "16"}},
               bigKi});
  t.push_back({"crearKiGrande", F,
               {{"sprite", A::Sprite, nullptr}, {"start_scale", A::Number, "1"}, {"max_scale", A::Number, "1"},
                {"launch", A::Bool, "true"}, {"dx", A::Number, "16"}, {"dy", A::Number, "0"}},
               kiGrande});
  t.push_back({"createStaticKi", F,
               {{"sprite", A::Sprite, nullptr}, {"at", A::Anchor, "self"}, {"dx", A::Number, "0"},
                {"dy", A::Number, "0"}, {"image_speed", A::Number, "0.3"}, {"scale", A::Number, "1"},
                {"return", A::Bool, "true"}},
               staticKi});
  t.push_back({"createInactiveBigKi", F,
               {{"sprite", A::Sprite, nullptr}, {"at", A::Anchor, "self"}, {"dx", A::Number, "0"},
                {"dy", A::Number, "0"}, {"image_speed", A::Number, "0.1"}, {"scale", A::Number, "1"},
                {"impact", A::Int, "7", 0, 11}},
               inactiveKi});
  t.push_back({"redirectAllKiToEnemy", F, {{"speed", A::Number, nullptr}},
               [](OpCall& c) { c.fighter().redirectAllKiToEnemy(c.num(0)); }});
  // Passes two fighters: the op's subject, and the one playing the move. They differ when the data
  // writes `enemy.` in front, as the subject is then the opponent while c.self() is unchanged.
  t.push_back({"redirectKiBigToEnemy", F, {{"enter_state", A::Bool, "true"}},
               [](OpCall& c) { c.fighter().redirectKiBigToEnemy(c.self(), c.flag(0)); }});
  // Both whole numbers start at 1, so a count or an interval of zero is refused at load and does
  // not reach the manager.
  t.push_back({"initWithData", F,
               {{"sprite", A::Sprite, nullptr}, {"max", A::Int, "5", 1}, {"every", A::Int, "15", 1},
                {"damage", A::Number, "25"}, {"sound", A::Sound, "snd_kiShot"}},
               repeatEnergy});

  // Setters of what a spawner made (last.) or a fighter keeps (support_object., poder.).
  // A ball, a beam and a cone each take a damage of their own.
  t.push_back({"setDamage", I, {{"damage", A::Number, "50"}}, [](OpCall& c) {
                 // Three separate tests rather than an else chain. An instance that matches none
                 // of them is left as it is, with no error.
                 onBall(c, [&](combat::KiBig& b) { b.setDamage(c.num(0)); });
                 onKind<combat::obj_special_energy>(c, [&](auto& b) { b.setDamage(c.num(0)); });
                 onKind<combat::SpecialKiTriangleIncremental>(c, [&](auto& k) { k.setDamage(c.num(0)); });
               }});
  t.push_back({"setHomingKi", I, {{"rate", A::Number, "1"}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.setHomingKi(c.num(0)); }); }});
  t.push_back({"setColor", I, {{"colour", A::Int, nullptr, 0, kColourMax}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.setColor(static_cast<uint32_t>(c.integer(0))); }); }});
  t.push_back({"setScale", I, {{"scale", A::Number, nullptr}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.setScale(c.num(0)); }); }});
  t.push_back({"setDirection", I, {{"angle", A::Number, nullptr}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.setDirection(c.num(0)); }); }});
  // Toward the owner's opponent plus a random whole-degree spread either way.
  t.push_back({"angleToEnemyWithSpread", I, {{"spread", A::Number, "20"}}, [](OpCall& c) {
                 // The fraction is cut off first: a spread of 20.9 counts as 20, and with the
                 // opponent at angle 0 the ball heads somewhere from -20 to 20.
                 const int spread = static_cast<int>(c.num(0));
                 // The draw happens before the ball test, so it uses up a random number even when
                 // the instance is not a ball. Moving it inside the callback would shift the
                 // random results that follow.
                 const double angle = c.self().directionForHit() + platform::engine().random().integer(-spread, spread);
                 onBall(c, [&](combat::KiBig& b) { b.setDirection(angle); });
               }});
  // Toward the owner's opponent turned by an offset (mirrored: times the owner's facing sign).
  t.push_back({"setDirectionToEnemy", I, {{"offset", A::Number, "0"}, {"mirrored", A::Bool, "false"}},
               [](OpCall& c) {
                 // Mirroring keeps an offset on the same side of the horizontal for both facings.
                 // With offset 30, aiming right gives 0 + 30 = 30; facing and aiming left gives
                 // 180 - 30 = 150, its mirror image. Unmirrored, the left case would be 210.
                 const double sign = c.flag(1) && c.self().image_xscale < 0 ? -1 : 1;
                 const double angle = c.self().directionForHit() + sign * c.num(0);
                 onBall(c, [&](combat::KiBig& b) { b.setDirection(angle); });
               }});
  // A random whole-degree direction, 0 to 360 inclusive: any way, away from the enemy too.
  t.push_back({"setRandomDirection", I, {}, [](OpCall& c) {
                 // 0 and 360 are the same heading, so that one direction has two of the 361
                 // results. As with the spread above, the number is drawn whether or not the
                 // instance is a ball.
                 const double angle = platform::engine().random().integer(0, 360);
                 onBall(c, [&](combat::KiBig& b) { b.setDirection(angle); });
               }});
  t.push_back({"setStaticKi", I, {{"life", A::Int, "50", 1}, {"hits", A::Int, "8", 1}, {"every", A::Int, "4", 1}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.setStaticKi(c.integer(0), c.integer(1), c.integer(2)); }); }});
  t.push_back({"setProyectileType", I,
               {{"speed", A::Number, "0"}, {"direction", A::Number, "0"}, {"gravity", A::Number, "0.3"}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.setProyectileType(c.num(0), c.num(1), c.num(2)); }); }});
  t.push_back({"rotate", I, {{"degrees", A::Number, "1"}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.rotate(c.num(0)); }); }});
  t.push_back({"irAEnemigo", I, {{"fighter", A::Who, "self"}, {"speed", A::Number, "15"}, {"enter_state", A::Bool, "true"}},
               [](OpCall& c) {
                 // Null when the data says `enemy` and there is no opponent; the ball then keeps
                 // its course. The test is needed because the call below takes a reference.
                 combat::PlayerBase* f = c.who(0);
                 if (f) onBall(c, [&](combat::KiBig& b) { b.irAEnemigo(*f, c.num(1), c.flag(2)); });
               }});
  t.push_back({"moveToEnemy", I, {{"speed", A::Number, nullptr}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.moveToEnemy(c.num(0)); }); }});
  t.push_back({"addCondition", I, {{"condition", A::Int, nullptr, 0, 2}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.addCondition(c.integer(0)); }); }});
  t.push_back({"expandPower", I,
               {{"start", A::Number, nullptr}, {"max", A::Number, nullptr}, {"growth", A::Number, nullptr}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.expandPower(c.num(0), c.num(1), c.num(2)); }); }});
  t.push_back({"addAdvantage", I, {{"amount", A::Number, "1"}},
               [](OpCall& c) { onBall(c, [&](combat::KiBig& b) { b.addAdvantage(c.num(0)); }); }});
  // This setter and the next two act on beams only; a ball or an area under the same prefix is
  // left alone.
  t.push_back({"setSound", I, {{"sound", A::Sound, nullptr}},
               [](OpCall& c) { onKind<combat::obj_special_energy>(c, [&](auto& b) { b.setSound(c.sound(0)); }); }});
  t.push_back({"setLifeTime", I, {{"life", A::Int, nullptr, 1}},
               [](OpCall& c) { onKind<combat::obj_special_energy>(c, [&](auto& b) { b.setLifeTime(c.integer(0)); }); }});
  t.push_back({"setBloomEffect", I, {},
               [](OpCall& c) { onKind<combat::obj_special_energy>(c, [](auto& b) { b.setBloomEffect(); }); }});
  // Acts on expanding areas only. It is a way to change the image speed after the area's own op
  // has set it.
  t.push_back({"setImageSpeed", I, {{"speed", A::Number, nullptr}},
               [](OpCall& c) { onKind<combat::KiExpandableArea>(c, [&](auto& a) { a.setImageSpeed(c.num(0)); }); }});

  // Beams.
  t.push_back({"dispararEnergiaEspecial", F,
               {{"sprite", A::Sprite, nullptr}, {"offset", A::Number, "0"}, {"type", A::Int, "1", 0, 2}},
               beam});
  // The default `aim` is resolved when the statement runs, so an unwritten direction follows the
  // opponent's place at that moment, not at load.
  t.push_back({"dispararEnergiaEspecialDirection", F,
               {{"sprite", A::Sprite, nullptr}, {"offset", A::Number, "0"}, {"direction", A::Number, "aim"},
                {"type", A::Int, "1", 0, 2}},
               beamDirection});
  t.push_back({"dispararEnergiaEspecialRotable", F,
               {{"sprite", A::Sprite, nullptr}, {"offset", A::Number, "0"}, {"length", A::Number, "200"},
                {"type", A::Int, "0", 0, 2}},
               beamRotable});
  t.push_back({"dispararFakeEnergy", F,
               {{"sprite", A::Sprite, nullptr}, {"offset", A::Number, "0"}, {"angle", A::Number, "0"},
                {"life", A::Int, "85", 1}, {"type", A::Int, "1", 0, 2}},
               fakeBeam});
  t.push_back({"dispararFakeEnergyFromPoint", F,
               {{"sprite", A::Sprite, nullptr}, {"at", A::Anchor, "self"}, {"dx", A::Number, "0"},
                {"dy", A::Number, "0"}, {"angle", A::Number, "0"}, {"life", A::Int, "85", 1}, {"type", A::Int, "1", 0, 2},
                {"xscale", A::Number, "1"}},
               fakeBeamFromPoint});
  // The sound is a name or none; the angle a number or self (the caster's own).
  t.push_back({"generateEnergyCinematic", F,
               {{"sprite", A::Sprite, nullptr}, {"offset", A::Number, "0"}, {"timeline", A::Timeline, "-4"},
                {"life", A::Int, "85", 1}, {"sound", A::SoundOrNone, "none"}, {"angle", A::NumberOrSelf, "self"}},
               energyCinematic});

  // Triggers: the rest of the move plays only if they connect.
  t.push_back({"generateTriggerKi", F, {{"sprite", A::Sprite, nullptr}, {"speed", A::Number, "6"}, {"life", A::Int, "-1", -1}},
               [](OpCall& c) { combat::generateTriggerKi(c.fighter(), c.sprite(0), c.num(1), c.integer(2)); }});
  t.push_back({"generateTriggerPunch", F, {{"type", A::Int, "2", 1, 5}},
               [](OpCall& c) { combat::generateTriggerPunch(c.fighter(), c.integer(0)); }});

  // Expanding areas, zones and the cone.
  t.push_back({"createExpandableKi", F, {{"image_speed", A::Number, "0.3"}}, presetArea});
  // The anchor, dx and dy must stay together as the seventh to ninth parameters, because the
  // binding reads them as a group starting at index 6.
  t.push_back({"createExpandableKiArea", F,
               {{"sprite", A::Sprite, nullptr}, {"damage", A::Number, nullptr}, {"growth", A::Number, nullptr},
                {"start", A::Number, nullptr}, {"max", A::Number, nullptr}, {"image_speed", A::Number, "0.3"},
                {"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}},
               expandableArea});
  // An area made directly: not in the fighter's energy list.
  t.push_back({"initExpandableKi", F,
               {{"sprite", A::Sprite, nullptr}, {"damage", A::Number, nullptr}, {"growth", A::Number, nullptr},
                {"start", A::Number, nullptr}, {"max", A::Number, nullptr}, {"image_speed", A::Number, "0.3"}},
               unlistedArea});
  t.push_back({"generateExplosionInZone", F,
               {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"radius", A::Number, "50"}},
               explosionInZone});
  // Colours are written in decimal here because a default is data text: 16777215 is 0xFFFFFF,
  // white and the largest value allowed.
  t.push_back({"shootKiInZone", F, {{"colour", A::Int, "16777215", 0, kColourMax}}, 
               [](OpCall& c) { combat::shootKiInZone(c.fighter(), static_cast<uint32_t>(c.integer(0))); }});
  // With blue in the high byte, the default 16711680 is 255 * 65536, or 0xFF0000: pure blue, not
  // red. There is no dy parameter, as the binding uses only the anchor's x.
  t.push_back({"createKiSquareZone", F,
               {{"half_width", A::Number, nullptr}, {"damage", A::Number, nullptr}, {"colour", A::Int, "16711680", 0, kColourMax},
                {"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"sprite", A::Sprite, "spr_squareki_blue"}},
               squareZone});
  // The particles' speed is also how fast the cone's hit area travels, and their life how far.
  t.push_back({"createSpecialKiTriangleIncremental", F,
               {{"start_width", A::Number, nullptr}, {"end_width", A::Number, nullptr}, {"life", A::Int, nullptr, 1},
                {"particle", A::Sprite, nullptr}, {"rate", A::Number, "1"}, {"at", A::Anchor, "self"},
                {"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"angle", A::Number, "aim"},
                {"colour", A::Int, "16777215", 0, kColourMax}, {"size", A::Number, "0.4"},
                {"particle_life", A::Int, "15", 1},
                {"speed_min", A::Number, "5"}, {"speed_max", A::Number, "10"}, {"spread", A::Number, "10"}},
               triangle});
  // Takes no anchor: the binding hands over just the fighter and the radius. `last` stays as it
  // was.
  t.push_back({"generateImpulseExplosion", F, {{"radius", A::Number, nullptr}},
               [](OpCall& c) { combat::generateImpulseExplosion(c.fighter(), c.num(0)); }});
}

}  // namespace moves
