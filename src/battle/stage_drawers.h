/*
 * Each class here paints one stage back to front in drawStage, whose argument is the camera's
 * rectangle. The sprites are looked up by name once, in the member initialisers, and kept as
 * integer indices that drawStage hands to the drawing helpers it inherits. Most stages hold
 * nothing else. Where something moves, its offset is a member that drawStage itself advances, so
 * that motion is paced by draws; only the planet's bob is worked out in onStep. Three stages need
 * onCreate to run before their first draw, and the rain's particle system is given back in
 * onCleanUp.
 */
#pragma once
// The 26 stage drawers, one a stage (CityStageDrawer is chosen by none). The still ones are in
// stage_drawers_still.cpp, the ones with moving parts in stage_drawers_moving.cpp and
// stage_drawers_weather.cpp.
#include <array>

#include "battle/stage_drawer.h"
#include "platform/particles.h"

namespace battle {


class TulloHouseStageDrawer : public StageDrawer {
  GAME_OBJECT(TulloHouseStageDrawer, StageDrawer)
 public:
  // Advanced once at the start of each draw, then painted between the sky and the far strip, so
  // the house and both ground layers cover the clouds.
  DriftingClouds clouds;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_stage_tullo_4"), cloud_ = sprite("bgnd_grass_cloud"), far_ = sprite("bgnd_stage_tullo_5"),
      house_ = sprite("bgnd_stage_tullo_3"), ground_ = sprite("bgnd_stage_tullo_1"),
      front_ = sprite("bgnd_stage_tullo_2");
};

class GrassStageDrawer : public StageDrawer {
  GAME_OBJECT(GrassStageDrawer, StageDrawer)
 public:
  // The same cloud sprite as the Tullo house, but painted last, so here the clouds pass in front
  // of the back and floor strips.
  DriftingClouds clouds;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_grass_sky"), back_ = sprite("bgnd_grass_back"), floor_ = sprite("bgnd_grass_floor"),
      cloud_ = sprite("bgnd_grass_cloud");
};

class MorgessaTournamentStageDrawer : public StageDrawer {
  GAME_OBJECT(MorgessaTournamentStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_morgessa_tournament_back"), floor_ = sprite("bgnd_morgessa_tournament_floor");
};

class LavaStageDrawer : public StageDrawer {
  GAME_OBJECT(LavaStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("background_volcano"), ground_ = sprite("spr_stage_lava_ground");
};

class MartialTournamentStageDrawer : public StageDrawer {
  GAME_OBJECT(MartialTournamentStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("spr_tournament_background"), base_ = sprite("spr_tournament_base");
};

class TrabboTournamentStageDrawer : public StageDrawer {
  GAME_OBJECT(TrabboTournamentStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_trabbo_tournament"), floor_ = sprite("bgnd_stage_trabbo_tournament_floor");
};

class DhulvarLairStageDrawer : public StageDrawer {
  GAME_OBJECT(DhulvarLairStageDrawer, StageDrawer)
 public:
  // Moved on once per draw and painted before the two floor rows, which therefore lie over it.
  ScrollingRow fog;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_stage_dhulvar_lair"), layer_ = sprite("bgnd_stage_dhulvar_lair_layer_2"),
      fog_ = sprite("bgnd_stage_dhulvar_lair_fog"), floor_ = sprite("bgnd_stage_dhulvar_lair_floor"),
      floor2_ = sprite("bgnd_stage_dhulvar_lair_floor_2");
};

class PlainsStageDrawer : public StageDrawer {
  GAME_OBJECT(PlainsStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_stage_plains_layer_2"), mountains_ = sprite("bgnd_stage_plains_layer_3"),
      ground_ = sprite("bgnd_stage_plains_1");
};

class VesharStageDrawer : public StageDrawer {
  GAME_OBJECT(VesharStageDrawer, StageDrawer)
 public:
  // Painted after every other layer of this stage, the house and the base included.
  DriftingClouds clouds;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("background_veshar_fondo"), house_ = sprite("background_veshar_decoration_1"),
      water_ = sprite("background_veshar_water"), base_ = sprite("background_veshar_base"),
      cloud_ = sprite("background_veshar_cloud");
};

class UstaroSamaStageDrawer : public StageDrawer {
  GAME_OBJECT(UstaroSamaStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int palace_ = sprite("bgnd_ustarosama_palace"), stage_ = sprite("bgnd_ustarosama_palace_stage");
};

class VesharDestroyStageDrawer : public StageDrawer {
  GAME_OBJECT(VesharDestroyStageDrawer, StageDrawer)
 public:
  // Painted over the sky and under the ground strip, with its top edge placed from the room's
  // height.
  ScrollingRow lava;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_veshardestr_sky"), lava_ = sprite("bgnd_veshardestr_lava"),
      ground_ = sprite("bgnd_veshardestr_ground");
};

class QuarroxStageDrawer : public StageDrawer {
  GAME_OBJECT(QuarroxStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("Sprite2398"), ground_ = sprite("Sprite2399");
};

// Shares its sky sprite with CityStageDrawer and its ground sprite with WestCityStageDrawer, so
// changing either picture changes two stages.
class AndroidCityStage : public StageDrawer {
  GAME_OBJECT(AndroidCityStage, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_stage_city_sky"), far_ = sprite("spr_stage_andCity_sky_1"),
      ground_ = sprite("spr_stage_andCity_ground");
};

class NexolGameDrawer : public StageDrawer {
  GAME_OBJECT(NexolGameDrawer, StageDrawer)
 public:
  // How far left of the view the first far tile starts. It grows by 0.05 a draw and is wrapped at
  // the tile's width, so it stays below one tile and the row has no gap at the view's left edge. A
  // tile 1000 px wide comes round after 20000 draws.
  double bg_offset = 0;
  // The far layer's tile: as tall as the view, as wide as its sprite's shape makes it (a sprite
  // without height counts as 1 px tall).
  double tileWidth(const combat::CameraRect& view) const;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int far_ = sprite("bgnd_stage_island_2"), sky_ = sprite("bgnd_nexolgame_sky_2"),
      ground_ = sprite("bgnd_nexolgame_ground");
};

class IslandStageDrawer : public StageDrawer {
  GAME_OBJECT(IslandStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_island_2"), far_ = sprite("bgnd_stage_island_1");
};

class TimeChamberStageDrawer : public StageDrawer {
  GAME_OBJECT(TimeChamberStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int room_ = sprite("bgnd_stage_time_chamber");
};

class DesertStageDrawer : public StageDrawer {
  GAME_OBJECT(DesertStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_desert_1"), ground_ = sprite("bgnd_stage_desert_2");
};

class PlanetMorvashStageDrawer : public StageDrawer {
  GAME_OBJECT(PlanetMorvashStageDrawer, StageDrawer)
 public:
  // Pixels the far layer sinks for each unit of position: a sample of 0.5 draws it 25 px lower
  // than a sample of 0.
  static constexpr double kBob = 50;
  int curve = 0;  // the game's first animation curve, channel "curva1"
  // Phase of the bob, moved on by 0.01 a step. From 0.99 it reaches 1 and goes back to 0 within
  // the same step, so the curve is never sampled at 1.
  double percent = 0;
  // The curve's value from the latest step. Drawing only reads it, so several draws between two
  // steps show the same height.
  double position = 0;
  void onStep() override;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_planet_morvash_1"), far_ = sprite("bgnd_stage_planet_morvash_4"),
      ground_ = sprite("bgnd_stage_planet_morvash_2");
};

class NeoPlanetMorvash : public StageDrawer {
  GAME_OBJECT(NeoPlanetMorvash, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_neo_planet_1"), far_ = sprite("bgnd_stage_neo_planet_2"),
      ground_ = sprite("bgnd_stage_neo_planet_3");
};

class OceanStageDrawer : public StageDrawer {
  GAME_OBJECT(OceanStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_island_2"), sea_ = sprite("bgnd_stage_ocean"), floor_ = sprite("bgnd_grass_floor");
};

class VesharNightStageDrawer : public StageDrawer {
  GAME_OBJECT(VesharNightStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("Sprite2969"), room_ = sprite("Sprite2968");
};

class WestCityStageDrawer : public StageDrawer {
  GAME_OBJECT(WestCityStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("Sprite2971"), far_ = sprite("Sprite2970"), ground_ = sprite("spr_stage_andCity_ground");
};

class DarkForestStageDrawer : public StageDrawer {
  GAME_OBJECT(DarkForestStageDrawer, StageDrawer)
 public:
  static constexpr int kClouds = 7;
  // Shared travel of all seven clouds. Each draw adds cloud_speed and wraps the sum at cloud_wrap,
  // so the clouds keep their spacing as they move right.
  double cloud_time_offset = 0;
  double cloud_speed = 1.25;
  // Divisor of both fmod calls in drawStage. Drawing before onCreate would divide by 0, give NaN,
  // and leave cloud_time_offset NaN from then on.
  double cloud_wrap = 0;  // room width + 400, set at creation
  // Taken off after wrapping, so that a cloud jumps back while outside the room: with a room 1920
  // wide the wrap is 2320, and x runs from -200 to just under 2120.
  double cloud_margin = 200;
  // This array and the next two are read with the same index, one entry per cloud, so they must be
  // changed together.
  std::array<double, kClouds> cloud_offsets{0, 260, 520, 820, 1080, 1340, 1600};
  std::array<double, kClouds> cloud_heights{160, 280, 360, 460, 560, 660, 780};
  // Taken modulo the sprite's frame count when drawn, so a cloud sprite with fewer than four
  // frames still gets a valid frame.
  std::array<int, kClouds> cloud_frames{0, 1, 2, 3, 0, 1, 2};
  // Red is in the low byte: 24 + 46 * 256 + 38 * 65536 = 2502168. It tints the back sprite, which
  // is stretched over the view.
  uint32_t background_colour = 2502168;  // red 24, green 46, blue 38
  // Sizes read once in onCreate. They set the rocks' height above the floor and their spacing:
  // large rocks overlap by 32 px and small ones stand 72 px apart, with a step of at least 1 so
  // the loops end.
  double floor_h = 0, rock_large_w = 0, rock_large_h = 0, rock_small_w = 0, rock_small_h = 0;
  void onCreate() override;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_island_2"), floor_ = sprite("_1_0_0"), rock_large_ = sprite("_1_1_2"),
      rock_small_ = sprite("_1_1_4"), cloud_ = sprite("bgnd_grass_cloud");
};

class RuinedCityStageDrawer : public StageDrawer {
  GAME_OBJECT(RuinedCityStageDrawer, StageDrawer)
 public:
  // Kept as an id, not a pointer, and looked up at each use, so a system that has already gone is
  // noticed and skipped.
  int rain_system = platform::noone;  // its own particle system, depth -40
  // The look and motion of one drop, set in onCreate and passed along with each burst.
  platform::ParticleType rain_type;
  // Has meaning only together with rain_system, which created it; the two are set and reset
  // together.
  int rain_emitter = -1;
  void onCreate() override;
  void onCleanUp() override;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int back_ = sprite("bgnd_stage_ruined_city_1"), ground_ = sprite("bgnd_stage_ruined_city_2");
};

class IceStageDrawer : public StageDrawer {
  GAME_OBJECT(IceStageDrawer, StageDrawer)
 public:
  // One cloud's own state. The x here is its place before parallax, so it differs from where the
  // cloud is drawn unless it is level with the camera's centre. Speed is in pixels per draw,
  // leftwards.
  struct Cloud {
    double x = 0, y = 0;
    int subimg = 0;
    double scale = 1, speed = 0;
  };
  // All zero until onCreate scatters them; undisturbed defaults would stack eight still clouds in
  // the top left.
  std::array<Cloud, 8> clouds{};
  // Falls by water_scroll_speed each draw and is not wrapped; drawStage instead works out which
  // tiles reach the view.
  double water_scroll_x = 0;
  double water_scroll_speed = 0.3;
  void onCreate() override;

 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_ice_layer_4"), cloud_ = sprite("bgnd_grass_cloud"), water_ = sprite("bgnd_ice_layer_2"),
      ground_ = sprite("bgnd_ice_layer_1");
};

class CityStageDrawer : public StageDrawer {
  GAME_OBJECT(CityStageDrawer, StageDrawer)
 protected:
  void drawStage(const combat::CameraRect& view) override;
  int sky_ = sprite("bgnd_stage_city_sky"), far_ = sprite("bgnd_stage_city_sky_2"),
      street_ = sprite("bgnd_stage_city_street");
};

}  // namespace battle
