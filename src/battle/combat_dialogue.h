#pragma once
// The fighters' short lines during a fight: now and then one fighter's name and a line in its
// voice show centred near the bottom, three seconds, fading over the last. The controller refuses
// while the fight is not open (intros, a decided battle, specials, a cinematic's letterbox) and
// logs every request and refusal.
#include <string>

#include "battle/combat_lines.h"
#include "platform/instance.h"

namespace battle {

class CombatDialogueController : public platform::Instance {
  GAME_OBJECT(CombatDialogueController, platform::Instance)
 public:
  static constexpr int kSecond = 60;  // frames at the game's speed

  PhraseTable phrases;
  PhraseTable character_phrases;
  std::string message;
  std::string speaker_name;
  double message_alpha = 0;
  int message_timer = 0;  // 0: nothing shown
  int message_duration = 3 * kSecond;
  int fade_duration = 1 * kSecond;
  int cooldown_timer = 5 * kSecond;
  int cooldown_min = 7 * kSecond, cooldown_max = 12 * kSecond;  // from one line's start to the next

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

  static bool isSpecialState(int state);
  // Some fighter lives, none is in its intro and the battle is not decided yet.
  bool isCombatActive() const;
  bool isAnySpecialActive() const;
  bool showRandomDialogue();
  // `fighter` is an instance id; a dead one is refused.
  bool tryShow(int fighter, int state);
  void clearMessage();
  void logRejected(int fighter, int state, const std::string& reason) const;

 private:
  bool shown() const { return message_timer > 0; }
};

}  // namespace battle
