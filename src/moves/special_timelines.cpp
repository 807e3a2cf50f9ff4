// tml_generic_intro (179) and tml_generic_transform (180), as data: a moment per entry. The
// transformation's hand-over is not here: `transform` adds it for its own run, two steps after
// the last moment.
#include "moves/special_timelines.h"

#include "battle/battle_control.h"
#include "combat/camera_helpers.h"
#include "combat/player_base.h"
#include "moves/move_timeline.h"
#include "platform/engine.h"
#include "roster/sound.h"

namespace moves {
namespace {

using combat::PlayerBase;

std::vector<MoveMoment> genericIntro() {
  return {
      {0, {[](PlayerBase& f) {
         f.sprite_index = f.sprite_idle;
         f.image_speed = 0.2;
       }}},
      {30, {[](PlayerBase& f) {
         if (battle::obj_battle_control* control = battle::battleControl()) control->introEnded(f);
       }}},
  };
}

std::vector<MoveMoment> genericTransform() {
  return {
      {0,
       {[](PlayerBase& f) {
          f.sprite_index = f.sprite_carga;
          f.image_speed = 0.3;
        },
        [](PlayerBase& f) { combat::fijarCamara(f.id(), -1, 0.3, false); },
        [](PlayerBase&) { roster::sound_play("snd_cargar"); }}},
      {60,
       {[](PlayerBase&) { combat::temblarCamara(5); }, [](PlayerBase&) { roster::sound_stop("snd_cargar"); },
        [](PlayerBase&) { roster::sound_play("sfx_hitpulse"); }}},
  };
}

}  // namespace

void defineSpecialTimelines(platform::TimelineRegistry& timelines) {
  defineMoveTimeline(timelines, kGenericIntro, "tml_generic_intro", genericIntro());
  defineMoveTimeline(timelines, kGenericTransform, "tml_generic_transform", genericTransform());
}

}  // namespace moves
