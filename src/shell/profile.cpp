/*
 * Changes the global profile in place: experience and levels, battle counts, recent fighters and
 * avatar unlocks. Experience gains pass through checkProfileLevelUp, which takes the need from
 * getProfileMaxExp. Avatar functions reach their flags through avatarUnlocks, which creates the
 * list on first use, and unlockLoadedProfileAvatars rebuilds unlocks from the bought capsules once
 * a save is loaded.
 */
#include "shell/profile.h"

#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/log.h"
#include "shell/capsule_record.h"
#include "shell/globals.h"

namespace shell {
namespace {

std::vector<int>& avatarUnlocks() {
  auto& unlocks = global().profile_avatar_unlocks;
  if (!unlocks) unlocks = createProfileAvatarUnlocks();
  return *unlocks;
}

}  // namespace

Profile createProfile(const std::string& name, int64_t avatar) {
  Profile p;
  p.name = name;
  p.avatar = avatar;
  return p;
}

// A negative gain counts as 0, yet the level check still runs and may raise the level from
// experience already stored.
bool addProfileExp(int64_t gain) {
  Profile& p = global().profile;
  // Saturates instead of wrapping: loaded data may already sit near the top.
  int64_t room = std::numeric_limits<int64_t>::max() - p.exp;
  p.exp += std::min(std::max<int64_t>(0, gain), room);
  return checkProfileLevelUp();
}

void countProfileBattle(bool won) {
  Profile& p = global().profile;
  int64_t& counter = won ? p.wins : p.losses;
  // The file keeps an unsigned 32-bit count: the count stops there rather than wrap.
  counter = std::min<int64_t>(counter + 1, std::numeric_limits<uint32_t>::max());
}

bool checkProfileLevelUp() {
  Profile& p = global().profile;
  bool rose = false;
  // getProfileMaxExp returns `exp` itself once it passes the need, so one pass leaves 0.
  while (p.exp >= getProfileMaxExp(p.level, p.exp)) {
    p.exp -= getProfileMaxExp(p.level, p.exp);
    ++p.level;
    rose = true;
  }
  return rose;
}

int64_t getProfileMaxExp(int64_t level, int64_t exp) {
  // In floating point: a damaged file can hold any level, and 50 × level² must not overflow.
  double need = 100.0 + 50.0 * static_cast<double>(level) * static_cast<double>(level);
  // Level 3 needs 100 + 50 × 9 = 550. The limit lies just under the int64_t maximum, so the cast
  // stays in range.
  int64_t need_int = need >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(need);
  return std::max(need_int, exp);
}

std::vector<int>& getProfileRecentFighters() { return global().profile.last_selected_fighters; }

void addProfileRecentFighter(int fighter_id, int max_length) {
  auto& list = getProfileRecentFighters();
  list.push_back(fighter_id);
  size_t keep = static_cast<size_t>(std::max(0, max_length));
  // The oldest entries sit at the front: 51 entries with a limit of 50 lose the first one. A limit
  // of 0 or less empties the list.
  if (list.size() > keep) list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - keep));
}

void addProfileRecentFighters(const std::vector<int>& fighter_ids, int max_length) {
  // Iterates over a copy because the argument may be the profile's own list, which each call grows
  // and trims.
  for (int id : std::vector<int>(fighter_ids)) addProfileRecentFighter(id, max_length);
}

int profileAvatarFrameCount() {
  int frames = 0;
  // Without a running engine or the sprite, frames stays 0 and the minimum applies.
  if (platform::Engine* e = platform::Engine::current()) {
    if (auto sprite = e->sprites().find("spr_profile_card_list")) frames = e->sprites().frameCount(*sprite);
  }
  return std::max(frames, kMinProfileAvatarFrames);
}

std::vector<int> createProfileAvatarUnlocks() {
  std::vector<int> unlocks(static_cast<size_t>(profileAvatarFrameCount()), 0);
  // Fits without a size check, since the list has at least 47 entries.
  std::fill_n(unlocks.begin(), kFreeProfileAvatars, 1);
  return unlocks;
}

bool isProfileAvatarUnlocked(int64_t frame) {
  const auto& unlocks = avatarUnlocks();
  return frame >= 0 && frame < static_cast<int64_t>(unlocks.size()) && unlocks[static_cast<size_t>(frame)] == 1;
}

void unlockProfileAvatar(int64_t frame) {
  auto& unlocks = avatarUnlocks();
  if (frame >= 0 && frame < static_cast<int64_t>(unlocks.size())) unlocks[static_cast<size_t>(frame)] = 1;
}

// The order matters: the avatar is checked last, because testing it before the capsules are
// applied would reset one that a bought capsule unlocks. Flags are only ever set here, so unlocks
// already in the list remain.
void unlockLoadedProfileAvatars() {
  avatarUnlocks();
  if (const auto& game = global().gameData) {
    for (int id : game->buyedCapsules) {
      const shell::CapsuleRecord* capsule = shell::getCapsuleById(id);
      if (!capsule || capsule->type != shell::CapsuleType::AVATAR) continue;
      unlockProfileAvatar(capsule->resource_to_unlock);
      platform::debugLog("Desbloqueando imagen de perfil : " + std::to_string(capsule->resource_to_unlock));
    }
  }
  Profile& p = global().profile;
  if (!isProfileAvatarUnlocked(p.avatar)) p.avatar = 0;
}

}  // namespace shell
