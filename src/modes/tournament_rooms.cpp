/*
 * Registers the two tournament screens with one room each, and closes a tournament battle. Closing
 * pays experience for a win, writes the outcome into the tournament record, then returns to the
 * bracket room.
 */
#include "modes/tournament_rooms.h"

#include "battle/rewards.h"
#include "modes/tournament_match_view.h"
#include "modes/tournament_option_view.h"
#include "modes/tournament_result.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/profile.h"
#include "shell/rooms.h"

namespace modes {

void setupTournamentRooms(platform::Engine& engine) {
  engine.objects().add<MartialTournamentOptionView>();
  engine.objects().add<TournamentMatchView>();
  engine.rooms().add(
      {.name = shell::rooms::kTournamentOption, .instances = {{"MartialTournamentOptionView", 0, 0, 0}}});
  engine.rooms().add({.name = shell::rooms::kTournamentGeneralView, .instances = {{"TournamentMatchView", 0, 0, 0}}});
}

void martialTournamentBattleEnded(bool player_won) {
  shell::Globals& g = shell::global();
  if (player_won) {
    const int exp = battle::getBattleExpReward(3);
    shell::addProfileExp(exp);
    shell::createNotificationView({shell::createNotificationItem(shell::NotificationType::EXP, exp)});
  }
  // Without a record nothing is stored, yet the room change below still happens.
  if (g.tournament_data) {
    g.tournament_data->actual_result = player_won ? 0 : 1;
    // Halved after a loss as well as a win: 8 becomes 4, then 2, then 1.
    g.tournament_data->actual_round /= 2;
  }
  platform::engine().gotoRoom(shell::rooms::kTournamentGeneralView);
}

}  // namespace modes
