/*
 * Registers the object types of both minigames with the engine, then adds a room for each that
 * names its starting instances by type.
 */
#include "modes/prototype_rooms.h"

#include "modes/prototype_boss.h"
#include "modes/prototype_snake_way.h"
#include "platform/engine.h"

namespace modes {

void setupPrototypeRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<BossBattleControl1>();
  objects.add<Boss1Player>();
  objects.add<BossMauvrekMorvash>();
  objects.add<PunchBoss>();
  objects.add<DamageObject>();
  objects.add<MiniGameSnakeWayController>();
  objects.add<TarquoSnakeWay>();
  objects.add<EnemySnakeWay>();
  // The controller is the sole instance listed, since its onCreate makes the fighter and the boss.
  engine.rooms().add({.name = kRoomBossBattle,
                      .width = 960,
                      .height = 540,
                      .instances = {{"BossBattleControl1", 0, 0, 0}}});
  // The runner's y of 272 equals kEnemyY, which puts obstacles on its ground line.
  engine.rooms().add({.name = kRoomSnakeWay,
                      .width = 960,
                      .height = 540,
                      .instances = {{"MiniGameSnakeWayController", 0, 0, 0}, {"TarquoSnakeWay", 120, 272, -3}}});
}

}  // namespace modes
