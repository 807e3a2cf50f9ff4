// Feeds arbitrary text to the input-script reader (`--script`). A script it accepts holds only
// events the input can take (finite positions, frames that can be counted past), and playing it
// into an input snapshot frame by frame never fails.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "platform/input.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = platform::Script::parse(text, "fuzz.script");
  if (std::holds_alternative<std::string>(parsed)) {
    if (std::get<std::string>(parsed).rfind("fuzz.script:", 0) != 0) std::abort();  // says where
    return 0;
  }
  platform::Script& script = std::get<platform::Script>(parsed);
  long previous = 0;
  for (const platform::Script::Event& e : script.events()) {
    if (e.frame < previous || !std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.value)) std::abort();
    previous = e.frame;
  }
  // Play the first frames through, and the events of every later frame at once.
  platform::Input input;
  const long last = script.lastFrame();
  for (long frame = 0; frame <= last; ++frame) {
    if (frame == 64 && last > 128) frame = last - 64;
    script.feed(frame, input);
    input.beginStep();
    if (!std::isfinite(input.mouseX()) || !std::isfinite(input.mouseY())) std::abort();
  }
  return 0;
}
