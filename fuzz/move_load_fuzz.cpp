// Feeds arbitrary text to the move-data loader. A file loads whole or not at all: a refusal adds
// one error naming the file and a line of it, and an accepted file adds its moves and no error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "moves/move_loader.h"
#include "game/description.h"
#include "platform/engine.h"

namespace {

platform::Engine& engine() {
  static auto* e = [] {
    auto* made = new platform::Engine(game::engineConfig());  // never destroyed: libFuzzer exits without unwinding
    made->log().setEcho(false);
    return made;
  }();
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine().log().clear();
  const std::string text(reinterpret_cast<const char*>(data), size);
  moves::MoveSet set;
  const bool loaded = moves::loadMoveText("fuzz.txt", text, set);
  if (loaded != set.errors.empty()) std::abort();
  if (!loaded && (set.errors.size() != 1 || !set.moves.empty() || set.errors[0].file != "fuzz.txt" ||
                  set.errors[0].line < 0 || set.errors[0].reason.empty()))
    std::abort();
  for (const moves::MoveDef& move : set.moves)
    if (move.number < 0 || move.file != "fuzz.txt") std::abort();
  // The same numbers again are refused as repeated, and keep the first file's moves.
  if (loaded && !set.moves.empty()) {
    const size_t kept = set.moves.size();
    if (moves::loadMoveText("again.txt", text, set) || set.moves.size() != kept) std::abort();
  }
  return 0;
}
