#pragma once
// The title screen (room sala_pantalla_inicio): a blinking prompt, then two bars, new game and
// continue. The only place where a game (GameData) comes into being, by a new save or a load.
#include <string>

#include "platform/instance.h"
#include "shell/overlays.h"

namespace front {

class TitleMainView : public platform::Instance, public shell::ConfirmParent {
  GAME_OBJECT(TitleMainView, platform::Instance)

 public:
  static constexpr int kPromptKey = 0, kNewGameKey = 61, kContinueKey = 62;
  static constexpr int kBlinkSteps = 17;
  static constexpr const char* kMusic = "_38__The_Fearsome_Tessik_Force";
  static constexpr const char* kVersion = "Beta 5a";
  static constexpr uint32_t kDisabledTint = 8421504;  // grey
  // hud_big_selection_bar is 100 x 20; the bars show it 6 wide and 5 high.
  static constexpr double kBarXScale = 6, kBarYScale = 5;
  static constexpr double kBarTop = 650, kBarGap = 40;

  bool menu_phase = false;  // false: the prompt
  int selected = 0;         // 0 new game, 1 continue
  bool can_continue = false;
  bool prompt_visible = true;
  std::string prompt, label_new_game, label_continue;
  int music = -1;  // the title music's play

  // The bar's rectangle, in GUI pixels.
  struct Rect {
    double left, top, right, bottom;
  };
  Rect bar(int index) const;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  enum class StartedBy { Pointer, Keyboard };
  void startNewGame(StartedBy by);
  void continueGame();
  void moveSelection(int to);
};

}  // namespace front
