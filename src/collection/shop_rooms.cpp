/*
 * Registers the shop's screen objects and then gives each a room holding one instance of it, named
 * by string, so these strings have to match the names the objects are registered under.
 */
#include "collection/shop_rooms.h"

#include "collection/capsule_shop.h"
#include "collection/my_capsule.h"
#include "collection/shop_view.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace collection {

void setupShopRooms(platform::Engine& engine) {
  engine.objects().add<ShopView>();
  engine.objects().add<CapsuleShop>();
  engine.objects().add<MyCapsule>();
  engine.rooms().add({.name = shell::rooms::kShop, .instances = {{"ShopView", 0, 0, 0}}});
  engine.rooms().add({.name = rooms::kCapsuleShop, .instances = {{"CapsuleShop", 0, 0, 0}}});
  engine.rooms().add({.name = rooms::kMyCapsules, .instances = {{"MyCapsule", 0, 0, 0}}});
}

}  // namespace collection
