#pragma once
// The fields a statement of move data may write directly.
#include <string>
#include <string_view>

#include "moves/move_ops.h"

namespace moves {

struct FieldSpec {
  const char* name;
  ArgType type;       // Number, Sprite, Bool, or Word for a kept field (last or noone)
  bool fighter_only;  // a fighter's field, not any instance's
  void (*write)(platform::Instance& target, MoveRun& run, double value, bool add);
};

const FieldSpec* findField(std::string_view name);

}  // namespace moves
