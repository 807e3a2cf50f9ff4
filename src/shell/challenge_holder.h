#pragma once
// The running challenge (a tower or a thousand-missions run), held by the start-up controller
// (front/control_game.h) for the whole run; the modes and the battle read and start it here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "shell/challenge_data.h"

namespace shell {

class ChallengeHolder : public platform::Instance {
  GAME_OBJECT(ChallengeHolder, platform::Instance)

 public:
  // Neither exists until the first challenge starts; read them only in battle type 5.
  std::optional<int> challenge_mode;  // shell::ChallengeMode
  std::optional<shell::ChallengeData> challenge_data;

  // A tower challenge: `fighters` dealt in order into rounds of (mode + 1, clamped to 1..3)
  // ids; 5, 7 or 10 rounds for difficulty 0, 1 or 2.
  void createSelvuChallengeData(const std::vector<int>& fighters, int mode, int difficulty);
  // A thousand-missions challenge on the screen's own record.
  void createMision1000ChallengeData(std::shared_ptr<shell::Mission1000Record> record);
  // "D", "C", "B", "A", "Z" for 1 to 5; "-" otherwise.
  std::string missionRatingToString(int rating) const;
};

// The start-up controller's challenges; nullptr before start-up.
ChallengeHolder* controlGame();

}  // namespace shell
