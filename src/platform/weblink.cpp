/*
 * Passes the current game's credits link to SDL and logs the outcome; without an engine or a link
 * it returns false first.
 */
#include "platform/weblink.h"

#include <SDL.h>

#include <string>

#include "platform/engine.h"

namespace platform {

bool openCreditsLink() {
  Engine* e = Engine::current();
  const std::string link = e ? e->game().credits_link : std::string();
  if (link.empty()) {
    debugLog("no web link to open");
    return false;
  }
  // Counts as success, though no browser is started.
  if (e->config().headless) {
    debugLog("open web link (headless, not opened): " + link);
    return true;
  }
  if (SDL_OpenURL(link.c_str()) != 0) {
    debugLog("cannot open web link " + link + ": " + SDL_GetError());
    return false;
  }
  debugLog("open web link: " + link);
  return true;
}

}  // namespace platform
