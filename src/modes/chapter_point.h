#pragma once
// A chapter marker a room can place: a red disc with a black centre at its own position. The
// saga map draws its own nodes; nothing in the game creates one yet.
#include "platform/instance.h"

namespace modes {

class ChapterPoint : public platform::Instance {
  GAME_OBJECT(ChapterPoint, platform::Instance)

 public:
  void onDraw() override;
};

}  // namespace modes
