/*
 * Registers the two view classes with the engine, then adds one room for each, whose instance list
 * names the view by its class name.
 */
#include "collection/card_rooms.h"

#include "collection/card_collection_view.h"
#include "collection/season_pass_view.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace collection {

void setupCardRooms(platform::Engine& engine) {
  engine.objects().add<CardCollectionView>();
  engine.objects().add<SeasonPassView>();
  engine.rooms().add({.name = shell::rooms::kCardCollection, .instances = {{"CardCollectionView", 0, 0, 0}}});
  engine.rooms().add({.name = shell::rooms::kSeasonPass, .instances = {{"SeasonPassView", 0, 0, 0}}});
}

}  // namespace collection
