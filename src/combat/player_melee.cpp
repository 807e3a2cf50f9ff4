// The fighter's side of close combat: the punching states, the block and hyper block with its
// glow, the charged punch and rush hit, the ping-pong rush and its chain, and the punch clash.
#include "combat/combo_manager.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"
#include "roster/sound_manager.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr double kPunchReach = 20;
constexpr int kHiperPunchFrames = 15;
constexpr double kHiperPunchSpeed = 10;
constexpr double kHiperPunchKnock = 28;
constexpr int kHiperPunchStun = 60;
constexpr double kRushSpin = 10;
constexpr double kHiperPunchDamage = 10;
constexpr int kChoqueGolpes = 95;

double distanceTo(const PlayerBase& a, const PlayerBase& b) { return platform::point_distance(a.x, a.y, b.x, b.y); }

// The states another fighter's timeline or a combo manager's ping-pong hit holds a fighter in:
// nothing of the fighter's own ends them.
bool heldByTheExchange(int code) {
  switch (code) {
    case S::PINGPONG_PUNCH: case S::RESPOND_PING_PONG: case S::RECEIVING_PING_PONG: case S::PINGPONG_RUSH:
    case S::PAUSE: case S::SPECIAL_DEFENDING:
      return true;
    default:
      return false;
  }
}

// The ping-pong hit still running on the fighter's combo manager, and its chain, are over.
void stopPingPong(PlayerBase& f) {
  if (ComboManager* combo = f.comboManager()) {
    if (combo->timeline_index == ComboManager::kPingPongInit || combo->timeline_index == ComboManager::kPingPongEnd)
      combo->timeline_running = false;
    combo->actual_pingpong_combo = 0;
  }
  f.vulnerable_to_pingpong = false;
  f.resetPingPongRushChain();
}

}  // namespace

void PlayerBase::estadoPunch() {
  friction = 0.6;
  const PlayerBase* other = enemy();
  if (!other) return;
  // The blow follows the target it is steered at: one that slips past at point blank before the
  // moment of impact would otherwise have the fist thrown away from it.
  faceToEnemy();
  if (distanceTo(*this, *other) < kPunchReach)
    setSpeed(0);
  else
    setDirection(directionForHit());
}

// The human's control ends its block on the key's release; here it lasts until something else.
void PlayerBase::estadoBlock() {}

void PlayerBase::estadoHiperBlock() {
  state_hiper_block_data.hue = std::fmod(state_hiper_block_data.hue + 6, 255);
}

void PlayerBase::drawHiperBlockGlow() {
  const uint32_t colour = platform::makeColourHsv(state_hiper_block_data.hue, 255, 255);
  platform::setBlendMode(platform::BlendMode::Add);
  const double rx = std::round(x), ry = std::round(y);
  for (int k = 0; k < 8; ++k) {
    const double a = 45.0 * k;
    platform::drawSpriteExt(sprite_index, image_index, rx + platform::lengthdir_x(4, a),
                            ry + platform::lengthdir_y(4, a), image_xscale, image_yscale, image_angle, colour, 0.5);
  }
  platform::setBlendMode(platform::BlendMode::Normal);
}

void PlayerBase::startHiperPunchLunge() {
  roster::sound_play("snd_missHit");
  state_hiper_punch_data.hit = false;
  sprite_index = sprite_punch_4;
  image_index = 0;
  image_speed = platform::spriteFrames(sprite_punch_4) / static_cast<double>(kHiperPunchFrames);
  setDirection(directionForHit());
  setSpeed(kHiperPunchSpeed);
  changeStateToNormalRetarded(kHiperPunchFrames);
}

void PlayerBase::state_hiperpunch() {
  PlayerBase* other = enemy();
  if (state_hiper_punch_data.hit || !other || !world().overlaps(*this, *other)) return;
  const bool rush = state_hiper_punch_data.is_pingpong_rush;
  bool chain_goes_on = false;
  if (rush) {
    PingPongRushData& chain = state_pingpong_rush_data;
    ++chain.current_hits;
    ComboManager* combo = comboManager();
    int count = 0;
    if (combo) count = ++combo->actual_pingpong_combo;
    chain_goes_on = chain.current_hits < chain.max_hits && count < 9;
    if (!chain_goes_on) {
      other->vulnerable_to_pingpong = false;
      resetPingPongRushChain();
      if (combo) combo->actual_pingpong_combo = 0;
    }
  }
  state_hiper_punch_data.hit = true;
  other->heridaGrave(kHiperPunchKnock, directionForHit(), kHiperPunchStun, true, rush, rush ? kRushSpin : 0);
  if (!rush || chain_goes_on) other->activatePingPongTime();
  aumentarHitCounter(*this, kHiperPunchDamage);
  createGFXImpact(*this, *other, ImpactKind::HEAVY);
  createTemporalAnimation(other->x, other->y, "spr_gfx_wind_hit", 0.3, other->image_angle, other->image_xscale);
  quitarHp(*other, kHiperPunchDamage);
}

