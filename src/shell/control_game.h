#pragma once
// Start-up: the global initialisation and the start-up controller, which builds the tables and
// the start-up globals and owns the running challenge. One instance lives for the whole run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "shell/challenge_data.h"

namespace shell {

// The last step of the global initialisation, before any room: the draw colour and the two
// settings records.
void __init_global();

class obj_control_game : public platform::Instance {
  GAME_OBJECT(obj_control_game, platform::Instance)

 public:
  static constexpr int kDepth = -100;

  // Neither exists until the first challenge starts; read them only in battle type 5.
  std::optional<int> challenge_mode;  // modes::ChallengeMode
  std::optional<modes::ChallengeData> challenge_data;

  // A tower challenge: `fighters` dealt in order into rounds of (mode + 1, clamped to 1..3)
  // ids; 5, 7 or 10 rounds for difficulty 0, 1 or 2.
  void createSelvuChallengeData(const std::vector<int>& fighters, int mode, int difficulty);
  // A thousand-missions challenge on the screen's own record.
  void createMision1000ChallengeData(std::shared_ptr<modes::Mission1000Record> record);
  // "D", "C", "B", "A", "Z" for 1 to 5; "-" otherwise.
  std::string missionRatingToString(int rating) const;

  void onCreate() override;
  void onGameStart() override;
  void onStep() override;
  void onRoomStart() override;
  void onKeyPressed(int vk) override;
  void onDraw() override {}
};

// The controller's instance; nullptr before start-up.
obj_control_game* controlGame();

}  // namespace shell
