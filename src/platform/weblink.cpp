#include "platform/weblink.h"

#include <SDL.h>

#include <string>

#include "platform/engine.h"

namespace platform {

bool openCreditsLink() {
  Engine* e = Engine::current();
  if (!e || e->config().headless) {
    debugLog(std::string("open web link (headless, not opened): ") + kCreditsLink);
    return true;
  }
  if (SDL_OpenURL(kCreditsLink) != 0) {
    debugLog(std::string("cannot open web link ") + kCreditsLink + ": " + SDL_GetError());
    return false;
  }
  debugLog(std::string("open web link: ") + kCreditsLink);
  return true;
}

}  // namespace platform
