// The generic combat timelines that code starts by number, as data: a moment per line.
#include "combat/player_base.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"
#include "roster/sound.h"

namespace moves {
namespace {

using combat::PlayerBase;

// tml_change_dead_animation: a knocked-out fighter with a team member to bring in teleports
// away; the battle loads the next member into it 40 frames after the knock-out.
std::vector<MoveMoment> changeDeadAnimation() {
  return {
      {0, {[](PlayerBase& f) { f.setSpeed(0); }, [](PlayerBase& f) { f.image_angle = 0; }}},
      {10,
       {[](PlayerBase& f) { f.sprite_index = platform::spriteIndex("spr_generic_dash"); },
        [](PlayerBase& f) { f.image_speed = 0.3; }, [](PlayerBase&) { roster::sound_play("snd_teletransport"); }}},
      {35, {}},
  };
}

}  // namespace

void defineCombatTimelines(platform::TimelineRegistry& timelines) {
  defineMoveTimeline(timelines, 91, "tml_change_dead_animation", changeDeadAnimation());
  defineMeleeTimelines(timelines);
}

}  // namespace moves