bool PlayerBase::hasPingPongRushAvailable() const {
  const PlayerBase* other = enemy();
  return other && other->vulnerable_to_pingpong &&
         state_pingpong_rush_data.current_hits < state_pingpong_rush_data.max_hits;
}

bool PlayerBase::startPingPongRush() {
  if (!hasPingPongRushAvailable()) return false;
  PingPongRushData& chain = state_pingpong_rush_data;
  const ComboManager* combo = comboManager();
  chain.max_hits = std::clamp(9 - (combo ? combo->actual_pingpong_combo : 0), 1, 9);
  chain.current_hits = 0;
  chain.is_chain_active = true;
  chain.life = chain.chase_life;
  stopNormalStepAlarm();
  changeState(S::PINGPONG_RUSH);
  return true;
}

void PlayerBase::estadoPingPongRush() {
  PingPongRushData& chain = state_pingpong_rush_data;
  const PlayerBase* other = enemy();
  if (!other) {
    stopPingPongRush(true);
    return;
  }
  const double dist = distanceTo(*this, *other);
  if (!other->vulnerable_to_pingpong && dist > chain.follow_distance) {
    stopPingPongRush(true);
    return;
  }
  if (--chain.life <= 0) {
    stopPingPongRush(false);
    return;
  }
  sprite_index = sprite_delante;
  setDirection(directionForHit());
  image_angle = directionForImageAngle();
  friction = 0;
  gravity = 0;
  if (dist > chain.follow_distance)
    motionSet(directionForHit(), chain.chase_speed);
  else
    setSpeed(0);
}

bool PlayerBase::performPingPongRushHit() {
  if (!hasPingPongRushAvailable()) {
    stopPingPongRush(true);
    return false;
  }
  state_pingpong_rush_data.life = 0;
  state_hiper_punch_data.is_pingpong_rush = true;
  stopNormalStepAlarm();
  changeState(S::HIPER_PUNCH);
  if (auto* voices = world().get<roster::SoundManager>(sound_manager)) voices->playHitStrong();
  return true;
}

void PlayerBase::stopPingPongRush(bool reset) {
  state_pingpong_rush_data.life = 0;
  if (state == S::PINGPONG_RUSH) {
    roster::sound_stop(dash_dound);
    stopAllPhysics();
    toNormalstate();
    activarVuelo();
    setHspeed(0);
    setVspeed(0);
  }
  if (reset) resetPingPongRushChain();
}

// The ping-pong hit due next would land on the fighter carried out, or on the member who comes in,
// and the winner, frozen for the knock-out, would wake in its ping-pong pose with nothing left to
// end it. So the exchange ends here: the hits on both combo managers stop, and a winner held by it
// goes back to flight (at once, or on waking when it is already frozen).
void PlayerBase::endExchangeOnKnockOut() {
  stopPingPong(*this);
  PlayerBase* other = enemy();
  if (!other) return;
  stopPingPong(*other);
  if (!heldByTheExchange(other->is_paused ? other->_buffer_state : other->state)) return;
  if (other->is_paused)
    other->_buffer_alarms[kAlarmNormal] = 1;
  else
    other->toNormalstate();
}

void PlayerBase::resetPingPongRushChain() {
  state_pingpong_rush_data.is_chain_active = false;
  state_pingpong_rush_data.current_hits = 0;
  state_pingpong_rush_data.life = 0;
}

void PlayerBase::activarChoqueGolpes() {
  PlayerBase* other = enemy();
  if (!other || other->state == S::CHOQUE_FISICO || !controlable) return;
  state = S::CHOQUE_FISICO;
  other->state = S::CHOQUE_FISICO;
  stopAllPhysics();
  other->stopAllPhysics();
  executeTimeline(kChoqueGolpes);
}

}  // namespace combat
