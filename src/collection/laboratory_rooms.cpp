/*
 * Registers the laboratory, the encyclopedia and two overlays as objects, and adds the rooms for
 * the first two.
 */
#include "collection/laboratory_rooms.h"

#include "collection/enciclopedy_view.h"
#include "collection/laboratory_view.h"
#include "collection/logros_view.h"
#include "collection/secret_code_view.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace collection {

void setupLaboratoryRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<LaboratoryView>();
  objects.add<EnciclopedyView>();
  // The overlays get no room of their own: LaboratoryView creates them on top of itself.
  objects.add<LogrosView>();
  objects.add<SecretCodeView>();
  engine.rooms().add({.name = shell::rooms::kLaboratory, .instances = {{"LaboratoryView", 0, 0, 0}}});
  engine.rooms().add({.name = kEnciclopedyRoom, .instances = {{"EnciclopedyView", 0, 0, 0}}});
}

}  // namespace collection
