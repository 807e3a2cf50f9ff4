// The melee timelines as data, a moment per entry: the punch clash (95), the teleport air punch
// (99), the blast volley (100), the punch rush special (101), the ping-pong hits (102, 103, run
// as the attacker's combo manager) and the hyper-block counter (240).
#include <memory>

#include "battle/clash_minigames.h"
#include "battle/multi_track_camera.h"
#include "combat/camera_helpers.h"
#include "combat/combo_manager.h"
#include "combat/damage.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/hit_masks.h"
#include "combat/move_primitives.h"
#include "combat/player_base.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/timeline.h"
#include "roster/sound.h"
#include "roster/sound_manager.h"

namespace moves {
namespace {

using combat::ComboManager;
using combat::PlayerBase;
namespace S = combat::FighterState;

constexpr int kSoundPriority = 10;

void playTeleport() { platform::engine().audio().play("snd_teletransport", kSoundPriority, false, 1); }
void playStrong(PlayerBase& f) {
  if (auto* voices = f.world().get<roster::SoundManager>(f.sound_manager)) voices->playHitStrong();
}
// Punches count from 1 and wrap after the fourth, so 5 gives the first sprite again. A value below
// 1 would index before the array.
int punchSprite(const PlayerBase& f, int n) {
  const int sprites[] = {f.sprite_punch_1, f.sprite_punch_2, f.sprite_punch_3, f.sprite_punch_4};
  return sprites[(n - 1) % 4];
}
// Without an opponent the direction is 0, so callers not wrapped in withEnemy() still get a usable
// angle.
double towardEnemy(const PlayerBase& f) {
  const PlayerBase* e = f.enemy();
  return e ? platform::point_direction(f.x, f.y, e->x, e->y) : 0;
}
// Calls that need the opponent do nothing without one.
MoveCall withEnemy(std::function<void(PlayerBase&, PlayerBase&)> call) {
  // The opponent is looked up when the moment runs, not when the timeline is defined, because one
  // definition serves whichever fighter plays it.
  return [call = std::move(call)](PlayerBase& f) {
    if (PlayerBase* e = f.enemy()) call(f, *e);
  };
}

// tml_choque_de_golpes: both exchange punches 35 px apart under the camera until the clash
// minigame returns them; moments 5 to 7 loop.
// The camera closes in on the locked pair: at zoom 1 the two would be specks in a 1920 px view.
constexpr double kPunchClashZoom = 0.3;
std::vector<MoveMoment> choqueDeGolpes() {
  auto exchange = [](int n) {
    return withEnemy([n](PlayerBase& f, PlayerBase& e) {
      f.sprite_index = punchSprite(f, n);
      e.sprite_index = punchSprite(e, n);
      platform::engine().audio().play("snd_punch_hit", kSoundPriority, false, 1);
      if (auto* camera = battle::battleCamera()) combat::createGFXImpact(f, *camera, combat::ImpactKind::LIGHT);
    });
  };
  std::vector<MoveMoment> m;
  m.push_back({0,
               {withEnemy([](PlayerBase& f, PlayerBase& e) {
                  f.image_speed = e.image_speed = 0.4;
                  // Measured from the opponent to the fighter before either moves, so the fighter
                  // keeps its side. With the fighter straight to the right the direction is 0 and
                  // it lands at e.x + 35.
                  const double dir = platform::point_direction(e.x, e.y, f.x, f.y);
                  f.x = e.x + platform::lengthdir_x(35, dir);
                  f.y = e.y + platform::lengthdir_y(35, dir);
                  // Uses the midpoint of the new positions, so it must follow the move; the facing
                  // calls below depend on it too.
                  combat::fijarPosition((f.x + e.x) / 2, (f.y + e.y) / 2, -1, kPunchClashZoom);
                  f.angleToEnemy();
                  e.angleToEnemy();
                  f.faceToEnemy();
                  e.faceToEnemy();
                  battle::startPowerClash(f, e);
                })}});
  const int punches[] = {1, 2, 3, 4, 1, 2};
  // The punches fall on steps 8, 16, 24, 32, 40 and 48.
  for (int k = 0; k < 6; ++k) m.push_back({8 * (k + 1), {exchange(punches[k])}});
  // Rewinds from 56 to 40, so the last two punches repeat and the timeline never finishes by
  // itself.
  m.push_back({56, {[](PlayerBase& f) { f.timeline_position = 40; }}});
  return m;
}

// tml_combo_10: a teleport beside the opponent and an air punch with a heavy mask.
std::vector<MoveMoment> combo10() {
  return {
      {0,
       {[](PlayerBase& f) {
         f.image_speed = 0.3;
         f.sprite_index = f.sprite_dash;
         playTeleport();
       }}},
      {10, {withEnemy([](PlayerBase& f, PlayerBase& e) {
         // Taken before x changes, since it decides where the fighter lands. With the opponent to
         // the right it is 1: the fighter appears 28 px to its left and moves right at 5, towards
         // it.
         const double side = platform::sign(e.x - f.x);
         f.y = e.y;
         f.x = e.x - 28 * side;
         f.setHspeed(5 * side);
         f.sprite_index = f.sprite_punch_air;
         f.image_speed = 0.3;
         combat::temblarCamara(15);
         f.disablePunchAndEnableIn(2 * f.attack_speed);
         // The mask starts 16 px ahead of the fighter, on the side image_xscale points to.
         auto* mask = f.world().createDepth<combat::obj_mask_hit_2>(f.x + 16 * f.image_xscale, f.y,
                                                                    combat::obj_mask_hit_1::kDepth);
         mask->objetivo = e.id();
         f.alarm[PlayerBase::kAlarmFlight] = 20;
         if (ComboManager* combo = f.comboManager()) combo->addAndResetPunchCount(15);
       })}},
  };
}

std::vector<MoveMoment> comboEnergyBlast() {
  std::vector<MoveMoment> m;
  // One blast every 8 steps, from step 0 to step 48; no opponent is needed to fire.
  for (int k = 0; k < 7; ++k) m.push_back({8 * k, {[](PlayerBase& f) { f.dispararKiPequeno(); }}});
  return m;
}

// tml_combo_golpes: a dash, seven light punches of 5 HP and a closing heavy hit of 10.
std::vector<MoveMoment> comboGolpes() {
  std::vector<MoveMoment> m;
  m.push_back({0,
               {[](PlayerBase&) { combat::desfijarCamara(); },
                [](PlayerBase& f) {
                  f.changeState(S::TRIGGER_DASH_TML);
                  // Set after the state change, so this sprite stands whatever changeState() did
                  // to it.
                  f.sprite_index = f.sprite_delante;
                }}});
  const int punches[] = {1, 2, 3, 4, 1, 2, 3};
  for (int k = 0; k < 7; ++k) {
    std::vector<MoveCall> calls;
    // Only the first punch places the pair and fixes the camera, and it does so before its own
    // hit; the later punches strike from there.
    if (k == 0)
      calls.push_back(withEnemy([](PlayerBase& f, PlayerBase& e) {
        combat::posicionateForSpecial(f, e, 15);
        combat::fijarCamara(f.id(), 55);
      }));
    calls.push_back([n = punches[k]](PlayerBase& f) { combat::playOver(f, punchSprite(f, n), 5); });
    calls.push_back([](PlayerBase& f) { combat::hurtInCinematic(f, 5, towardEnemy(f), 0, combat::HurtType::LIGHT); });
    if (k == 6) calls.push_back([](PlayerBase&) { combat::temblarCamara(5); });
    // Punches land on steps 1, 6, 11 and so on to 31. The 5 given to playOver() above equals this
    // spacing, so change both together.
    m.push_back({1 + 5 * k, std::move(calls)});
  }
  // The 20 equals the gap from step 36 to the closing hit at 56, tying the swing to its impact.
  m.push_back({36, {[](PlayerBase& f) { combat::playOver(f, f.sprite_punch_4, 20); }}});
  m.push_back({56,
               {[](PlayerBase& f) { combat::aumentarHitCounter(f, 0); },  // the striker's, not the one struck
                [](PlayerBase& f) { combat::hurtInCinematic(f, 10, towardEnemy(f), 30, combat::HurtType::HEAVY, 40); },
                [](PlayerBase&) { combat::temblarCamara(5); }, [](PlayerBase& f) { f.toNormalstate(); }}});
  return m;
}

// tml_hiperblock: the defender gives ground under eight missed punches, then strikes back once.
// Each step it backs 9 px away from the puncher, who presses after it by 6.
std::vector<MoveMoment> hiperBlock() {
  // The direction is read once, before either fighter moves, and runs from defender f to puncher
  // e. Subtracting it drives f away and draws e after it, so each call widens the gap by 3 px.
  // With f at x 100 and e at 150, they go to 91 and 144: 50 becomes 53. The nine calls add 27 px
  // in all.
  auto giveGround = [](PlayerBase& f, PlayerBase& e) {
    const double d = platform::point_direction(f.x, f.y, e.x, e.y);
    f.x -= platform::lengthdir_x(9, d);
    f.y -= platform::lengthdir_y(9, d);
    e.x -= platform::lengthdir_x(6, d);
    e.y -= platform::lengthdir_y(6, d);
  };
  std::vector<MoveMoment> m;
  // giveGround is captured by copy because the stored moments outlive this function.
  m.push_back({0, {withEnemy([giveGround](PlayerBase& f, PlayerBase& e) {
                 f.sprite_index = f.sprite_atras;
                 f.faceToEnemy();
                 giveGround(f, e);
               })}});
  const int punches[] = {1, 2, 3, 1, 2, 3, 1, 2};
  for (int k = 1; k <= 8; ++k)
    m.push_back({5 * k, {withEnemy([giveGround, k, n = punches[k - 1]](PlayerBase& f, PlayerBase& e) {
                   // Created before the retreat, so the faint image stays where the defender has
                   // just been.
                   auto* ghost = combat::createTemporalGFX(f.x, f.y, 5, f.sprite_atras, f.image_xscale, f.image_angle,
                                                           0.3, f.depth, platform::c_white);
                   ghost->image_yscale = 1;
                   ghost->image_alpha = 0.3;
                   giveGround(f, e);
                   // The opponent throws these punches, although the timeline belongs to the
                   // defender.
                   combat::playOver(e, punchSprite(e, n), 5);
                   if (k == 1)
                     combat::fijarCamara(f.id(), 55, 1.3);
                   else
                     roster::sound_play("snd_missHit");
                 })}});
  // The opponent's animation is frozen while the defender swings. The 9 given to playOver() leads
  // up to the hit at step 54.
  m.push_back({45, {withEnemy([](PlayerBase& f, PlayerBase& e) {
                 e.image_speed = 0;
                 roster::sound_play("snd_missHit");
                 combat::playOver(f, f.sprite_punch_4, 9);
                 playStrong(f);
               })}});
  m.push_back({54,
               {[](PlayerBase& f) { combat::aumentarHitCounter(f, 0); },  // the striker's, not the one struck
                [](PlayerBase& f) { combat::hurtInCinematic(f, 10, towardEnemy(f), 30, combat::HurtType::HEAVY, 40); },
                [](PlayerBase& f) { f.toNormalstate(); }}});
  return m;
}

// The ping-pong hits run as the attacker's combo manager and act on its fighter.
using ComboCall = std::function<void(ComboManager&, PlayerBase& attacker, PlayerBase& victim)>;

// Wraps each call for an instance that is a ComboManager rather than a fighter. The manager, its
// fighter and the opponent are resolved again at each moment, and the call is skipped if one of
// them is absent.
void defineComboTimeline(platform::TimelineRegistry& timelines, int number, const std::string& name,
                         std::vector<std::pair<int, ComboCall>> moments) {
  platform::Timeline& timeline = timelines.define(number, name);
  for (auto& [step, call] : moments)
    timeline.at(step, [call = std::move(call)](platform::Instance& self) {
      auto* combo = dynamic_cast<ComboManager*>(&self);
      PlayerBase* attacker = combo ? combo->fighter() : nullptr;
      PlayerBase* victim = attacker ? attacker->enemy() : nullptr;
      if (victim) call(*combo, *attacker, *victim);
    });
}

// Shared opening of both ping-pong timelines. The closing one keeps the attacker's speed and
// pauses the victim, while the first stops the attacker and puts the victim in the state that the
// blow at step 14 checks.
void pingPongStart(ComboManager& c, PlayerBase& a, PlayerBase& v, bool closing) {
  a.angleToEnemy();
  if (!closing) a.setSpeed(0);
  playTeleport();
  // Both alarms are set to 15, just past the last moment at step 14.
  c.alarm[ComboManager::kAlarmHits] = c.alarm[ComboManager::kAlarmList] = 15;
  if (closing) {
    v.changeState(S::PAUSE);
  } else {
    v.changeState(S::RECEIVING_PING_PONG);
    v.stopNormalStepAlarm();
    // Empties the victim's own queued combo and marks its timeline as not running, so that it does
    // not carry on while being hit.
    if (ComboManager* theirs = v.comboManager()) {
      theirs->combo_list.clear();
      theirs->timeline_running = false;
    }
  }
  a.changeState(S::PINGPONG_PUNCH);
  a.image_speed = 0.4;
  a.sprite_index = closing ? a.sprite_dash : platform::spriteIndex("spr_generic_dash");
}

constexpr double kPingPongDamage = 15;

// The combo counter is credited with the damage the blow's timeline then takes.
void pingPongBlow(PlayerBase& a, PlayerBase& v) {
  combat::temblarCamara(15);
  a.disablePunchAndEnableIn(10);
  v.heridaGrave(25, platform::point_direction(a.x, a.y, v.x, v.y), 40, true, true, 15);
  combat::aumentarHitCounter(a, kPingPongDamage);
  combat::createGFXImpact(a, v, combat::ImpactKind::HEAVY);
}

void defineComboTimelines(platform::TimelineRegistry& timelines) {
  defineComboTimeline(
      timelines, ComboManager::kPingPongInit, "tml_combo_ping_pong_init",
      {{0, [](ComboManager& c, PlayerBase& a, PlayerBase& v) { pingPongStart(c, a, v, false); }},
       {4,
        [](ComboManager&, PlayerBase& a, PlayerBase& v) {
          // Picks a random point on a circle of 45 px around the victim. At speed 5 the attacker
          // covers about that distance in the ten steps before the blow.
          const double angle = platform::engine().random().integer(0, 359);
          a.x = v.x + platform::lengthdir_x(45, angle);
          a.y = v.y + platform::lengthdir_y(45, angle);
          combat::playOver(a, a.sprite_punch_4, 6);
          a.angleToEnemy();
          a.motionSet(platform::point_direction(a.x, a.y, v.x, v.y), 5);
        }},
       {8, [](ComboManager&, PlayerBase&, PlayerBase& v) { v.canRespondPingPong(); }},
       {14, [](ComboManager& c, PlayerBase& a, PlayerBase& v) {
          a.image_speed = 0;
          a.setSpeed(0);
          // A victim that has left the receiving state by now escapes the blow: no damage, no
          // counter credit and no new response window. The attacker then waits 20 before returning
          // to normal, instead of 5.
          if (v.state != S::RECEIVING_PING_PONG) {
            a.changeStateToNormalRetarded(20);
            return;
          }
          pingPongBlow(a, v);
          v.activatePingPongTime();
          c.addAndResetPunchCount(10);
          a.changeStateToNormalRetarded(5);
          playStrong(a);
          combat::quitarHp(v, kPingPongDamage);
        }}});
  defineComboTimeline(
      timelines, ComboManager::kPingPongEnd, "tml_combo_ping_pong_end",
      {{0, [](ComboManager& c, PlayerBase& a, PlayerBase& v) { pingPongStart(c, a, v, true); }},
       {4,
        [](ComboManager&, PlayerBase& a, PlayerBase& v) {
          a.x = v.x;
          // The y axis points down, so the attacker appears 32 px above the victim and the blow's
          // direction is downward.
          a.y = v.y - 32;
          a.sprite_index = a.sprite_punch_4;
          a.image_index = 0;
          a.image_speed = 0.3;
        }},
       {8, [](ComboManager&, PlayerBase&, PlayerBase&) {}},
       {14, [](ComboManager& c, PlayerBase& a, PlayerBase& v) {
          a.image_speed = 0;
          // Unlike the first hit, the attacker is sent on towards the victim as the blow lands. No
          // state is checked here, since the opening paused the victim.
          a.motionSet(platform::point_direction(a.x, a.y, v.x, v.y), 5);
          pingPongBlow(a, v);
          a.changeStateToNormalRetarded(10);
          c.addAndResetPunchCount(10);
          playStrong(a);
          combat::quitarHp(v, kPingPongDamage);
        }}});
}

}  // namespace

// Callers start these timelines by number, so a changed number must change there too. The
// ping-pong pair is defined apart because it runs on a ComboManager and takes its numbers from
// that class.
void defineMeleeTimelines(platform::TimelineRegistry& timelines) {
  defineMoveTimeline(timelines, 95, "tml_choque_de_golpes", choqueDeGolpes());
  defineMoveTimeline(timelines, 99, "tml_combo_10", combo10());
  defineMoveTimeline(timelines, 100, "tml_combo_energyblast", comboEnergyBlast());
  defineMoveTimeline(timelines, 101, "tml_combo_golpes", comboGolpes());
  defineMoveTimeline(timelines, 240, "tml_hiperblock", hiperBlock());
  defineComboTimelines(timelines);
}

}  // namespace moves
