// The fighter's per-frame events: the step that dispatches on the state code, its alarms, the end
// of an animation, the drawing and the rage key.
#include <algorithm>
#include <array>
#include <cmath>

#include "combat/battle_link.h"
#include "combat/frame_loop.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/mathutil.h"
#include "roster/sound.h"
#include "shell/battle_helpers.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kKeySpace = 32, kKeyR = 82;
constexpr int kPadLeftTrigger = 32775;

// The table is built once, on the first call. A state with no entry keeps the null pointer left by
// the value initialisation, and runStateStep does nothing for it. Both knocked-away states share
// one step.
const std::array<StateStep, FighterState::kCount>& stepTable() {
  static const std::array<StateStep, FighterState::kCount> table = [] {
    std::array<StateStep, FighterState::kCount> t{};
    t[S::VOLANDO] = &PlayerBase::estadoVolando;
    t[S::HURT] = &PlayerBase::estadoHurt;
    t[S::PUNCH] = &PlayerBase::estadoPunch;
    t[S::HIPERDAMAGED] = &PlayerBase::estadoHiperDamaged;
    t[S::HIPERDAMAGED_SPECIAL] = &PlayerBase::estadoHiperDamaged;
    t[S::ACTIVATING_VOLMUN] = &PlayerBase::estadoActivatingVolmun;
    t[S::SPECIAL] = &PlayerBase::stateSpecial;
    t[S::DEFEAT] = &PlayerBase::estadoDerrotado;
    t[S::BLOCK] = &PlayerBase::estadoBlock;
    t[S::CHASING_DASH] = &PlayerBase::estadoChasingDash;
    t[S::PREPARING_DASH] = &PlayerBase::estadoPreparingDash;
    t[S::CARGA] = &PlayerBase::estadoCarga;
    t[S::DASH_IMPACT] = &PlayerBase::stateDashImpact;
    t[S::TRIGGER_DASH_TML] = &PlayerBase::stateTriggerDashTml;
    t[S::HIPER_BLOCK] = &PlayerBase::estadoHiperBlock;
    t[S::HIPER_PUNCH] = &PlayerBase::state_hiperpunch;
    t[S::PINGPONG_RUSH] = &PlayerBase::estadoPingPongRush;
    t[S::REPEAT_ENERGY] = &PlayerBase::state_repeat_energy;
    return t;
  }();
  return table;
}

}  // namespace

// A code outside 0 to kCount - 1 gives null as well, so callers test the result and need no range
// check of their own.
StateStep stateStepMethod(int code) {
  return code >= 0 && code < FighterState::kCount ? stepTable()[code] : nullptr;
}

// The step is picked from the state held on entry. If that step changes the state, the new state's
// own step waits for the next call.
void PlayerBase::runStateStep() {
  if (StateStep method = stateStepMethod(state)) (this->*method)();
}

void PlayerBase::onStep() {
  platform::Engine& e = platform::engine();
  const platform::BBox box = bbox();
  // The strip reaches two pixels below the box, so a fighter resting on a floor it does not
  // overlap still counts as grounded. It is measured before any step runs because
  // estadoHiperDamaged bounces on this flag.
  enPiso = world().collisionRectangle(box.left, box.bottom, box.right, box.bottom + 2, obj_solid::staticKind(),
                                      this) != nullptr;

  holdInArena();  // even while paused
  if (is_paused) return;

  // One whole point takes about 1000 unpaused steps.
  if (tech_level < max_tech_level) tech_level += 0.001;
  // Without control the flag is left as it was, neither read from the input nor cleared.
  if (controlable) {
    const platform::Input& in = e.input();
    enCarga = in.keyHeld(kKeySpace) || (in.padConnected(0) && in.padHeld(0, kPadLeftTrigger));
  }
  runStateStep();
  // The state is read again after its step, so a step that has just entered REPEAT_ENERGY already
  // spares this frame's rage drain.
  if (state == S::REPEAT_ENERGY) return;
  if (volmunMode) {
    if (ki > 0) ki = std::max(0.0, ki - 0.2);
    if (ki <= 0) volmunMode = false;
  }
}

