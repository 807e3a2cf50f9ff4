// Ops of the fighter and the move primitives: frames, state, placement, scripted hits, the
// timeline dash and the other waits.
#include <cmath>

#include "combat/buffs.h"
#include "combat/damage.h"
#include "combat/move_primitives.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "combat/stats_manager.h"
#include "moves/move_ops.h"
#include "platform/engine.h"
#include "platform/mathutil.h"

namespace moves {
namespace {

using A = ArgType;
using combat::PlayerBase;
// Shared by all the specs below, so their handlers reach the fighter a statement names through
// c.fighter(), which need not be the caster that c.self() gives in the scene ops.
constexpr Subject F = Subject::Fighter;

// Puts `who` at the anchor plus the offset, in room pixels.
void place(OpCall& c) {
  // The anchor is resolved into locals before either coordinate is written, so an anchor tied to
  // the fighter being moved still gives its old position. An anchor at (100, 200) with offsets 10
  // and -5 puts it at (110, 195).
  PlayerBase& f = c.fighter();
  double x = 0, y = 0;
  c.anchor(0, x, y);
  f.x = x + c.num(1);
  f.y = y + c.num(2);
}

}  // namespace

// Appends the fighter ops to the table the caller passes, leaving what is already there. A spec
// pairs a name, a subject and an argument list with a handler, and the handler reads its arguments
// by position: c.num(1) is the second entry of the list. Reordering or inserting an argument
// therefore means renumbering the reads in its handler. The handlers capture nothing, so any
// effect that lasts lives in the fighter or the objects it reaches, and they make no range checks
// of their own on the numbers they pass on.
void addFighterOps(std::vector<OpSpec>& t) {
  // Frames and sprite.
  t.push_back({"sprite", F, {{"sprite", A::Sprite, nullptr}}, [](OpCall& c) { c.fighter().sprite_index = c.sprite(0); }});
  // Goes through combat::setImageIndex, while nextFrame below adds to the field directly.
  t.push_back({"setImageIndex", F, {{"frame", A::Number, nullptr}},
               [](OpCall& c) { combat::setImageIndex(c.fighter(), c.num(0)); }});
  // One of the fighter's own sprites, by kind, with or without its field's "sprite_" prefix:
  // hurt, hiper_damaged, carga, idle, dash, salto.
  t.push_back({"ownSprite", F, {{"kind", A::Word, nullptr}}, [](OpCall& c) {
                 // An if-chain by name rather than a lookup: a new kind needs its own branch here.
                 PlayerBase& f = c.fighter();
                 std::string k = c.word(0);
                 // rfind with position 0 matches only at the very start, and the prefix is 7
                 // characters long, so "sprite_dash" becomes "dash" while "dash" passes unchanged.
                 if (k.rfind("sprite_", 0) == 0) k = k.substr(7);
                 // A word that matches no branch gives -1, the same as having no sprite.
                 const int s = k == "hurt"            ? f.sprite_hurt
                               : k == "hiper_damaged" ? f.sprite_hiper_damaged
                               : k == "carga"         ? f.sprite_carga
                               : k == "idle"          ? f.sprite_idle
                               : k == "dash"          ? f.sprite_dash
                               : k == "salto"         ? f.sprite_salto
                                                      : -1;
                 // A negative index covers both an unknown kind and a field holding no sprite; the
                 // fighter then keeps the sprite it is showing.
                 if (s >= 0) f.sprite_index = s;
               }});
  // A relative step with no wrap or upper check here: frame 3 becomes 4 whatever the length of the
  // sprite.
  t.push_back({"nextFrame", F, {}, [](OpCall& c) { c.fighter().image_index += 1; }});
  t.push_back({"repeatAnimations", F, {{"frames", A::Frames, nullptr}, {"steps", A::Int, "2", 1}},
               [](OpCall& c) { c.fighter().repeatAnimations(c.frames(0), c.integer(1)); }});
  t.push_back({"stopRepeatAnimations", F, {}, [](OpCall& c) { c.fighter().stopRepeatAnimations(); }});
  // The sprite here only feeds the speed calculation, which is not given the fighter at all. Only
  // image_speed changes, so showing that sprite takes a sprite statement as well.
  t.push_back({"timeForanimationWithAlarm", F, {{"sprite", A::Sprite, nullptr}, {"steps", A::Int, nullptr, 1}},
               [](OpCall& c) { c.fighter().image_speed = combat::timeForanimationWithAlarm(c.sprite(0), c.integer(1)); }});
  t.push_back({"playOver", F, {{"sprite", A::Sprite, nullptr}, {"steps", A::Int, "8", 1}},
               [](OpCall& c) { combat::playOver(c.fighter(), c.sprite(0), c.integer(1)); }});

  // State.
  t.push_back({"toNormalstate", F, {}, [](OpCall& c) { c.fighter().toNormalstate(); }});
  t.push_back({"changeStateToNormalRetarded", F, {{"steps", A::Int, nullptr, 1}},
               [](OpCall& c) { c.fighter().changeStateToNormalRetarded(c.integer(0)); }});
  // The state argument is read with c.integer, so by this point a state has become its number.
  t.push_back({"changeState", F, {{"state", A::State, nullptr}},
               [](OpCall& c) { c.fighter().changeState(c.integer(0)); }});
  t.push_back({"pause", F, {}, [](OpCall& c) { c.fighter().pause(); }});
  t.push_back({"despause", F, {}, [](OpCall& c) { c.fighter().despause(); }});
  t.push_back({"stopAllPhysics", F, {}, [](OpCall& c) { c.fighter().stopAllPhysics(); }});
  t.push_back({"activarUltraRage", F, {}, [](OpCall& c) { c.fighter().activarUltraRage(); }});
  t.push_back({"activarVuelo", F, {}, [](OpCall& c) { c.fighter().activarVuelo(); }});
  t.push_back({"executeTimeline", F, {{"number", A::Int, nullptr, 0, 456}},
               [](OpCall& c) { c.fighter().executeTimeline(c.integer(0)); }});

  // Facing, aiming and motion.
  t.push_back({"faceToEnemy", F, {}, [](OpCall& c) { c.fighter().faceToEnemy(); }});
  t.push_back({"angleToEnemy", F, {}, [](OpCall& c) { c.fighter().angleToEnemy(); }});
  // Turns the fighter without moving it. The angle is worked out from the situation at the moment
  // of the call, so a statement that moves the fighter belongs before this one.
  t.push_back({"directionForImageAngle", F, {},
               [](OpCall& c) { c.fighter().image_angle = c.fighter().directionForImageAngle(); }});
  // Direction comes first and speed second here, as in generateImpact; heridaLeve, heridaGrave and
  // setDefeatAirInSpecial take speed first.
  t.push_back({"motionSet", F, {{"direction", A::Number, nullptr}, {"speed", A::Number, nullptr}},
               [](OpCall& c) { c.fighter().motionSet(c.num(0), c.num(1)); }});

  // Placement: anchors plus offsets, and the named geometry.
  t.push_back({"place", F, {{"at", A::Anchor, nullptr}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}}, place});
  // The anchor yields both coordinates but only x is used, so the fighter keeps its height, for
  // example when lined up with an opponent in the air.
  t.push_back({"placeX", F, {{"at", A::Anchor, nullptr}, {"dx", A::Number, "0"}}, [](OpCall& c) {
                 double x = 0, y = 0;
                 c.anchor(0, x, y);
                 c.fighter().x = x + c.num(1);
               }});
  t.push_back({"posicionateForSpecial", F, {{"target", A::Who, "enemy"}, {"distance", A::Number, "0"}},
               [](OpCall& c) {
                 // Nothing happens when the named fighter is absent or is the subject itself,
                 // since a position relative to itself has no meaning.
                 if (PlayerBase* target = c.who(0); target && target != &c.fighter())
                   combat::posicionateForSpecial(c.fighter(), *target, c.num(1));
               }});
  t.push_back({"separateFromEnemy", F, {{"distance", A::Number, "0"}},
               [](OpCall& c) { c.fighter().separateFromEnemy(c.num(0)); }});
  t.push_back({"teleportToRelativeDirectionEnemy", F, {{"angle", A::Number, nullptr}, {"distance", A::Number, "100"}},
               [](OpCall& c) { c.fighter().teleportToRelativeDirectionEnemy(c.num(0), c.num(1)); }});
  t.push_back({"teleportALadoOpuesto", F, {}, [](OpCall& c) { c.fighter().teleportALadoOpuesto(); }});
  // A random point at that distance from the enemy (a whole-degree angle), turned toward it.
  t.push_back({"placeAroundEnemy", F, {{"distance", A::Number, nullptr}}, [](OpCall& c) {
                 // This is the enemy as the call sees it, not the subject's own opponent, which
                 // placeAlongEnemyAngle asks for instead.
                 PlayerBase* e = c.enemy();
                 // Leaves before the random draw, so a missing enemy moves nothing and uses up no
                 // random number.
                 if (!e) return;
                 const double angle = platform::engine().random().integer(0, 359);
                 PlayerBase& f = c.fighter();
                 // Both coordinates use the one angle drawn above, which keeps the point exactly
                 // on the circle. With angle 0 and distance 100 the fighter lands at the enemy's
                 // height, 100 px to the side of larger x.
                 f.x = e->x + platform::lengthdir_x(c.num(0), angle);
                 f.y = e->y + platform::lengthdir_y(c.num(0), angle);
                 // Must follow the two position writes, because the angle has to be measured from
                 // the new place.
                 f.image_angle = f.directionForImageAngle();
               }});
  // Behind the enemy: at its height, facing the way it faces, `distance` px at its back.
  t.push_back({"placeBehindEnemy", F, {{"distance", A::Number, nullptr}}, [](OpCall& c) {
                 PlayerBase* e = c.enemy();
                 if (!e) return;
                 PlayerBase& f = c.fighter();
                 // Reduced to a plain sign so that the enemy's scale does not stretch the
                 // distance; a scale of zero counts as facing right.
                 const double facing = e->image_xscale < 0 ? -1 : 1;
                 f.y = e->y;
                 // Subtracting along the facing lands at the back: for an enemy at x 400 facing
                 // left and a distance of 50, 400 - 50 * -1 gives 450.
                 f.x = e->x - c.num(0) * facing;
                 // Only the sign is taken from the enemy. A fighter scaled to -1.5 behind an enemy
                 // facing right becomes 1.5 and keeps its size.
                 f.image_xscale = std::abs(f.image_xscale) * facing;
               }});
  // The subject put at a distance from its opponent along that opponent's angle, turned half a
  // turn when the opponent faces left: a held fighter swung round with its attacker.
  t.push_back({"placeAlongEnemyAngle", F, {{"distance", A::Number, nullptr}}, [](OpCall& c) {
                 // Asks the subject for its opponent, so when the subject is the held fighter this
                 // gives the one holding it.
                 PlayerBase* e = c.fighter().enemy();
                 if (!e) return;
                 // For an opponent at scale -1 with an angle of 30, the result is 210, which
                 // points to the other side.
                 const double angle = e->image_angle + (e->image_xscale == 1 ? 0 : 180);
                 c.fighter().x = e->x + platform::lengthdir_x(c.num(0), angle);
                 c.fighter().y = e->y + platform::lengthdir_y(c.num(0), angle);
               }});
  t.push_back({"movePlayerToGround", F, {}, [](OpCall& c) { combat::movePlayerToGround(c.fighter()); }});
  t.push_back({"moveToFloor", F, {}, [](OpCall& c) { combat::moveToFloor(c.fighter()); }});

