// Sections 5a to 5d of the save file: the profile block.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "shell/globals.h"
#include "shell/save_data.h"
#include "shell/save_profile.h"

namespace shell {
namespace {

uint32_t toU32(int64_t v) {
  return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

void saveProfile(platform::Buffer& buffer) {
  const Profile& p = global().profile;
  // A zero byte ends the text in the file; what follows it would be read as the next field.
  buffer.writeString(p.name.substr(0, p.name.find('\0')));
  for (int64_t v : {p.avatar, p.ranking, p.level, p.wins, p.losses, p.exp}) buffer.writeU32(toU32(v));
  writeProfileRecentFighters(buffer);
}

void writeProfileRecentFighters(platform::Buffer& buffer) {
  const auto& fighters = getProfileRecentFighters();
  buffer.writeU32(static_cast<uint32_t>(fighters.size()));
  for (int id : fighters) buffer.writeU32(static_cast<uint32_t>(id));
}

Profile loadProfile(SaveReader& in) {
  Profile p = createProfile("User", 0);  // what a damaged block falls back to
  in.section("5a (profile name)");
  if (auto name = in.text()) p.name = *name;
  in.section("5b (profile avatar, ranking, level, wins, losses)");
  for (int64_t* field : {&p.avatar, &p.ranking, &p.level, &p.wins, &p.losses}) {
    if (auto v = in.u32()) *field = *v;
  }
  if (p.avatar >= profileAvatarFrameCount()) {
    in.outOfRange("profile avatar " + std::to_string(p.avatar));
    p.avatar = 0;
  }
  if (in.present("5c (profile exp)")) {
    if (auto v = in.u32()) p.exp = *v;
  }
  p.last_selected_fighters = readProfileRecentFighters(in);
  return p;
}

std::vector<int> readProfileRecentFighters(SaveReader& in) {
  std::vector<int> stored;
  if (!in.present("5d (profile last_selected_fighters)")) return stored;
  in.list(stored, {.most = kRecentFightersLimit});
  // Screens look the ids up in the fighter table: one it lacks is dropped.
  const auto fighters = static_cast<int64_t>(global().character.size());
  if (fighters == 0) return stored;
  std::vector<int> kept;
  for (int id : stored) {
    if (id >= 0 && id < fighters) {
      kept.push_back(id);
    } else {
      in.outOfRange("recent fighter " + std::to_string(static_cast<uint32_t>(id)));
    }
  }
  return kept;
}

Profile loadProfile(platform::Buffer& buffer) {
  SaveReader in(buffer);
  return loadProfile(in);
}

std::vector<int> readProfileRecentFighters(platform::Buffer& buffer) {
  SaveReader in(buffer);
  return readProfileRecentFighters(in);
}

}  // namespace shell
