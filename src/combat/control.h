#pragma once
// The two control children of the fighter: the human's and the computer's. The battle creates one
// of them for every fighter; they run the fighter's own events first and add their control.
#include "combat/control_cpu.h"
#include "combat/control_player.h"
#include "combat/player_base.h"
