/*
 * Reaches the battle controller through callbacks kept in the current engine's services; with no
 * engine, no callbacks or no controller, the queries answer false or noone.
 */
#include "battle/controller_hook.h"

#include "platform/engine.h"
#include "platform/instance.h"

namespace battle {
const ControllerQueries* controllerQueries() {
  platform::Engine* engine = platform::Engine::current();
  return engine ? engine->services().find<ControllerQueries>() : nullptr;
}

void setControllerQueries(ControllerQueries q) {
  // Without a current engine the callbacks are dropped, so register them once it exists.
  if (platform::Engine* engine = platform::Engine::current()) engine->services().get<ControllerQueries>() = q;
}

bool battleControllerExists(const ControllerQueries* q) { return q && q->exists && q->exists(); }

bool battleControllerExists() { return battleControllerExists(controllerQueries()); }

int battleControllerPlayer(int side) {
  const ControllerQueries* q = controllerQueries();
  if (!battleControllerExists(q) || !q->player) return platform::noone;
  return q->player(side);
}

}  // namespace battle
