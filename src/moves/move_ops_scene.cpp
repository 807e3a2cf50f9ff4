// Ops of the scene around a move: camera, sound, effects, the backdrop, the letterbox, props,
// sequences, frame players and the battle's intro hand-off.
#include "battle/background.h"
#include "battle/battle_control.h"
#include "battle/decoration.h"
#include "combat/background_effect.h"
#include "combat/camera_helpers.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "moves/frame_player_scripts.h"
#include "moves/move_ops.h"
#include "moves/scene_effects.h"
#include "moves/sequence_manager.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/battle_helpers.h"
#include "shell/globals.h"

namespace moves {
namespace {

using A = ArgType;
// The ops marked N use no c.fighter() in their handlers: those that need a fighter take the caster
// from c.self() or one named in an argument. Keep to that when adding an op, or mark it F.
constexpr Subject F = Subject::Fighter, N = Subject::None;

// Reads three arguments in a row: the anchor at the given index, then dx and dy in the two after
// it. An op that uses this must declare them side by side; createTemporalGFX passes 2, so its
// point comes from arguments 2, 3 and 4. An anchor at (100, 200) with dx 10 and dy 25 gives (110,
// 225).
void point(OpCall& c, size_t anchor, double& x, double& y) {
  c.anchor(anchor, x, y);
  x += c.num(anchor + 1);
  y += c.num(anchor + 2);
}

// A statement on the fighter's own drawer; a fighter without one skips it.
template <class Fn>
void onDrawer(OpCall& c, Fn&& fn) {
  // The drawer is looked up afresh for each statement, and fn runs before this returns, so the
  // lambdas passed in can capture the call by reference.
  if (combat::CinematicDrawer* d = combat::cinematicDrawer(c.fighter())) fn(*d);
}

// Where a starter plays: at the fighter `at` names (the caster when its opponent is gone).
combat::PlayerBase& startPoint(OpCall& c) {
  // The index is fixed, so each starter must keep its fighter argument in second place, right
  // after the sequence.
  combat::PlayerBase* at = c.who(1);
  return at ? *at : c.self();
}

// Records the new manager's id as what the statement made, so the script can keep it. A starter
// that returns null records nothing.
void started(OpCall& c, SequenceManager* manager) {
  if (manager) c.made(manager->id());
}

// The adjusters act on the manager this caster's last starter made, while it plays.
template <class F>
void onLiveManager(OpCall& c, F&& f) {
  // The manager is found through the caster's id and not through a kept handle, so the adjusters
  // take no argument for it. With no live manager f is not called, and the statement passes
  // silently.
  if (SequenceManager* manager = liveSequenceManager(c.self().id())) f(*manager);
}

// The intro's end: it moves the battle on only when this fighter's intro is the step's.
void nextStep(OpCall& c) {
  // Without a battle controller in the world there is nothing to tell, so the statement has no
  // effect.
  if (auto* control = platform::engine().world().first<battle::obj_battle_control>()) control->introEnded(c.self());
}

// Applies f to the backdrop objects in the engine's world, however many there are; with none,
// nothing changes. The reference f receives is the live object, so a write to it sticks.
template <class F>
void onBackdrop(F&& f) {
  platform::engine().world().each<battle::obj_background>(f);
}

// The handler of createDecoration. Its indices follow that spec's list: sprite 0, the point 1 to
// 3, depth 4, image speed 5, and the two flags 6 and 7.
void decoration(OpCall& c) {
  double x = 0, y = 0;
  point(c, 1, x, y);
  // Depth is relative to the caster: a caster at depth 10 and the default of 1 give 11. It is
  // worked out once, so a later change of the caster's depth does not carry over.
  auto* d = c.self().world().createDepth<battle::Decoration>(x, y, c.self().depth + c.integer(4));
  // The look is filled in only after the object exists, so nothing that runs during creation can
  // rely on these four fields.
  d->sprite_index = c.sprite(0);
  d->image_speed = c.num(5);
  d->end_animation = c.flag(6);
  d->draw_as_background = c.flag(7);
  // Keeping the id is what lets a later destroy statement reach this prop.
  c.made(d->id());
}

}  // namespace

// Appends the scene ops to the same kind of table as addFighterOps, with handlers that read
// arguments by their position in the list. Ops that create something the script may want later
// pass its id to c.made, and the two play ops store a handle in last_sound. Moving pictures go
// three separate ways: sequences through a manager tied to the caster, cinematics through the
// fighter's own drawer, and special cinematics through free functions that share one player. A
// statement for one of them does not reach the others.
void addSceneOps(std::vector<OpSpec>& t) {
  // Camera. A fixation on a fighter holds until released.
  t.push_back({"fijarCamara", F, {{"zoom", A::Number, "0.5"}, {"instant", A::Bool, "false"}},
               [](OpCall& c) { combat::fijarCamara(c.fighter().id(), -1, c.num(0), c.flag(1)); }});
  // Takes no fighter, because a release is not tied to the one the camera was fixed on.
  t.push_back({"desfijarCamara", N, {}, [](OpCall&) { combat::desfijarCamara(); }});
  t.push_back({"setZoom", N, {{"zoom", A::Number, nullptr}}, [](OpCall& c) { combat::setZoom(c.num(0)); }});
  t.push_back({"temblarCamara", N, {{"frames", A::Int, nullptr, 0}}, [](OpCall& c) { combat::temblarCamara(c.integer(0)); }});
  // Holds the camera on a point, where fijarCamara is given a fighter's id.
  t.push_back({"fijarPosition", N,
               {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"frames", A::Int, "-1", -1},
                {"zoom", A::Number, "1"}, {"instant", A::Bool, "false"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 // The anchor is turned into coordinates once, when the statement runs, so the
                 // camera does not follow an anchor that moves afterwards.
                 point(c, 0, x, y);
                 // The point has used arguments 0 to 2, so the frames, zoom and instant flag start
                 // at 3.
                 combat::fijarPosition(x, y, c.integer(3), c.num(4), c.flag(5));
               }});
  t.push_back({"setSequenceZoom", N, {{"zoom", A::Number, nullptr}}, [](OpCall& c) { combat::setSequenceZoom(c.num(0)); }});
  t.push_back({"setSequenceZoomForced", N, {{"zoom", A::Number, nullptr}},
               [](OpCall& c) { combat::setSequenceZoomForced(c.num(0)); }});

  // Sound. The play handle is `last` for a kept field (sfx = last).
  t.push_back({"sound_play", N, {{"sound", A::Sound, nullptr}, {"priority", A::Int, "1", 0}, {"gain", A::Number, "0.5"}},
               [](OpCall& c) { c.run().last_sound = platform::engine().audio().play(c.sound(0), c.integer(1), false, c.num(2)); }});
  // Writes the same last_sound as sound_play, so the newest play of either kind replaces the
  // handle. A script that wants to stop an earlier sound must keep its handle before playing
  // another.
  t.push_back({"sound_play_voice", N, {{"sound", A::Sound, nullptr}},
               [](OpCall& c) { c.run().last_sound = roster::sound_play_voice(c.sound(0)); }});
  t.push_back({"sound_stop", N, {{"sound", A::SoundRef, nullptr}}, [](OpCall& c) {
                 const int s = c.sound(0);
                 // noone stands for a handle that was never filled, and there is then nothing to
                 // stop.
                 if (s != platform::noone) platform::engine().audio().stop(s);
               }});

  // Effects at a point (an anchor plus an offset) or at a fighter.
  t.push_back({"createGFXImpact", F, {{"kind", A::Int, "1", 1, 9}},
               [](OpCall& c) { combat::createGFXImpact(c.self(), c.fighter(), c.integer(0)); }});
  // The sprite comes first in this list, so the anchor and its offsets sit at 1 to 3 and the
  // remaining numbers at 4 to 6.
  t.push_back({"createTemporalAnimation", N,
               {{"sprite", A::Sprite, nullptr}, {"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"},
                {"image_speed", A::Number, "0.3"}, {"angle", A::Number, "0"}, {"scale", A::Number, "1"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 1, x, y);
                 // Depth is fixed at one less than the caster's and is not open to the script;
                 // createTemporalGFX is the op to use when the depth matters.
                 auto* e = combat::createTemporalAnimation(x, y, c.sprite(0), c.num(4), c.num(5), c.num(6), c.self().depth - 1);
                 // The helper may return null, in which case no id is recorded.
                 if (e) c.made(e->id());
               }});
  // The life in steps is required here, while createTemporalAnimation has no such argument.
  t.push_back({"createTemporalGFX", N,
               {{"sprite", A::Sprite, nullptr}, {"life", A::Int, nullptr, 1}, {"at", A::Anchor, "self"},
                {"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"xscale", A::Number, "1"}, {"angle", A::Number, "0"},
                {"image_speed", A::Number, "0.3"}, {"depth", A::Int, "1"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 2, x, y);
                 // The helper wants the life before the sprite, the reverse of the script's order,
                 // hence index 1 ahead of 0. With the caster at depth 10 and the default of 1, the
                 // effect gets depth 11.
                 auto* e = combat::createTemporalGFX(x, y, c.integer(1), c.sprite(0), c.num(5), c.num(6), c.num(7),
                                                     c.self().depth + c.integer(8));
                 if (e) c.made(e->id());
               }});
  // No id is recorded for an explosion, so a script cannot keep it or destroy it later.
  t.push_back({"createExplosion", N, {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 0, x, y);
                 combat::createExplosion(x, y);
               }});
  // The default colour, 16777215, is 0xFFFFFF, with all three colour bytes full.
  t.push_back({"createXplosionKi", N,
               {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"colour", A::Int, "16777215", 0, kColourMax}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 0, x, y);
                 // The particle system is looked up in the caster's world, and without one the
                 // effect is left out. The dust and burst ops below follow the same rule.
                 if (auto* p = combat::particleSystem(c.self().world())) p->createXplosionKi(x, y, c.integer(3));
               }});
  // Unlike the other point effects, dy defaults to 25 and not 0, so a bare createDust appears 25
  // px along y from the anchor. Passing dy 0 puts it on the anchor itself.
  t.push_back({"createDust", N, {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "25"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 0, x, y);
                 if (auto* p = combat::particleSystem(c.self().world())) p->createDust(x, y);
               }});
  t.push_back({"createDustMini", N, {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 0, x, y);
                 if (auto* p = combat::particleSystem(c.self().world())) p->createDustMini(x, y);
               }});
  // Hands over the fighter along with the offsets, whereas createBurst below works out a point
  // first and passes only coordinates.
  t.push_back({"createBurstEffect", F,
               {{"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"colour", A::Int, "16711680", 0, kColourMax}, {"life", A::Int, "200", 1},
                {"size", A::Number, "7"}, {"alpha_start", A::Number, "0.5"}, {"alpha_end", A::Number, "2"}},
               [](OpCall& c) {
                 // The colour is declared with a lower limit of 0, so the cast to unsigned leaves
                 // a value within the limits unchanged.
                 combat::createBurstEffect(c.fighter(), c.num(0), c.num(1), static_cast<uint32_t>(c.integer(2)),
                                           c.integer(3), c.num(4), c.num(5), c.num(6));
               }});
  // Takes the same look arguments as createBurstEffect with the same defaults, but the anchor in
  // front moves them along by one: the colour is at 3 here and at 2 there.
  t.push_back({"createBurst", N,
               {{"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}, {"colour", A::Int, "16711680", 0, kColourMax},
                {"life", A::Int, "200", 1}, {"size", A::Number, "7"}, {"alpha_start", A::Number, "0.5"},
                {"alpha_end", A::Number, "2"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 point(c, 0, x, y);
                 if (auto* p = combat::particleSystem(c.self().world()))
                   p->createBurst(x, y, static_cast<uint32_t>(c.integer(3)), c.integer(4), c.num(5), c.num(6), c.num(7));
               }});
  t.push_back({"createCharacterBoost", F, {{"sprite", A::Sprite, nullptr}, {"life", A::Int, "200", 1}, {"size", A::Number, "2"}},
               [](OpCall& c) {
                 // Passes the fighter's coordinates as they are now, not the fighter. The literal
                 // 1 is fixed here and cannot be set by the script.
                 combat::createCharacterBoost(c.fighter().x, c.fighter().y, c.sprite(0), c.integer(1), 1, c.num(2));
               }});
  t.push_back({"createAnimeLines", F, {{"life", A::Int, "10", 1}},
               [](OpCall& c) { combat::createAnimeLines(c.fighter(), c.integer(0)); }});
  t.push_back({"createBackgroundEffect", F,
               {{"sprite", A::Sprite, nullptr}, {"life", A::Int, "10", 1}, {"image_speed", A::Number, "0.3"}, {"depth", A::Int, "0"}},
               [](OpCall& c) {
                 // The depth is the last argument in the script but the first after the fighter in
                 // the call. It goes in as written, without the caster's depth added.
                 if (auto* e = combat::createBackgroundEffect(c.fighter(), c.integer(3), c.sprite(0), c.integer(1), c.num(2)))
                   c.made(e->id());
               }});
  // Records the id only when an object was really made.
  t.push_back({"createExpandablePlayer", F, {}, [](OpCall& c) {
                 if (auto* e = combat::createExpandablePlayer(c.fighter())) c.made(e->id());
               }});
  // The fighter's scale grows to `scale` by 0.1 every `every` frames.
  t.push_back({"addScale", F, {{"scale", A::Number, nullptr}, {"every", A::Int, "1", 1}},
               [](OpCall& c) { combat::addScale(c.self(), c.fighter().id(), c.num(0), c.integer(1)); }});
  t.push_back({"createFlashEffect", N, {},
               [](OpCall& c) { battle::createFlashEffect(c.self().world()); }});
  // The numbers go straight through as coordinates; no anchor is applied, unlike in the effects
  // above.
  t.push_back({"dibujarCirculo", N, {{"x", A::Number, "0"}, {"y", A::Number, "0"}},
               [](OpCall& c) { shell::dibujarCirculo(c.num(0), c.num(1)); }});

  // The backdrop, the letterbox, the attack's name and props.
  t.push_back({"oscurecerFondo", N, {},
               [](OpCall&) { onBackdrop([](battle::obj_background& b) { b.blackmode = true; }); }});
  // Clears the flag that oscurecerFondo sets. That flag carries no duration, so a script that
  // darkens the backdrop that way needs this statement to undo it.
  t.push_back({"desoscurecerFondo", N, {},
               [](OpCall&) { onBackdrop([](battle::obj_background& b) { b.blackmode = false; }); }});
  // Passes a number of steps to blackFor where oscurecerFondo sets the flag directly. The lambda
  // may hold the call by reference, since it has run for each backdrop before the statement ends.
  t.push_back({"oscurecerFondoHasta", N, {{"steps", A::Int, nullptr, 1}},
               [](OpCall& c) { onBackdrop([&](battle::obj_background& b) { b.blackFor(c.integer(0)); }); }});
  t.push_back({"enableCinematicMode", N, {{"height", A::Number, "120"}}, [](OpCall& c) { enableCinematicMode(c.num(0)); }});
  t.push_back({"disableCinematicMode", N, {}, [](OpCall&) { disableCinematicMode(); }});
  t.push_back({"mostrarNombreAtaque", N, {}, [](OpCall&) { mostrarNombreAtaque(); }});
  // A kept prop removed (a decoration, a backdrop effect).
  t.push_back({"destroy", Subject::Instance, {}, [](OpCall& c) { c.instance().destroy(); }});
  // The order of this list is a contract with decoration() above, which reads it by index; a new
  // argument is easiest to add at the end.
  t.push_back({"createDecoration", N,
               {{"sprite", A::Sprite, nullptr}, {"at", A::Anchor, "self"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"},
                {"depth", A::Int, "1"}, {"image_speed", A::Number, "0.3"}, {"end_animation", A::Bool, "false"},
                {"background", A::Bool, "false"}},
               decoration});

  // Sequences: an asset played at a fighter (the fighter hidden while it plays). The depth of
  // start_sequence_depth counts from the fighter it starts at.
  t.push_back({"start_sequence", N, {{"sequence", A::Sequence, nullptr}, {"at", A::Who, "self"}}, [](OpCall& c) {
                 // Falls back to the caster when the named fighter is gone, so the sequence still
                 // plays.
                 const combat::PlayerBase& at = startPoint(c);
                 // The caster is passed as owner even when the sequence plays at the opponent. The
                 // position comes from one fighter and the ownership from the other, and the
                 // adjusters below look the manager up by the owner.
                 started(c, start_sequence(c.self(), c.integer(0), at.x, at.y));
               }});
  t.push_back({"start_sequence_special", N, {{"sequence", A::Sequence, nullptr}, {"at", A::Who, "self"}},
               [](OpCall& c) {
                 const combat::PlayerBase& at = startPoint(c);
                 started(c, start_sequence_special(c.self(), c.integer(0), at.x, at.y));
               }});
  t.push_back({"start_sequence_ext", N, {{"sequence", A::Sequence, nullptr}, {"at", A::Who, "self"}}, [](OpCall& c) {
                 const combat::PlayerBase& at = startPoint(c);
                 // The last parameter is left empty, so a script has no way to supply it through
                 // this op.
                 started(c, start_sequence_ext(c.self(), c.integer(0), at.x, at.y, {}));
               }});
  t.push_back({"start_sequence_depth", N,
               {{"sequence", A::Sequence, nullptr}, {"at", A::Who, "self"}, {"depth", A::Int, "0"}}, [](OpCall& c) {
                 const combat::PlayerBase& at = startPoint(c);
                 // The depth is added to that of the fighter it plays at: at depth 5, an argument
                 // of -2 gives 3. If that fighter is gone, the caster's depth is the base instead.
                 started(c, start_sequence_depth(c.self(), c.integer(0), at.x, at.y, at.depth + c.integer(2)));
               }});
  t.push_back({"centerSequenceView", N, {}, [](OpCall& c) { onLiveManager(c, [](SequenceManager& m) { m.centerSequenceView(); }); }});
  t.push_back({"updateImageAngle", N, {{"angle", A::Number, "0"}}, [](OpCall& c) {
                 // The angle is read inside the lambda, so only when a manager is live.
                 onLiveManager(c, [&](SequenceManager& m) { m.updateImageAngle(c.num(0)); });
               }});
  // Defaults to the centre of the room, so a bare updateXandY centres the sequence, unlike most
  // point ops here, which start from the caster.
  t.push_back({"updateXandY", N, {{"at", A::Anchor, "room_center"}, {"dx", A::Number, "0"}, {"dy", A::Number, "0"}},
               [](OpCall& c) {
                 double x = 0, y = 0;
                 // The point is resolved once per statement, so following something that moves
                 // takes repeated statements.
                 point(c, 0, x, y);
                 onLiveManager(c, [&](SequenceManager& m) { m.updateXandY(x, y); });
               }});
  t.push_back({"updateImageXscale", N, {}, [](OpCall& c) { onLiveManager(c, [](SequenceManager& m) { m.updateImageXscale(); }); }});

  // Frame players: the fighter's drawer over the whole display, and the view's player.
  t.push_back({"draw_cinematic", F, {{"sprite", A::Sprite, nullptr}},
               [](OpCall& c) { onDrawer(c, [&](combat::CinematicDrawer& d) { d.draw_cinematic(c.fighter().id(), c.sprite(0)); }); }});
  // The frame is an integer with a lower limit of 0, while the fighter's own setImageIndex takes
  // any number.
  t.push_back({"setIndex", F, {{"frame", A::Int, nullptr, 0}},
               [](OpCall& c) { onDrawer(c, [&](combat::CinematicDrawer& d) { d.setIndex(c.integer(0)); }); }});
  t.push_back({"repeatCinematicAnimations", F, {{"frames", A::Frames, nullptr}, {"steps", A::Int, "2", 1}}, [](OpCall& c) {
                 // Frames and steps go to the drawer and leave the fighter's own animation alone;
                 // repeatAnimations is the op for that.
                 onDrawer(c, [&](combat::CinematicDrawer& d) { d.repeatCinematicAnimations(c.frames(0), c.integer(1)); });
               }});
  // The drawer's method has a shorter name than the op; the longer op name keeps it apart from the
  // fighter's stopRepeatAnimations in the same table.
  t.push_back({"stopRepeatCinematicAnimations", F, {},
               [](OpCall& c) { onDrawer(c, [](combat::CinematicDrawer& d) { d.stopRepeatAnimations(); }); }});
  t.push_back({"endAnimation", F, {}, [](OpCall& c) { onDrawer(c, [](combat::CinematicDrawer& d) { d.endAnimation(); }); }});
  // The only special cinematic op that names a fighter and a sprite. The four after it take no
  // handle and act on the view's current player, so a script starts one here first.
  t.push_back({"startSpecialCinematic", F, {{"sprite", A::Sprite, nullptr}},
               [](OpCall& c) { startSpecialCinematic(c.fighter().id(), c.sprite(0)); }});
  t.push_back({"nextSpecialCinematicFrame", N, {}, [](OpCall&) { nextSpecialCinematicFrame(); }});
  t.push_back({"prevSpecialCinematicFrame", N, {}, [](OpCall&) { prevSpecialCinematicFrame(); }});
  // Steps default to 2, the same as for the fighter's and the drawer's repeats.
  t.push_back({"repeatSpecialCinematicFrames", N, {{"frames", A::Frames, nullptr}, {"steps", A::Int, "2", 1}},
               [](OpCall& c) { repeatSpecialCinematicFrames(c.frames(0), c.integer(1)); }});
  t.push_back({"stopSpecialCinematic", N, {}, [](OpCall&) { stopSpecialCinematic(); }});

  // The intro hands the battle back to the controller.
  t.push_back({"endIntro", N, {}, nextStep});
  // A second name for the same handler as endIntro, so either statement tells the controller that
  // the caster's intro is over.
  t.push_back({"nextStep", N, {}, nextStep});
}

}  // namespace moves
