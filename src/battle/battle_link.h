#pragma once
// The battle's answers to its fighters (combat/battle_link.h) and its camera's to whoever directs
// it (combat/camera_helpers.h), handed down to the engine. The battle's rooms install them as
// they are registered, and its controller, HUD, backdrop and camera as they are made, so a
// battle built piece by piece answers as a whole one does.
namespace platform {
class Engine;
}

namespace battle {

// Installs both on the engine unless it holds them already.
void installBattleLink(platform::Engine& engine);
// The camera's half alone.
void installCameraDirector(platform::Engine& engine);

}  // namespace battle
