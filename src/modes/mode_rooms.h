#pragma once
// The room names the modes use; they all live with the shell's, so each name is written once.
#include "shell/rooms.h"

namespace modes::rooms {
using namespace shell::rooms;
}  // namespace modes::rooms
