#pragma once
// The profile block on a section reader, for the load of the whole file.
#include <vector>

#include "shell/profile.h"
#include "shell/save_reader.h"

namespace shell {

Profile loadProfile(SaveReader& in);
std::vector<int> readProfileRecentFighters(SaveReader& in);

}  // namespace shell
