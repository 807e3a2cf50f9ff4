#include "battle/controller_hook.h"

#include "platform/engine.h"
#include "platform/instance.h"

namespace battle {
namespace {

const ControllerQueries* queries() {
  platform::Engine* engine = platform::Engine::current();
  return engine ? engine->services().find<ControllerQueries>() : nullptr;
}

}  // namespace

void setControllerQueries(ControllerQueries q) {
  if (platform::Engine* engine = platform::Engine::current()) engine->services().get<ControllerQueries>() = q;
}

bool battleControllerExists() {
  const ControllerQueries* q = queries();
  return q && q->exists && q->exists();
}

int battleControllerPlayer(int side) {
  const ControllerQueries* q = queries();
  if (!battleControllerExists() || !q->player) return platform::noone;
  return q->player(side);
}

}  // namespace battle
