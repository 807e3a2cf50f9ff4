/*
 * Changes the lock, ownership and shop stock of capsule records, and mirrors each change into the
 * id lists of the current game when there is one. Buying and offering both clear the lock, but
 * only buying sets the owned quantity. hasCapsule reads the lists and the table together. The
 * remaining functions read or clear the locks of roster records.
 */
#include "collection/capsules.h"

#include <algorithm>

#include "shell/globals.h"
#include "shell/profile.h"

namespace collection {
namespace {

// Keeps the lists free of duplicates, so buying a capsule that was already offered does not list
// its id twice.
void addOnce(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

bool contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The save lists exist only once a game is started or loaded.
shell::GameData* gameData() {
  auto& game = shell::global().gameData;
  return game ? &*game : nullptr;
}

}  // namespace

void buyCapsule(int position) {
  auto& capsules = shell::global().capsules;
  if (position < 0 || position >= static_cast<int>(capsules.size())) return;
  shell::CapsuleRecord& capsule = capsules[position];
  capsule.locked = false;
  // Set rather than increased, so a repeated purchase still leaves one copy.
  capsule.quantity = 1;
  if (shell::GameData* game = gameData()) {
    addOnce(game->buyedCapsules, capsule.id);
    addOnce(game->unlockedCapsules, capsule.id);
  }
  // Stands outside the game check, so the avatar is unlocked in the profile even when no game is
  // loaded.
  if (capsule.type == shell::CapsuleType::AVATAR) shell::unlockProfileAvatar(capsule.resource_to_unlock);
}

void unlockCapsule(shell::CapsuleRecord& capsule) {
  capsule.locked = false;
  // The owned quantity is left alone: the capsule is put on offer, not given.
  capsule.quantity_in_shop = 1;
  if (shell::GameData* game = gameData()) addOnce(game->unlockedCapsules, capsule.id);
}

void unlockReward(const std::vector<int>& capsule_ids) {
  for (int id : capsule_ids)
    if (shell::CapsuleRecord* capsule = shell::getCapsuleById(id)) unlockCapsule(*capsule);
}

bool hasCapsule(int id) {
  if (const shell::GameData* game = gameData()) {
    if (contains(game->buyedCapsules, id) || contains(game->unlockedCapsules, id)) return true;
  }
  const shell::CapsuleRecord* capsule = shell::getCapsuleById(id);
  return capsule && (capsule->quantity > 0 || capsule->quantity_in_shop > 0 || !capsule->locked);
}

std::vector<int> getUnlockedFighters() {
  const auto& character = shell::global().character;
  std::vector<int> ids;
  // Adding 1 to the index, rather than taking 1 from an unsigned size, keeps an empty table from
  // wrapping round. With 10 records, ids 0 to 8 are looked at.
  for (int id = 0; id + 1 < static_cast<int>(character.size()); ++id)
    if (!character[id].locked) ids.push_back(id);
  return ids;
}

void unlockAllCharacters() {
  for (auto& record : shell::global().character) record.locked = false;
}

void unlockFighter(int fighter_id) {
  auto& character = shell::global().character;
  if (fighter_id >= 0 && fighter_id < static_cast<int>(character.size())) character[fighter_id].locked = false;
}

}  // namespace collection
