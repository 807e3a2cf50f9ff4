// The battle-level scripts that reach the battle's two frame players.
#include "moves/frame_player_scripts.h"

#include "battle/battle_control.h"
#include "platform/world.h"

namespace moves {
namespace {

// The controller keeps its players as instance ids, so the caller names the id field and the
// player is looked up afresh on each call. No pointer is held between calls that could outlive the
// battle. The result is null without a controller, and callers must test it.
template <class Player>
Player* battlePlayer(int battle::obj_battle_control::*field) {
  battle::obj_battle_control* control = battle::battleControl();
  return control ? control->world().get<Player>(control->*field) : nullptr;
}
combat::SpecialCinematicController* viewPlayer() {
  return battlePlayer<combat::SpecialCinematicController>(&battle::obj_battle_control::special_cinematic_controller);
}
combat::CinematicController* guiPlayer() {
  return battlePlayer<combat::CinematicController>(&battle::obj_battle_control::cinematic_controller);
}

}  // namespace

// The caller chooses the delegate here, whereas startCinematic() passes the controller's own id.
void startSpecialCinematic(int delegate, int sprite) {
  if (auto* p = viewPlayer()) p->startSpecialCinematic(delegate, sprite);
}
void nextSpecialCinematicFrame() {
  if (auto* p = viewPlayer()) p->nextFrame();
}
void prevSpecialCinematicFrame() {
  if (auto* p = viewPlayer()) p->prevFrame();
}
void repeatSpecialCinematicFrames(const std::vector<int>& frames, int steps) {
  if (auto* p = viewPlayer()) p->repeatFrames(frames, steps);
}
void stopSpecialCinematic() {
  if (auto* p = viewPlayer()) p->stopSpecialCinematic();
}

void startCinematic(int sprite) {
  battle::obj_battle_control* control = battle::battleControl();
  // The controller is dereferenced only inside this test: guiPlayer() returns a player only when
  // battleControl() gave a controller, so moving control->id() out of it would break calls made
  // outside a battle.
  if (auto* p = guiPlayer()) p->startCinematic(control->id(), sprite);
}
void nextCinematicFrame() {
  if (auto* p = guiPlayer()) p->nextFrame();
}
void repeatCinematicFrames(const std::vector<int>& frames, int steps) {
  if (auto* p = guiPlayer()) p->repeatFrames(frames, steps);
}
void stopCinematic() {
  if (auto* p = guiPlayer()) p->stopCinematic();
}

}  // namespace moves
