/*
 * Looks a typed text up in a fixed table and applies the matching entry to the shared globals,
 * then saves. validateSecretCode normalises the text and stops at the first match; apply picks the
 * effect, and the helpers change gold, capsules and locks. The game data may be absent: then no
 * gold is paid and no bought id is recorded, but the lock flags and capsule quantities in the
 * globals still change.
 */
#include "collection/secret_codes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "collection/achievements.h"
#include "collection/capsules.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/save_data.h"
#include "shell/story_progress.h"

namespace collection {

// Only the typed text is normalised, not these entries, so a code with lower-case letters or outer
// spaces could never match. The array size must agree with kSecretCodeCount.
const std::array<SecretCode, kSecretCodeCount> kSecretCodes{{
    {"TIDALMOSS", SecretCodeEffect::Gold, 500},
    {"LIRABE417", SecretCodeEffect::Gold, 1000},
    {"MOONFIELDRY", SecretCodeEffect::Achievement, 0},
    {"SILTHORN", SecretCodeEffect::Gold, 250},
    {"BONTIV382", SecretCodeEffect::Gold, 2000},
    {"PLUMDEW", SecretCodeEffect::AllSagas, 0},
    {"GRANITECUB", SecretCodeEffect::AllFighters, 0},
    {"MARBLEFOX", SecretCodeEffect::AllStages, 0},
}};

namespace {

// The save file keeps gold in 32 bits: codes entered over and over must not pass what it holds.
constexpr int64_t kMaxGold = std::numeric_limits<uint32_t>::max();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Null when there is no game data, so callers test the pointer before using it.
shell::GameData* gameData() {
  auto& game = shell::global().gameData;
  return game ? &*game : nullptr;
}

// Every capsule of the type becomes owned; ids already bought are not added twice.
void buyAllOfType(int type, bool clear_locked_when_owned) {
  shell::GameData* game = gameData();
  for (shell::CapsuleRecord& capsule : shell::global().capsules) {
    if (capsule.type != type) continue;
    // Without game data nothing counts as owned, so every capsule of the type is set to quantity 1
    // and unlocked. An owned capsule keeps its quantity.
    const bool owned = game && std::find(game->buyedCapsules.begin(), game->buyedCapsules.end(), capsule.id) !=
                                   game->buyedCapsules.end();
    if (!owned) {
      if (game) game->buyedCapsules.push_back(capsule.id);
      capsule.quantity = 1;
      capsule.locked = false;
    }
    if (clear_locked_when_owned) capsule.locked = false;
  }
}

void payGold(int amount) {
  // The sum is made in 64 bits and then capped: 4294967200 + 500 would be 4294967700 and is stored
  // as 4294967295. A negative balance counts as zero before the amount is added.
  if (shell::GameData* game = gameData()) game->gold = std::min(kMaxGold, std::max<int64_t>(0, game->gold) + amount);
  shell::saveData();
  unlockAchievement(shell::AchievementId::CODIGO_MAESTRO);
  checkAndUnlockAchievements();
}

void apply(const SecretCode& code) {
  auto& g = shell::global();
  switch (code.effect) {
    case SecretCodeEffect::Gold:
      payGold(code.gold);
      break;
    case SecretCodeEffect::Achievement:
      unlockAchievement(shell::AchievementId::CODIGO_MAESTRO);
      shell::saveData();
      break;
    case SecretCodeEffect::AllSagas:
      if (shell::GameData* game = gameData()) {
        // With game data the saga list and the saved chapters are handed over together; without it
        // only the lock flags can be cleared.
        shell::unlockAllSagas(g.sagas_data, game->history_chapters);
      } else {
        for (auto& saga : g.sagas_data) saga.locked = false;
      }
      // With false, capsules already owned keep their lock state; only newly granted ones are
      // unlocked.
      buyAllOfType(shell::CapsuleType::SAGA, false);
      shell::saveData();
      break;
    case SecretCodeEffect::AllFighters:
      for (auto& fighter : g.character) fighter.locked = false;
      buyAllOfType(shell::CapsuleType::FIGHTER, false);
      shell::saveData();
      break;
    case SecretCodeEffect::AllStages:
      // A stage opens as soon as its capsule is not locked, owned before or not.
      buyAllOfType(shell::CapsuleType::STAGE, true);
      shell::saveData();
      break;
  }
}

}  // namespace

std::string normalizeSecretCode(std::string_view text) {
  // The two ends close in on each other and stop when they meet, so a text of nothing but white
  // space gives an empty string.
  size_t begin = 0, end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  std::string out(text.substr(begin, end - begin));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool validateSecretCode(std::string_view text) {
  const std::string code = normalizeSecretCode(text);
  for (const SecretCode& entry : kSecretCodes) {
    // The whole text must match; a code with anything before or after it is refused.
    if (code != entry.code) continue;
    apply(entry);
    return true;
  }
  shell::showSnackbar("Código incorrecto");
  return false;
}

}  // namespace collection
