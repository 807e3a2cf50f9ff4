/*
 * Builds a plain fight on a floor and runs it until Escape leads back to the main menu.
 * setupBattleRooms must register the objects and the room before the room is entered; the room
 * then holds a single BattleArena, whose onCreate makes the floor and both fighters. The fighters
 * are kept as ids and looked up again at each use, so one that has gone is skipped. Each step
 * counts a frame, which times the go signal and drives the optional script, and the end step then
 * places the view around wherever the fighters have moved.
 */
#include "battle/arena.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_setup.h"
#include "combat/combo_manager.h"
#include "combat/condition_player_manager.h"
#include "combat/control.h"
#include "combat/hability_base.h"
#include "combat/hit_masks.h"
#include "combat/solid.h"
#include "combat/stats_manager.h"
#include "platform/draw.h"
#include "moves/move_timeline.h"
#include "platform/engine.h"
#include "roster/sound_manager.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace battle {
namespace {

constexpr int kEscape = 27;

// The first fighter of a side, or fighter 0 when a mode left the side empty.
int firstFighter(int side) {
  // Ids outside the character table are passed over, so a team of {-1, 5} gives fighter 5.
  for (int id : shell::global().team[side])
    if (id >= 0 && id < static_cast<int>(shell::global().character.size())) return id;
  platform::engine().log().write("battle: side " + std::to_string(side) + " has no fighter; fighter 0 stands in");
  return 0;
}

}  // namespace

// The floor comes first because createFighter sets each fighter down on it.
void BattleArena::onCreate() {
  combat::createFloor(world(), kFloorTop, kRoomWidth, kRoomHeight - kFloorTop);

  for (int side = 0; side < 2; ++side) fighters[side] = createFighter(side, firstFighter(side));
  auto* a = world().get<combat::PlayerBase>(fighters[0]);
  auto* b = world().get<combat::PlayerBase>(fighters[1]);
  // Both enemy links are set before either fighter turns, since faceToEnemy needs an enemy to
  // face. The angles are zeroed last, so both start level whatever the turning did to them.
  if (a && b) {
    a->enemigo = b->id();
    b->enemigo = a->id();
    a->faceToEnemy();
    b->faceToEnemy();
    a->image_angle = b->image_angle = 0;
  }
  // The script stays empty when there are no actions, and onStep takes that as nothing to run.
  if (!scriptedBattleActions().empty()) script.emplace(scriptedBattleActions());
}

// Makes one fighter with its combo manager and returns the fighter's id. The sides start 200
// pixels apart, at x 400 and 600.
int BattleArena::createFighter(int side, int fighter_id) {
  const bool cpu = shell::global().battle_control_cpu[side];
  const double start_x = side == 0 ? 400 : 600;
  combat::PlayerBase* fighter = nullptr;
  if (cpu) {
    fighter = world().create<combat::obj_control_cpu>(start_x, kFloorTop);
  } else {
    fighter = world().create<combat::obj_control_player>(start_x, kFloorTop);
  }
  fighter->controlable = !cpu;
  // The sprites must be loaded before sprite_idle is read for the picture and the mask, and both
  // are set before the fighter is placed on the floor.
  fighter->loadSprites(fighter_id);
  fighter->sprite_index = fighter->sprite_idle;
  fighter->mask_index = fighter->sprite_idle;
  combat::moveToFloor(*fighter);
  fighter->index_team = side;
  fighter->battle_side = side;
  fighter->battle_index = 0;
  // Created after the move to the floor, so it takes the fighter's settled position. The two hold
  // each other's ids.
  auto* combo = world().create<combat::ComboManager>(fighter->x, fighter->y);
  combo->delegate = fighter->id();
  fighter->_combo_manager = combo->id();
  // Negating the scale mirrors side 1 and keeps the size of the scale.
  if (side == 1) fighter->image_xscale = -fighter->image_xscale;
  return fighter->id();
}

void BattleArena::onStep() {
  ++frames;
  // The count goes up before this test, so the first step is frame 1 and equality lets the signal
  // fire once. A fighter that has already left INTRO keeps its state.
  if (frames == kGoFrame) {
    for (int id : fighters)
      if (auto* f = world().get<combat::PlayerBase>(id); f && f->state == combat::FighterState::INTRO)
        f->changeState(combat::FighterState::VOLANDO);
  }
  // Runs after the go signal, so actions due on frame 60 meet fighters already released from the
  // intro.
  if (script) script->step(world(), fighters, frames);
  if (platform::engine().input().keyPressed(kEscape)) platform::engine().gotoRoom(shell::rooms::kMainMenu);
}

// Frames the fighters at one room pixel a screen pixel, kept inside the room.
void BattleArena::onEndStep() {
  // The bounds start inside out, left at the right wall and right at 0, so the first box inside
  // the room replaces all four.
  double left = kRoomWidth, right = 0, top = kRoomHeight, bottom = 0;
  int tracked = 0;
  world().each<combat::PlayerBase>([&](combat::PlayerBase& f) {
    const platform::BBox box = f.bbox();
    left = std::min(left, box.left);
    right = std::max(right, box.right);
    top = std::min(top, box.top);
    bottom = std::max(bottom, box.bottom);
    ++tracked;
  });
  platform::View& view = platform::engine().view();
  view.width = 1920;
  view.height = 1080;
  // With no fighter to frame, the view keeps its last position; only its size has been set.
  if (tracked == 0) return;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  // The view's left edge may run from 0 to 3840 - 1920 = 1920. Fighters centred on x 500 would put
  // it at -460, which is held at 0.
  view.x = std::clamp(cx - view.width / 2, 0.0, kRoomWidth - view.width);
  view.y = std::clamp(cy - view.height / 2, 0.0, kRoomHeight - view.height);
}

void BattleArena::onDraw() {
  // A plain sky and floor until the stages come.
  platform::drawRectangleColour(0, 0, kRoomWidth, kFloorTop, platform::makeColourRgb(70, 110, 170), 1, false);
  platform::drawRectangleColour(0, kFloorTop, kRoomWidth, kRoomHeight, platform::makeColourRgb(92, 78, 60), 1, false);
  // Drawn after the floor, so this darker edge covers its top 8 pixels.
  platform::drawRectangleColour(0, kFloorTop, kRoomWidth, kFloorTop + 8, platform::makeColourRgb(60, 50, 40), 1, false);
}

void setupBattleRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<combat::obj_solid>();
  objects.add<combat::obj_control_player>();
  objects.add<combat::obj_control_cpu>();
  objects.add<combat::StatsManager>();
  objects.add<combat::ConditionPlayerManager>();
  objects.add<combat::ComboManager>();
  objects.add<combat::HabilityBase>();
  objects.add<combat::ThunderAddon>();
  objects.add<combat::obj_mask_hit_1>();
  objects.add<combat::obj_mask_hit_2>();
  objects.add<combat::SpecialHitTriggerCollisioner>();
  objects.add<BattleArena>();
  moves::defineCombatTimelines(engine.timelines());
  engine.rooms().add({.name = shell::rooms::kBattle,
                      .width = BattleArena::kRoomWidth,
                      .height = BattleArena::kRoomHeight,
                      .instances = {{"BattleArena", 0, 0, 100}}});
}

}  // namespace battle
