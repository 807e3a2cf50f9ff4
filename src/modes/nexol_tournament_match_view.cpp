/*
 * Runs the bracket screen as a small state machine. onCreate copies the player and the round from
 * the shared record and picks the step: defeat, boss, champion or bracket. onStep then reads a
 * press, Enter or Escape: the bracket leads to the versus panel, confirming there or on the boss
 * panel starts the battle, and the last two panels lead to the main menu. What a battle changed
 * reaches this screen through the record.
 */
#include "modes/nexol_tournament.h"
#include "modes/nexol_tournament_views.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/save_data.h"

namespace modes {
namespace {

platform::Input& input() { return platform::engine().input(); }
platform::Audio& audio() { return platform::engine().audio(); }

}  // namespace

bool NexolTournamentMatchView::verifyMouseClick(double left, double top, double right, double bottom) const {
  return shell::verifyMouseClick(left, top, right, bottom);
}

void NexolTournamentMatchView::updateBracket() {
  auto& data = shell::global().nexol_tournament_data;
  if (data) nexolUpdateBracket(*data, platform::engine().random());
}

void NexolTournamentMatchView::startBattle() {
  shell::Globals& g = shell::global();
  g.team[0] = {player_character};
  g.team[1] = {opponent};
  g.battle_data.env_item = -1;
  g.background_selected = NEXOL_GAMES_ARENA;
  // Silence comes first, because stopping everything after the next call would cut the sound it
  // starts.
  audio().stopAll();
  roster::sound_play("snd_sfx_change_column_caracter");
  leave(shell::rooms::kBattle);
}

void NexolTournamentMatchView::startNexolBossBattle() {
  auto& data = shell::global().nexol_tournament_data;
  // Must be set for the boss battle: nexolTournamentBattleEnd reads it to mark the boss beaten
  // instead of halving the round, then clears it.
  if (data) data->in_nexol_boss_fight = true;
  startBattle();
}

void NexolTournamentMatchView::leave(const char* room) {
  // From here on onStep returns at once, so a further press cannot ask for a second room.
  left_room_ = true;
  platform::engine().gotoRoom(room);
}

void NexolTournamentMatchView::onCreate() {
  auto& data = shell::global().nexol_tournament_data;
  if (!data) {
    // No tournament to show (a stray way in): back to the menu before anything plays.
    leave(shell::rooms::kMainMenu);
    return;
  }
  player_character = data->player_character;
  actual_round = data->actual_round;
  // Defeat is tested first, since losing to the boss also leaves the round at 1 and would
  // otherwise offer that battle again.
  if (data->actual_result == 1) {
    step = DEFEAT;
  } else if (actual_round == 1 && !data->nexol_boss_defeated) {
    opponent = getNexolTournamentFinalBossId(data->dificult);
    step = BOSS;
  } else if (actual_round == 1) {
    step = CHAMPION;
    shell::saveData();
  } else {
    // The round's array has to exist before it is read below. The player is in slot 0, so the
    // opponent is slot 1, or -1 if there is none.
    updateBracket();
    const std::vector<int>& round = nexolCurrentBracket(*data);
    opponent = round.size() > 1 ? round[1] : -1;
    step = BRACKET;
  }
  const int music = audio().sound(kMusic);
  audio().stop(music);  // one copy of the track, whoever started it before
  audio().play(music, roster::kMusicPriority, true);
}

void NexolTournamentMatchView::onStep() {
  if (left_room_) return;
  const bool pointer = shell::pointerLeftPressed();
  const bool enter = input().keyPressed(platform::vk::enter);
  const bool escape = input().keyPressed(platform::vk::escape);
  if (!pointer && !enter && !escape) return;
  // The zones count wherever the pointer stands, whichever of the three was pressed.
  auto in = [this](const Rect& r) { return verifyMouseClick(r.left, r.top, r.right, r.bottom); };
  switch (step) {
    case BRACKET:
      if (escape || in(kBack)) {
        roster::sound_play("snd_hud_close");
        // Stops just the music, so the close sound started above plays on.
        audio().stop(audio().sound(kMusic));
        leave(shell::rooms::kTournamentView);
      } else if ((enter || in(kFight)) && opponent >= 0) {
        // A bracket that holds no opponent (a damaged record) opens no versus panel, whose
        // only way out is the battle.
        step = VERSUS;
        audio().stopAll();
        roster::sound_play("snd_hud_acept");
      }
      return;
    case VERSUS:
    case BOSS:
      // Escape gets past the early return but does nothing in these two steps.
      if ((enter || in(kConfirm)) && opponent >= 0) {
        if (step == BOSS) startNexolBossBattle();
        else startBattle();
      }
      return;
    default:
      if (escape || enter || in(kCancel)) {
        audio().stopAll();
        roster::sound_play("snd_hud_acept");
        leave(shell::rooms::kMainMenu);
      }
      return;
  }
}

}  // namespace modes
