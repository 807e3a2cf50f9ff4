// The end of a battle: the result record, the commentator's last line, the routing to each
// mode's hook (or the story's result screen), and the end menu of the duels and training.
#include "battle/battle_control.h"
#include "battle/commentator.h"
#include "battle/mode_hooks.h"
#include "battle/rewards.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/save_data.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace battle {
namespace {

constexpr int kRetryKey = 42, kSelectKey = 43, kExitKey = 9;
constexpr double kBoxY[] = {610, 720, 830};
constexpr double kBoxXScale = 2, kBoxYScale = 3;
constexpr double kTextX = 15, kTextY[] = {630, 743, 856};
constexpr double kLetterAdvance = 30, kLetterSize = 50;

bool inside(const obj_battle_control::Rect& r) { return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom); }

}  // namespace

void obj_battle_control::processEndBattle(int winner) {
  _winner = winner;
  getBattleResult();
  if (auto* announcer = world().get<obj_commentator_martial>(commentator)) announcer->showMessage("Que increible");
  // Won is the player's side, as battle_result has it: an ally's last blow wins the battle too.
  onBattleEnd(shell::global().battle_result->result_battle == shell::BattleOutcome::WON);
}

void obj_battle_control::onBattleEnd(bool won) {
  end_battle = true;
  shell::Globals& g = shell::global();
  // Training decides nothing; every other battle counts, and what it changed in the saved game
  // is saved once: by the mode when it saves here or on its next screen, else as that screen's
  // room starts, or below for the end menu, which changes no room.
  if (g.battle_type != shell::BattleType::TRAINING) {
    shell::countProfileBattle(won);
    shell::oweSave();
  }
  if (auto hook = modeHooks(g.battle_type).battle_ended) {
    hook(*this, won);
    return;
  }
  switch (g.battle_type) {
    case shell::BattleType::STORY:
      // The result screen pays the chapter.
      platform::engine().gotoRoom(shell::rooms::kBattleSummary);
      break;
    case shell::BattleType::VS_CPU: {
      // Paid won or lost.
      const int exp = getBattleExpReward();
      shell::addProfileExp(exp);
      shell::createNotificationView({shell::createNotificationItem(shell::NotificationType::EXP, exp)});
      openEndMenu();
      break;
    }
    default:  // BY_POINTS, TRAINING, and any type no mode writes
      openEndMenu();
      break;
  }
}

void obj_battle_control::openEndMenu() {
  battle_state = BattleState::END_MENU;
  shell::settleOwedSave();
}

void obj_battle_control::stepEndMenu() {
  if (!shell::pointerLeftPressed()) return;
  // One press, one choice: the first area that holds the pointer.
  auto& engine = platform::engine();
  if (inside(kRetryArea)) {
    roster::sound_play("snd_hud_close");
    engine.restartRoom();
  } else if (inside(kSelectArea)) {
    roster::sound_play("snd_hud_close");
    engine.gotoRoom(shell::rooms::kSelectCharacter);
  } else if (inside(kExitArea)) {
    roster::sound_play("snd_hud_close");
    engine.gotoRoom(shell::rooms::kMainMenu);
  }
}

void obj_battle_control::drawEndMenu() const {
  const int box = platform::spriteIndex("spr_hud_select_box");
  for (double y : kBoxY) platform::drawSpriteExt(box, 0, 0, y, kBoxXScale, kBoxYScale, 0, platform::c_white, 1);
  const int keys[] = {kRetryKey, kSelectKey, kExitKey};
  for (int i = 0; i < 3; ++i)
    shell::dibujarTexto(shell::get_text(keys[i]), kTextX, kTextY[i], kLetterAdvance, kLetterSize, kLetterSize);
}

}  // namespace battle
