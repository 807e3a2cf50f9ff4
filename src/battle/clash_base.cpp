/*
 * Both clashes share this code, which resolves the two fighters from stored instance ids at each
 * use, deals the closing blow and redraws the bar from the current balance.
 */
#include "battle/clash_minigames.h"

#include "combat/move_primitives.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/mathutil.h"
#include "platform/world.h"

namespace battle {

// Null once the fighter is gone, so callers test both sides before using either.
combat::PlayerBase* ClashManagerBase::left() const { return world().get<combat::PlayerBase>(leftPlayer); }
combat::PlayerBase* ClashManagerBase::right() const { return world().get<combat::PlayerBase>(rightPlayer); }

void ClashManagerBase::strike(combat::PlayerBase& striker, combat::PlayerBase& other) {
  // The scripted hit lands on the striker's opponent, which in a clash is the other fighter.
  const double dir = platform::point_direction(striker.x, striker.y, other.x, other.y);
  combat::hurtInCinematic(striker, kStrikeDamage, dir, kStrikeImpulse, combat::HurtType::HEAVY, kStrikeReturn);
}

void ClashManagerBase::onDrawGui() {
  namespace d = platform;
  const double m = barSplit();
  d::drawRectangleColour(kBarLeft, kBarTop, kBarRight, kBarBottom, 32768, 1, false);
  // Painted over the full-width bar, so it must come second. At balance 50 the split is 600 + 50 *
  // 850 / 100 = 1025, the middle.
  d::drawRectangleColour(kBarLeft, kBarTop, m, kBarBottom, 255, 1, false);
  d::drawSpriteExt(d::spriteIndex("spr_buffer_stat"), markerFrame(), m - 44, 945, 5, 5, 0, 0xFFFFFF, 1);
}

}  // namespace battle