  // Hurts and hit points.
  t.push_back({"hurtInCinematic", F,
               {{"damage", A::Number, "5"},
                {"direction", A::Number, "0"},
                {"speed", A::Number, "0"},
                {"type", A::Int, "2", 1, 8},
                {"time", A::Int, "-1", -1}},
               [](OpCall& c) { combat::hurtInCinematic(c.fighter(), c.num(0), c.num(1), c.num(2), c.integer(3), c.integer(4)); }});
  t.push_back({"heridaLeve", F,
               {{"speed", A::Number, "0"}, {"direction", A::Number, "0"}, {"stun", A::Int, "10", -1},
                {"enter_hurt", A::Bool, "true"}},
               [](OpCall& c) { c.fighter().heridaLeve(c.num(0), c.num(1), c.integer(2), c.flag(3)); }});
  // Unlike heridaLeve it has no defaults for speed and direction, and no flag about entering the
  // hurt state.
  t.push_back({"heridaGrave", F,
               {{"speed", A::Number, nullptr}, {"direction", A::Number, nullptr}, {"stun", A::Int, "40", 0}},
               [](OpCall& c) { c.fighter().heridaGrave(c.num(0), c.num(1), c.integer(2)); }});
  t.push_back({"quitarHp", F, {{"amount", A::Number, nullptr}},
               [](OpCall& c) { combat::quitarHp(c.fighter(), c.num(0)); }});
  t.push_back({"stealHP", F, {{"amount", A::Number, nullptr}}, [](OpCall& c) {
                 // The subject gains and its own opponent loses; without an opponent the statement
                 // does nothing.
                 if (PlayerBase* e = c.fighter().enemy()) combat::stealHP(c.fighter(), *e, c.num(0));
               }});
  t.push_back({"generateImpact", F, {{"direction", A::Number, nullptr}, {"speed", A::Number, nullptr}},
               [](OpCall& c) { combat::generateImpact(c.fighter(), c.num(0), c.num(1)); }});
  t.push_back({"createConditionPunch", F, {{"condition", A::Int, "0", 0, 2}, {"direction", A::Number, "0"}},
               [](OpCall& c) { combat::createConditionPunch(c.fighter(), c.integer(0), c.fighter().enemy(), c.num(1)); }});
  t.push_back({"fakeHurt", F, {{"a", A::Number, "0"}, {"b", A::Number, "0"}, {"c", A::Number, "0"}},
               [](OpCall&) {}});
  t.push_back({"pausePlayerInCinematic", F, {}, [](OpCall& c) { combat::pausePlayerInCinematic(c.fighter()); }});
  // Offsets along the fighter's facing: set back (a negative distance) or walking forward.
  t.push_back({"shiftAlongFacing", F, {{"distance", A::Number, nullptr}}, [](OpCall& c) {
                 // Only the sign of the scale counts: with distance 20, a fighter facing left
                 // moves from x 300 to 280, and with -20 to 320.
                 PlayerBase& f = c.fighter();
                 f.x += (f.image_xscale < 0 ? -1 : 1) * c.num(0);
               }});
  t.push_back({"walkAlongFacing", F, {{"speed", A::Number, nullptr}}, [](OpCall& c) {
                 // Sets a horizontal speed where shiftAlongFacing makes a single jump in x. A
                 // speed of 4 becomes -4 for a fighter facing left, and no vertical speed is
                 // passed.
                 PlayerBase& f = c.fighter();
                 f.setHspeed((f.image_xscale < 0 ? -1 : 1) * c.num(0));
               }});
  t.push_back({"setDefeatAirInSpecial", F, {{"speed", A::Number, "0"}, {"direction", A::Number, "0"}},
               [](OpCall& c) { combat::setDefeatAirInSpecial(c.fighter(), c.num(0), c.num(1)); }});

