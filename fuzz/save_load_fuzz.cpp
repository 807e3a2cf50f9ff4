// Feeds arbitrary bytes to the save-file loader. Besides not crashing, a load must reach a fixed
// point: saving what was loaded and loading that again gives back the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/description.h"
#include "modes/saga_data.h"
#include "platform/buffer.h"
#include "platform/engine.h"
#include "shell/capsule_record.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/save_data.h"

namespace {

struct Fixture {
  platform::Engine engine{game::engineConfig()};
  shell::GlobalsScope scope;
  shell::Globals pristine;  // the tables as start-up leaves them

  Fixture() {
    engine.log().setEcho(false);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    scope.get().capsules = shell::createCapsuleData();
    pristine = scope.get();
  }
};

Fixture& fixture() {
  static Fixture* f = new Fixture();  // never destroyed: libFuzzer exits without unwinding
  return *f;
}

// A load only clears lock flags and marks capsules; putting those back (and the layout, which an
// absent section falls back to) is much cheaper than copying the tables for every input.
void reset(Fixture& f) {
  shell::Globals& g = f.scope.get();
  for (size_t i = 0; i < g.character.size(); ++i) g.character[i].locked = f.pristine.character[i].locked;
  for (size_t i = 0; i < g.sagas_data.size(); ++i) g.sagas_data[i].locked = f.pristine.sagas_data[i].locked;
  g.capsules = f.pristine.capsules;
  g.mobile_device_config = f.pristine.mobile_device_config;
  f.engine.log().clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fixture& f = fixture();
  reset(f);

  shell::loadSaveBuffer(platform::Buffer(std::vector<uint8_t>(data, data + size)));
  platform::Buffer first = shell::buildSaveBuffer();

  reset(f);
  shell::LoadOutcome again = shell::loadSaveBuffer(platform::Buffer(first.bytes()));
  platform::Buffer second = shell::buildSaveBuffer();
  if (again != shell::LoadOutcome::Loaded || first.bytes() != second.bytes()) std::abort();
  return 0;
}