// The arena holds the fighter whole, in every state and frozen too: its box stays inside the room
// by the arena's insets and never sinks under the floor's top. Run before the step, again after
// the frame's motion (before the camera frames it) and once more before the drawing, after what
// the timelines and alarms placed, so no frame shows it outside.
BattleLink* PlayerBase::battleLink() const {
  // A failed lookup is tried again on the next call; a found link is kept and reused.
  if (!battle_link_) battle_link_ = platform::engine().services().find<BattleLink>();
  return battle_link_;
}

platform::BBox PlayerBase::arenaBounds() const {
  platform::Engine& e = platform::engine();
  BattleLink* link = battleLink();
  const ArenaInsets in = link ? link->arenaInsets() : BattleLink().arenaInsets();
  platform::BBox arena{in.left, in.top, e.roomWidth() - in.right, e.roomHeight() - in.bottom};
  // Y grows downward, so the smaller value is the higher edge: with a room limit of 580 and a
  // floor top of 560, the arena ends at 560.
  if (const auto* floor = world().first<obj_solid>()) arena.bottom = std::min(arena.bottom, floor->bbox().top);
  return arena;
}

// Shifts the arena's edges by the origin's distance to each side of the current box, giving the
// range the origin itself may take. With an arena from 0 to 800, x at 100 and a box from 80 to
// 130, that range is 20 to 770, so a tx of 790 becomes 770. A box too large for the arena would
// invert the range, which std::clamp does not allow: it is centred across and stood on the bottom
// edge instead.
void PlayerBase::standablePoint(double& tx, double& ty) const {
  const platform::BBox arena = arenaBounds(), box = bbox();
  const double lo_x = arena.left + (x - box.left), hi_x = arena.right - (box.right - x);
  const double lo_y = arena.top + (y - box.top), hi_y = arena.bottom - (box.bottom - y);
  tx = lo_x <= hi_x ? std::clamp(tx, lo_x, hi_x) : (lo_x + hi_x) / 2;
  ty = lo_y <= hi_y ? std::clamp(ty, lo_y, hi_y) : hi_y;
}

void PlayerBase::holdInArena() {
  const platform::BBox arena = arenaBounds();
  const double left = arena.left, right = arena.right, top = arena.top, bottom = arena.bottom;
  const platform::BBox box = bbox();
  double dx = 0, dy = 0;
  // Too wide to fit, the box is centred and overhangs both sides equally: in an arena from 0 to
  // 100, a box from 10 to 130 moves by -20 to span -10 to 110.
  if (box.right - box.left > right - left)
    dx = (left + right - box.left - box.right) / 2;
  else if (box.left < left)
    dx = left - box.left;
  else if (box.right > right)
    dx = right - box.right;
  // One taller than the arena stands on the floor.
  if (box.bottom > bottom || box.bottom - box.top > bottom - top)
    dy = bottom - box.bottom;
  else if (box.top < top)
    dy = top - box.top;
  // Both shifts come from the same box, taken before either is applied. Their signs also tell the
  // bounce below which side was hit, and only a speed still heading into that side is reversed.
  x += dx;
  y += dy;
  // Knocked into a side, it bounces off it.
  if (state == S::HIPERDAMAGED && ((dx > 0 && hspeed() < 0) || (dx < 0 && hspeed() > 0))) setHspeed(-hspeed());
}

void PlayerBase::onEndStep() { holdInArena(); }
void PlayerBase::onPreDraw() { holdInArena(); }

void PlayerBase::onAlarm(int index_alarm) {
  switch (index_alarm) {
    case kAlarmFlight:
      image_speed = ANIMATION_SPEED_IDLE;
      // Assigned directly, so the exit and entry actions of changeState do not run.
      state = S::VOLANDO;
      break;
    case kAlarmNormal:
      toNormalstate();
      break;
    case kAlarmPunch:
      canPunch = true;
      break;
    case kAlarmFrameLoop:
      combat::stepFrameLoop(list_animations, repeat_speed, repeat_index, alarm[kAlarmFrameLoop], image_index);
      break;
    default:
      break;
  }
}