  // The waits.
  t.push_back({"changeToDashTml", F,
               {{"sprite", A::Sprite, nullptr}, {"image_speed", A::Number, "0"}, {"life", A::Int, "25", 1},
                {"speed", A::Number, "15"}},
               [](OpCall& c) { combat::changeToDashTml(c.fighter(), c.sprite(0), c.num(1), c.integer(2), c.num(3)); }});
  t.push_back({"aumentarHitCounter", F, {{"damage", A::Number, "0"}},
               [](OpCall& c) { combat::aumentarHitCounter(c.fighter(), c.num(0)); }});
  // The dash with the fighter's stored settings (the last combat::changeToDashTml's, else 25 and 15).
  t.push_back({"bareDash", F, {}, [](OpCall& c) { c.fighter().changeState(combat::FighterState::TRIGGER_DASH_TML); }});
  t.push_back({"changeToKiWithTml", F, {}, [](OpCall& c) { combat::changeToKiWithTml(c.fighter()); }});
  // The direction defaults to the word "aim" although its type is a number, so c.num(5) has to
  // turn that word into a value.
  t.push_back({"activateDashImpact", F,
               {{"damage", A::Number, nullptr}, {"speed", A::Number, nullptr}, {"life", A::Int, "15", 1},
                {"rotate", A::Bool, "false"}, {"rotation", A::Number, "0"}, {"direction", A::Number, "aim"}},
               [](OpCall& c) {
                 c.fighter().activateDashImpact(c.num(0), c.num(1), c.integer(2), c.flag(3), c.num(4), c.num(5));
               }});
  t.push_back({"activateSpecialCounterPhysic", F, {{"wait", A::Int, "20", 1}},
               [](OpCall& c) { c.fighter().activateSpecialCounterPhysic(c.integer(0)); }});

  // Buffs: a stat by name (ATK, DEF, KI ...) or code, an amount, a time in frames (-1 for good).
  t.push_back({"crearBufferPower", F, {{"stat", A::BuffStat, "ATK"}, {"number", A::Number, "0"}, {"time", A::Int, "-1", -1}},
               [](OpCall& c) {
                 // The fighter holds only the id of its stats manager, so the object is looked up
                 // in its world on each call; if it is not found the buff is dropped.
                 auto* stats = c.fighter().world().get<combat::StatsManager>(c.fighter().stats_manager);
                 // Works in two steps: crearBufferPower builds the buff from the stat code, amount
                 // and time, and addPowerBuff then hands it to the manager. The stat may be
                 // written as a name, but it arrives here as an integer.
                 if (stats) stats->addPowerBuff(combat::crearBufferPower(c.integer(0), c.num(1), c.integer(2)));
               }});
}

}  // namespace moves
