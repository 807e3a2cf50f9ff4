#include "battle/controller_hook.h"

#include "platform/instance.h"

namespace battle {
namespace {
ControllerQueries queries;
}

void setControllerQueries(ControllerQueries q) { queries = q; }

bool battleControllerExists() { return queries.exists && queries.exists(); }

int battleControllerPlayer(int side) {
  if (!battleControllerExists() || !queries.player) return platform::noone;
  return queries.player(side);
}

}  // namespace battle