// A finished punch freezes on its frame and stops sideways motion but stays in PUNCH, so leaving
// that state is up to other code. The winner pose holds its last frame. A ki shot leaves the
// fighter only here, when ki_blast_mode is 0, and then returns it to normal.
void PlayerBase::onAnimationEnd() {
  if (state == S::PUNCH) {
    image_speed = 0;
    setHspeed(0);
  } else if (state == S::WINNER) {
    image_speed = 0;
    image_index = std::max(0, image_number() - 1);
  } else if (state == S::DISPARANDO_KI && ki_blast_mode == 0) {
    create_energy();
    platform::engine().audio().play("snd_kiShot", 10, false, roster::kSoundGain);
    toNormalstate();
  }
}

// Each call refills ki to 100, which the drain of 0.2 a step in onStep empties in about 500 steps.
void PlayerBase::onKeyDown(int vk) {
  if (vk != kKeyR) return;
  volmunMode = true;
  ki = 100;
}

void PlayerBase::advanceAura() {
  // The remainder keeps the fraction when the animation wraps: with 8 frames, 7.8 plus 0.5 gives
  // 0.3, not 0.
  aura_frame = std::fmod(aura_frame + aura_anim_speed, aura_frame_count);
}

void PlayerBase::drawAfterimage() {
  platform::drawSpriteExt(sprite_index, image_index, std::round(xprevious), std::round(yprevious), image_xscale,
                          image_yscale, image_angle, platform::c_white, 0.5);
}

// The streak trails ten pixels behind the motion: heading 0 puts it at x - 10, turned to 90.
void PlayerBase::drawDashStreak() {
  const double dir = direction();
  platform::drawSpriteExt(sprite_dash, 0, x - platform::lengthdir_x(10, dir), y - platform::lengthdir_y(10, dir), 1,
                          0.7, dir + 90, platform::c_white, 1);
  drawAfterimage();
}

// Later draws cover earlier ones, so the order matters: shadow, rage aura, state effects, block
// glow, and the body on top.
void PlayerBase::onDraw() {
  shell::dibujarShadow(*this);
  const int aura = platform::spriteIndex("spr_aura_2");
  if (volmunMode) {
    advanceAura();
    // For an upright fighter this is 270, straight down the screen, so the aura sits 18 pixels
    // below the origin and swings round with the body as it rotates.
    const double dir = image_angle + 270;
    platform::drawSpriteExt(aura, aura_frame, x + platform::lengthdir_x(18, dir), y + platform::lengthdir_y(18, dir),
                            1.2 * platform::sign(image_xscale), 1, image_angle, aura_color, 1);
  }
  switch (state) {
    case S::VOLANDO:
      // A boosted fighter that is not moving gets no streak.
      if (boost_movement_time > 0 && speed() != 0) drawDashStreak();
      break;
    case S::CHASING_DASH:
    case S::PINGPONG_RUSH:
      advanceAura();
      platform::drawSpriteExt(aura, aura_frame, x, y, 1.2, 1, direction() + 90, aura_color, 1);
      drawDashStreak();
      break;
    case S::HIPER_PUNCH:
      drawAfterimage();
      break;
    case S::CARGA:
      // A negative index means there is no charge aura to draw.
      if (state_charge_aura_data.sprite >= 0)
        platform::drawSpriteExt(state_charge_aura_data.sprite, state_charge_aura_data.frame, std::round(x),
                                std::round(y), image_xscale * 2, image_yscale * 2, image_angle, aura_color,
                                state_charge_aura_data.alpha);
      break;
    default:
      break;
  }
  if (state == S::HIPER_BLOCK) drawHiperBlockGlow();
  // Only the body follows image_alpha here; the auras and the afterimage above use their own
  // opacity.
  platform::drawSpriteExt(sprite_index, image_index, std::round(x), std::round(y), image_xscale, image_yscale,
                          image_angle, platform::c_white, image_alpha);
}

}  // namespace combat
