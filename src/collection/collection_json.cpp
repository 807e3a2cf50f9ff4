/*
 * Turns the capsule and achievement tables into JSON text, one object per record in vector order,
 * indented by two spaces; ordered_json keeps the keys in the order they are assigned.
 */
#include <nlohmann/json.hpp>

#include "collection/achievements.h"
#include "collection/capsules.h"

namespace collection {

using Json = nlohmann::ordered_json;

std::string capsuleTableJson(const std::vector<shell::CapsuleRecord>& capsules) {
  // Starting from an explicit array makes an empty table come out as [] instead of null.
  Json table = Json::array();
  for (const auto& c : capsules) {
    Json j = Json::object();
    j["id"] = c.id;
    j["name"] = c.name;
    j["type"] = c.type;
    j["locked"] = c.locked;
    j["quantity"] = c.quantity;
    j["quantity_in_shop"] = c.quantity_in_shop;
    j["price"] = c.price;
    j["resource_to_unlock"] = c.resource_to_unlock;
    // A capsule without an id_shop gets no such key at all, rather than a null.
    if (c.id_shop) j["id_shop"] = *c.id_shop;
    table.push_back(j);
  }
  return table.dump(2);
}

std::string achievementTableJson(const std::vector<shell::AchievementRecord>& achievements) {
  Json table = Json::array();
  for (const auto& a : achievements) {
    Json j = Json::object();
    j["id"] = a.id;
    j["title"] = a.title;
    j["description"] = a.description;
    j["sprite"] = a.sprite;
    j["sprite_index"] = a.sprite_index;
    j["unlocked"] = a.unlocked;
    table.push_back(j);
  }
  return table.dump(2);
}

}  // namespace collection
