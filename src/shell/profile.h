#pragma once
// The player profile (the global `profile`) and the avatar unlock list beside it (the global
// `profile_avatar_unlocks`, one 0 or 1 flag per frame of `spr_profile_card_list`).
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// Fields in the order the save file writes them; every integer is saved as an unsigned 32-bit value.
struct Profile {
  std::string name;
  int64_t avatar = 0;  // a frame of spr_profile_card_list
  int64_t ranking = 0;
  int64_t level = 1;
  int64_t wins = 0;
  int64_t losses = 0;
  int64_t exp = 0;  // toward the next level
  std::vector<int> last_selected_fighters;  // fighter ids, oldest first
  bool operator==(const Profile&) const = default;
};

// Frames of the avatar sprite: the avatar capsules unlock frames 6 to 46.
inline constexpr int kMinProfileAvatarFrames = 47;
inline constexpr int kFreeProfileAvatars = 5;  // frames 0 to 4 are unlocked in a new game
// The recent fighters the stage selection keeps; a saved list never holds more.
inline constexpr int kRecentFightersLimit = 50;

Profile createProfile(const std::string& name, int64_t avatar);

// Adds max(0, gain) to the experience, then the level-up rule; true when the level rose.
bool addProfileExp(int64_t gain);
// At most one level a call; the experience above the need is not carried over.
bool checkProfileLevelUp();
// The need at `level` (100 + 50 × level²), or `exp` when that is larger.
int64_t getProfileMaxExp(int64_t level, int64_t exp);

// A battle the player's side fought to a decision: one more in `wins` or in `losses`.
void countProfileBattle(bool won);

// The profile's own list.
std::vector<int>& getProfileRecentFighters();
// Appends the id, then drops the oldest entries beyond `max_length`.
void addProfileRecentFighter(int fighter_id, int max_length);
void addProfileRecentFighters(const std::vector<int>& fighter_ids, int max_length);

// The number of avatar frames: the sprite's own count when the art knows it, never below 47.
int profileAvatarFrameCount();
// A new default list: one flag per avatar frame, the first five unlocked.
std::vector<int> createProfileAvatarUnlocks();
// These three create the global list first when it does not exist.
bool isProfileAvatarUnlocked(int64_t frame);
void unlockProfileAvatar(int64_t frame);  // a frame outside the list is ignored
// After a load: every bought avatar capsule unlocks its frame again; a locked avatar falls back to 0.
void unlockLoadedProfileAvatars();

// The profile card at the top right of the GUI; call from a GUI draw event.
void draw_profile_card();

}  // namespace shell
