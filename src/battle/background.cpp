/*
 * Puts the chosen stage behind a battle and lays full-room effects over it. The stage id picks a
 * row of a table, and that row both registers and creates the drawer. The controller reads the
 * selected stage once, in onCreate, so the global must be set before then; it also makes a cloud
 * system that it destroys at clean-up. The effects are flags that onDraw reads: alarms end the
 * blackout and shrink the circle, while the flash fades as it is drawn.
 */
#include "battle/background.h"

#include <algorithm>

#include "battle/battle_link.h"
#include "battle/stage_drawers.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/world.h"
#include "shell/globals.h"

namespace battle {

// Without a current engine the object can still be constructed, and the battle link is left out.
obj_background::obj_background() {
  if (platform::Engine* engine = platform::Engine::current()) installBattleLink(*engine);
}
namespace {

// Plain function pointers let one table serve both registration and creation, so a new stage needs
// a single row. The row's position is its stage id.
struct DrawerRow {
  const char* name;
  StageDrawer* (*make)(platform::World&);
  void (*add)(platform::ObjectRegistry&);
};

// Gives each drawer class a function of the same signature, whose address fits the table. All
// drawers share one depth.
template <class T>
StageDrawer* make(platform::World& world) {
  return world.createDepth<T>(0, 0, StageDrawer::kDepth);
}
template <class T>
void add(platform::ObjectRegistry& objects) {
  objects.add<T>();
}

// By stage id; the last row serves every id outside the table.
constexpr DrawerRow kDrawers[] = {
    {"TulloHouseStageDrawer", make<TulloHouseStageDrawer>, add<TulloHouseStageDrawer>},
    {"GrassStageDrawer", make<GrassStageDrawer>, add<GrassStageDrawer>},
    {"MorgessaTournamentStageDrawer", make<MorgessaTournamentStageDrawer>, add<MorgessaTournamentStageDrawer>},
    {"LavaStageDrawer", make<LavaStageDrawer>, add<LavaStageDrawer>},
    {"MartialTournamentStageDrawer", make<MartialTournamentStageDrawer>, add<MartialTournamentStageDrawer>},
    {"TrabboTournamentStageDrawer", make<TrabboTournamentStageDrawer>, add<TrabboTournamentStageDrawer>},
    {"DhulvarLairStageDrawer", make<DhulvarLairStageDrawer>, add<DhulvarLairStageDrawer>},
    {"PlainsStageDrawer", make<PlainsStageDrawer>, add<PlainsStageDrawer>},
    {"VesharStageDrawer", make<VesharStageDrawer>, add<VesharStageDrawer>},
    {"UstaroSamaStageDrawer", make<UstaroSamaStageDrawer>, add<UstaroSamaStageDrawer>},
    {"VesharDestroyStageDrawer", make<VesharDestroyStageDrawer>, add<VesharDestroyStageDrawer>},
    {"QuarroxStageDrawer", make<QuarroxStageDrawer>, add<QuarroxStageDrawer>},
    {"AndroidCityStage", make<AndroidCityStage>, add<AndroidCityStage>},
    {"NexolGameDrawer", make<NexolGameDrawer>, add<NexolGameDrawer>},
    {"IslandStageDrawer", make<IslandStageDrawer>, add<IslandStageDrawer>},
    {"TimeChamberStageDrawer", make<TimeChamberStageDrawer>, add<TimeChamberStageDrawer>},
    {"DesertStageDrawer", make<DesertStageDrawer>, add<DesertStageDrawer>},
    {"PlanetMorvashStageDrawer", make<PlanetMorvashStageDrawer>, add<PlanetMorvashStageDrawer>},
    {"NeoPlanetMorvash", make<NeoPlanetMorvash>, add<NeoPlanetMorvash>},
    {"OceanStageDrawer", make<OceanStageDrawer>, add<OceanStageDrawer>},
    {"VesharNightStageDrawer", make<VesharNightStageDrawer>, add<VesharNightStageDrawer>},
    {"WestCityStageDrawer", make<WestCityStageDrawer>, add<WestCityStageDrawer>},
    {"DarkForestStageDrawer", make<DarkForestStageDrawer>, add<DarkForestStageDrawer>},
    {"RuinedCityStageDrawer", make<RuinedCityStageDrawer>, add<RuinedCityStageDrawer>},
    {"IceStageDrawer", make<IceStageDrawer>, add<IceStageDrawer>},
};
// Counted from the table, so the range of accepted ids grows with it.
constexpr int kStages = sizeof(kDrawers) / sizeof(kDrawers[0]);
constexpr int kTimeChamber = 15;

// Ids 0 to 24 pick their own row. Anything else, such as -1 or 25, gets row 15,
// TimeChamberStageDrawer.
const DrawerRow& rowFor(int stage_id) {
  return kDrawers[stage_id >= 0 && stage_id < kStages ? stage_id : kTimeChamber];
}

}  // namespace

StageDrawer* createStageDrawer(platform::World& world, int stage_id) { return rowFor(stage_id).make(world); }

void addStageDrawers(platform::ObjectRegistry& objects) {
  for (const DrawerRow& row : kDrawers) row.add(objects);
  // This drawer has no row in the table, so no stage id creates it and it is registered by hand.
  objects.add<CityStageDrawer>();
}

int obj_background::createBackgroundDrawer() {
  return createStageDrawer(world(), shell::global().background_selected)->id();
}

void obj_background::onCreate() {
  depth = kDepth;
  background_drawer = createBackgroundDrawer();
  partSystemClouds = platform::createParticleSystem(world(), -50)->id();
  // Starts from a fresh type, so no earlier setting carries over. Speed and life have equal
  // bounds: each cloud drifts left at 4 pixels a step for 300 steps, 1200 pixels in all.
  clouds = platform::ParticleType{};
  clouds.setShape(platform::ParticleShape::Cloud)
      .setColour(platform::c_white)
      .setSize(4, 10, 0)
      .setSpeed(4, 4, 0)
      .setDirection(180, 180, 0)
      .setLife(300, 300);
}

void obj_background::onCleanUp() {
  // The cloud system ends with the backdrop that made it, not with the room only.
  if (platform::Instance* system = world().find(partSystemClouds)) system->destroy();
  // Forgetting the id keeps a later createCloud from reaching the destroyed system.
  partSystemClouds = platform::noone;
}

void obj_background::createCloud(double x, double y) {
  // Adds one cloud, or nothing when the system is gone.
  if (auto* system = world().get<platform::ParticleSystem>(partSystemClouds)) system->burst(clouds, x, y, 1);
}

// A call during a fade starts it again from full white.
void obj_background::createFlashEffect() {
  flashEffect = true;
  flash_alpha = 1;
}

// A second call replaces the time left instead of adding to it, so the latest call decides when
// the black ends, even if that is sooner.
void obj_background::blackFor(int frames) {
  blackmode = true;
  alarm[kAlarmBlack] = frames;
}

void obj_background::onAlarm(int index) {
  switch (index) {
    case kAlarmBlack:
      blackmode = false;
      break;
    case kAlarmCircle:
      // The alarm sets itself again to take 5 off the radius each step. A radius of 12 goes to 7,
      // 2 and 0, where the circle is switched off; one last alarm then finds 0 and does not renew
      // itself.
      if (radioColor > 0) {
        radioColor = std::max(0.0, radioColor - 5);
        alarm[kAlarmCircle] = 1;
      }
      if (radioColor <= 0) drawCircle = false;
      break;
    default:
      break;
  }
}

// The order sets what covers what: black hides the circle, and the flash goes over both.
void obj_background::onDraw() {
  const double w = platform::engine().roomWidth(), h = platform::engine().roomHeight();
  if (drawCircle) {
    // The drawing colour is shared with whatever draws next, so it is put back after the circle.
    const uint32_t previous = platform::drawGetColour();
    platform::drawSetColour(color);
    platform::drawCircle(x_circle, y_circle, radioColor, false);
    platform::drawSetColour(previous);
  }
  if (blackmode) platform::drawRectangleColour(0, 0, w, h, platform::c_black, 1, false);
  if (flashEffect) {
    platform::drawRectangleColour(0, 0, w, h, platform::c_white, flash_alpha, false);
    // Fading after the rectangle is drawn shows the first frame at full strength. The flash lasts
    // ten draws, at alpha 1.0 down to 0.1, and its pace follows draws, not steps.
    fadeFlash();
  }
}

void obj_background::fadeFlash() {
  flash_alpha -= 0.1;
  // Ten fades of 0.1 leave a rounding hair above 0; that is the end too.
  if (flash_alpha <= 1e-9) {
    flash_alpha = 0;
    flashEffect = false;
  }
}

// Lets code without a pointer to the backdrop start a flash; with no backdrop in the world nothing
// happens.
void createFlashEffect(platform::World& world) {
  world.each<obj_background>([](obj_background& backdrop) { backdrop.createFlashEffect(); });
}

}  // namespace battle
