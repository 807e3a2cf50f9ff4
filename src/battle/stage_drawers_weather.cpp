// The stages with weather: the ice world's clouds and sea, the ruined city's rain.
#include <cmath>

#include "platform/draw.h"
#include "platform/engine.h"
#include "battle/stage_drawers.h"

namespace battle {

// Gives each cloud a random place, frame, size and speed. The y range runs from 20 to the room's
// height less 450, so the room must be at least 470 px tall; a height of 1000 gives 20 to 550.
void IceStageDrawer::onCreate() {
  platform::Random& random = platform::engine().random();
  const int frames = platform::spriteFrames(cloud_);
  for (Cloud& c : clouds) {
    c.x = random.integer(0, static_cast<int>(roomWidth()));
    c.y = random.integer(20, static_cast<int>(roomHeight()) - 450);
    c.subimg = random.choose(frames);
    c.scale = random.real(0.5, 1.3);
    c.speed = random.real(0.15, 0.45);
  }
}

void IceStageDrawer::drawStage(const combat::CameraRect& view) {
  parallax(sky_, view);
  const double camera_x = view.left + view.width / 2;
  for (Cloud& c : clouds) {
    c.x -= c.speed;
    // The test uses the stored x, not the drawn one.
    if (c.x < -200) c.x = roomWidth() + 200;
    // Clouds follow 60 % of the camera's travel: with the camera centred on 1000, a cloud at 1500
    // is drawn at 1200.
    platform::drawSpriteExt(cloud_, c.subimg, camera_x + 0.4 * (c.x - camera_x), c.y, c.scale, c.scale, 0,
                            platform::c_white, 1);
  }
  water_scroll_x -= water_scroll_speed;
  const double origin = 0.45 * view.left + water_scroll_x;
  // Scales the water to 200 px tall; the floor of 1 avoids dividing by zero.
  const double scale = 200.0 / std::max(1, platform::spriteHeight(water_));
  const double tile = std::max(1.0, platform::spriteWidth(water_) * scale);
  // Spare tiles on both sides keep the view covered. With the view at 1000, 1000 wide, origin 450
  // and tile 400, first is 0 and count 5, so tiles start from 450 to 2050.
  const int first = static_cast<int>(std::floor((view.left - origin) / tile)) - 1;
  const int count = static_cast<int>(std::ceil(view.width / tile)) + 2;
  const double y = roomHeight() - 158;
  for (int i = first; i < first + count; ++i)
    platform::drawSpriteExt(water_, 0, origin + i * tile, y, scale, scale, 0, platform::c_white, 1);
  strip(ground_, 220);
}

void RuinedCityStageDrawer::onCreate() {
  platform::ParticleSystem* system = platform::createParticleSystem(world(), -40);
  rain_system = system->id();
  // Drops head within 10 degrees of 270, the heading gravity also pulls along.
  rain_type.setShape(platform::ParticleShape::Line)
      .setSize(0.1, 0.1, 0)
      .setColour(platform::makeColourRgb(190, 200, 255))
      .setAlpha2(0.8, 0.1)
      .setDirection(260, 280, 0)
      .setOrientation(270, 270, 0, false)
      .setSpeed(10, 14, 0)
      .setLife(25, 35)
      .setGravity(0.1, 270);
  rain_emitter = system->emitterCreate();
}

// The emitter goes before the system that holds it. Resetting both ids makes a later draw skip the
// rain.
void RuinedCityStageDrawer::onCleanUp() {
  if (auto* system = world().get<platform::ParticleSystem>(rain_system)) {
    system->emitterDestroy(rain_emitter);
    system->destroy();
  }
  rain_system = platform::noone;
  rain_emitter = -1;
}

void RuinedCityStageDrawer::drawStage(const combat::CameraRect& view) {
  roomLayer(back_);
  strip(ground_, 275);
  auto* system = world().get<platform::ParticleSystem>(rain_system);
  if (!system) return;
  // Follows the camera, so drops start along the view's top edge wherever it is.
  system->emitterRegion(rain_emitter, {view.left, view.left + view.width, view.top - 40, view.top + 10});
  system->emitterBurst(rain_emitter, rain_type, 1);
}

}  // namespace battle
