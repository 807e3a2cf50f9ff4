// The three frame players.
#include "combat/frame_players.h"

#include <utility>

#include "combat/camera_helpers.h"
#include "combat/frame_loop.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/world.h"

namespace combat {
namespace {

// Shown while the art plays, hidden again at its stop.
void showDelegate(platform::World& world, int delegate, bool shown) {
  // The id is looked up at each call because the fighter may have ended since the start; a missing
  // one is skipped.
  if (platform::Instance* d = world.find(delegate)) d->visible = shown;
}

// Over the whole GUI, whatever the window's size: the GUI space is what is scaled into it.
void drawOverGui(int sprite, double frame, double w, double h) {
  // A negative index means no sprite, so nothing is drawn.
  if (sprite < 0) return;
  platform::drawSpriteStretchedExt(sprite, frame, 0, 0, w, h, platform::c_white, 1);
}

}  // namespace

// --- The battle's players ---

void BattleFramePlayer::onCreate() {
  depth = kDepth;
  visible = false;
  // With automatic animation off, the frame moves only through the stepping methods and the loop's
  // alarm.
  image_speed = 0;
}

// A loop armed earlier is not cancelled here and would step the new art as well. The delegate's id
// is overwritten, so stop() has to come before a start for another fighter, or the former one
// stays hidden.
void BattleFramePlayer::start(int who, int sprite) {
  delegate = who;
  sprite_index = sprite;
  image_speed = 0;
  draw_active = true;
  visible = true;
  showDelegate(world(), delegate, false);
}

// The shown frame does not change until the alarm first fires. With {0, 1, 2} the position starts
// at 0 and that firing shows entry 1; with {5, 6, 7} it starts at 5, beyond the list, and wraps to
// entry 0, which shows 5.
void BattleFramePlayer::repeatFrames(const std::vector<int>& frames, int steps) {
  startFrameLoop(frame_list, repeat_speed, repeat_index, alarm[kAlarmLoop], frames, steps);
}

void BattleFramePlayer::stop() {
  showDelegate(world(), delegate, true);
  draw_active = false;
  visible = false;
  // -1 disarms the alarm; left armed, the loop would go on changing the frame of the hidden art
  // and of the next one started.
  alarm[kAlarmLoop] = -1;
}

// The alarm slot goes in by reference, so each step arms the next one itself; an empty list
// returns before that and the loop ends.
void BattleFramePlayer::onAlarm(int index) {
  if (index == kAlarmLoop) stepFrameLoop(frame_list, repeat_speed, repeat_index, alarm[kAlarmLoop], image_index);
}

void SpecialCinematicController::onDraw() {
  if (!draw_active || sprite_index < 0) return;
  // Hiding is repeated at each draw, so a delegate shown by other code in the meantime disappears
  // again. If it is gone, the art plays on with the last facing copied.
  if (platform::Instance* d = world().find(delegate)) {
    d->visible = false;
    facing = d->image_xscale < 0 ? -1 : 1;
  }
  const combat::CameraRect view = combat::cameraRect();
  screen_w = view.width;
  screen_h = view.height;
  // For a view from 100 with width 640, left is 100 and right 740; facing left they become 740 and
  // 100, which flips the art.
  double left = view.left, right = view.left + view.width;
  const double top = view.top, bottom = view.top + view.height;
  // A caster facing left sees its art mirrored: the left and right corners swap.
  if (facing < 0) std::swap(left, right);
  // The corners go clockwise from the sprite's own top left; another order would twist the
  // picture.
  platform::drawSpritePos(sprite_index, image_index, left, top, right, top, right, bottom, left, bottom, 1);
}

// --- CinematicDrawer ---

CinematicDrawer* createCinematicDrawer(combat::PlayerBase& fighter) {
  auto* drawer = fighter.world().createDepth<CinematicDrawer>(fighter.x, fighter.y, CinematicDrawer::kCreationDepth);
  // Must be set before the drawer's first step, since onStep destroys a drawer whose delegate is
  // not found.
  drawer->delegate = fighter.id();
  fighter._cinematic_controller = drawer->id();
  return drawer;
}

CinematicDrawer* cinematicDrawer(combat::PlayerBase& fighter) {
  return fighter.world().get<CinematicDrawer>(fighter._cinematic_controller);
}

void CinematicDrawer::onCreate() {
  depth = kDepth;
  visible = false;
  image_speed = 0;
  // The GUI size is read once, so a later change of it does not reach this drawer.
  mywidth = platform::guiWidth();
  myheight = platform::guiHeight();
}

void CinematicDrawer::draw_cinematic(int who, int sprite) {
  delegate = who;
  sprite_index = sprite;
  image_speed = 0;
  draw = true;
  visible = true;
  showDelegate(world(), delegate, false);
}

void CinematicDrawer::repeatCinematicAnimations(const std::vector<int>& frames, int steps) {
  startFrameLoop(list_animations, repeat_speed, repeat_index, alarm[kAlarmLoop], frames, steps);
}

void CinematicDrawer::endAnimation() {
  showDelegate(world(), delegate, true);
  draw = false;
  visible = false;
}

void CinematicDrawer::onStep() {
  // A fighter's drawer lives as long as its fighter.
  if (!world().find(delegate)) destroy();
}

void CinematicDrawer::onAlarm(int index) {
  if (index == kAlarmLoop) stepFrameLoop(list_animations, repeat_speed, repeat_index, alarm[kAlarmLoop], image_index);
}

void CinematicDrawer::onDrawGui() {
  if (!draw) return;
  // Hidden again at each draw, so that nothing that shows the fighter during the art leaves it
  // standing beside it.
  showDelegate(world(), delegate, false);
  drawOverGui(sprite_index, image_index, mywidth, myheight);
}

void CinematicController::onCreate() {
  // The base sets the depth, hides the player and stops automatic animation; without this call
  // those defaults would be lost.
  Super::onCreate();
  screen_w = platform::guiWidth();
  screen_h = platform::guiHeight();
}

void CinematicController::onDrawGui() {
  if (!draw_active) return;
  showDelegate(world(), delegate, false);
  drawOverGui(sprite_index, image_index, screen_w, screen_h);
}

}  // namespace combat
