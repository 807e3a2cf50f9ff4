/*
 * Decides when a fighter speaks during a battle, picks the line and draws it. Each step first
 * drops a line the fight no longer allows, then runs the timers, and asks for a new line once the
 * cooldown is over and nothing is shown. A request picks a random fighter and a phrase key, and
 * tryShow makes the final checks before it sets the text and both timers. The message timer alone
 * tells whether a line is showing, and drawing reads that same state.
 */
#include "battle/combat_dialogue.h"

#include <algorithm>
#include <vector>

#include "battle/battle_control.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/sprite_text.h"
#include "shell/utf8.h"

namespace battle {

namespace {

// Used both to space the letters and to work out the line's width for centring, so the two stay in
// step.
constexpr double kLetterSpacing = 23;
constexpr double kLineFromBottom = 105;

bool dialoguesOn() { return shell::global().show_battle_dialogues; }
bool letterboxOn() { return shell::global().cinematic_mode; }

}  // namespace

void CombatDialogueController::onCreate() {
  phrases = createCombatDialoguePhrases();
  character_phrases = createCombatDialoguePhrasesByCharacter();
  platform::debugLog("[CombatDialogue][INIT] controller_created");
}

// One fighter in any of these states silences both sides, and a line already showing is cleared.
bool CombatDialogueController::isSpecialState(int state) {
  namespace S = combat::FighterState;
  switch (state) {
    case S::SPECIAL_KI_WITH_TML:
    case S::SPECIAL:
    case S::COUNTER_SPECIAL_WAITING:
    case S::COUNTER_SPECIAL_DEFENDING:
    case S::COUNTER_SPECIAL_ATTACKING:
    case S::SPECIAL_LAUNCHING_ENERGY:
    case S::SPECIAL_LAUNCHING_BIG_KI:
    case S::SPECIAL_LAUNCHING_DELAY_POWER:
    case S::BLOOM_HIT:
    case S::SPECIAL_DEFENDING:
    case S::SPECIAL_KI_SQUARE:
      return true;
    default:
      return false;
  }
}

bool CombatDialogueController::isCombatActive() const {
  // Once the last knock-out has come the fight is over, though the fallen and the winner stand
  // on (through the end menu too); nobody talks over the result.
  if (const obj_battle_control* control = world().first<obj_battle_control>(); control && control->battle_decided)
    return false;
  bool any = false, intro = false;
  world().eachOf(combat::PlayerBase::staticKind(), [&](platform::Instance& inst) {
    any = true;
    intro = intro || static_cast<combat::PlayerBase&>(inst).state == combat::FighterState::INTRO;
  });
  // With no fighters at all the answer is false, so an empty room does not count as a fight.
  return any && !intro;
}

bool CombatDialogueController::isAnySpecialActive() const {
  bool special = false;
  world().eachOf(combat::PlayerBase::staticKind(), [&](platform::Instance& inst) {
    special = special || isSpecialState(static_cast<combat::PlayerBase&>(inst).state);
  });
  return special;
}

// The cooldown is left alone, so a line cut short does not bring the next one sooner.
void CombatDialogueController::clearMessage() {
  message.clear();
  speaker_name.clear();
  message_alpha = 0;
  message_timer = 0;
}

void CombatDialogueController::logRejected(int fighter, int state, const std::string& reason) const {
  const auto* who = world().get<combat::PlayerBase>(fighter);
  platform::debugLog("[CombatDialogue][REJECTED] fighter=" + (who ? who->name : std::string("invalid_instance")) +
                     " state=" + std::to_string(state) + " reason=" + reason);
}

void CombatDialogueController::onStep() {
  if (!dialoguesOn()) {
    clearMessage();  // and the timers stand still
    return;
  }
  // This comes before the timers, so an interrupted line vanishes at once and does not fade.
  if (shown() && (letterboxOn() || isAnySpecialActive() || !isCombatActive())) clearMessage();
  if (cooldown_timer > 0) --cooldown_timer;
  if (shown()) {
    --message_timer;
    // Full strength until the last fade_duration frames, as the clamp holds larger ratios at 1.
    // With a fade of 60, 90 frames left gives 1.5, cut to 1, and 30 left gives 0.5.
    message_alpha = std::clamp(static_cast<double>(message_timer) / fade_duration, 0.0, 1.0);
    if (message_timer <= 0) clearMessage();
  }
  // A shown line sets its own cooldown in tryShow. After a refusal the wait is one second, without
  // which a new request would be made and logged every frame.
  if (cooldown_timer <= 0 && !shown() && !showRandomDialogue()) cooldown_timer = kSecond;
}

bool CombatDialogueController::showRandomDialogue() {
  std::vector<combat::PlayerBase*> fighters;
  world().each<combat::PlayerBase>([&](combat::PlayerBase& f) { fighters.push_back(&f); });
  // There must be someone to choose from before the random index is taken.
  if (fighters.empty()) return false;
  combat::PlayerBase& speaker = *fighters[static_cast<std::size_t>(
      platform::engine().random().choose(static_cast<int>(fighters.size())))];
  // A state with no entry in the table falls back to the LIBRE lines. Only the key is tested here;
  // an empty list is turned down later, in tryShow.
  const int key = phrases.count(speaker.state) ? speaker.state : combat::FighterState::LIBRE;
  platform::debugLog("[CombatDialogue][REQUEST] fighter=" + speaker.name + " state=" + std::to_string(key));
  return tryShow(speaker.id(), key);
}

// The checks run in order and the first to fail is the reason logged. A refusal leaves the message
// and the timers as they were, so the caller decides when to try again.
bool CombatDialogueController::tryShow(int fighter, int state) {
  const auto refuse = [&](const std::string& reason) {
    logRejected(fighter, state, reason);
    return false;
  };
  if (!dialoguesOn()) return refuse("disabled");
  if (!isCombatActive()) return refuse("combat_not_active");
  const auto* speaker = world().get<combat::PlayerBase>(fighter);
  if (!speaker) return refuse("invalid_fighter");
  if (shown()) return refuse("message_active");
  if (cooldown_timer > 0) return refuse("cooldown_" + std::to_string(cooldown_timer));
  if (letterboxOn()) return refuse("cinematic_active");
  if (isAnySpecialActive()) return refuse("special_active");
  const auto by_state = phrases.find(state);
  // This also holds for characters with their own lines: without a list for the state they are
  // refused before those lines are looked up.
  if (by_state == phrases.end() || !by_state->second || by_state->second->empty()) return refuse("no_phrases");

  const PhraseList* lines = by_state->second.get();
  // A character with lines of its own says only those, whatever its state.
  if (const auto own = character_phrases.find(speaker->index);
      own != character_phrases.end() && own->second && !own->second->empty())
    lines = own->second.get();
  speaker_name = speaker->name;
  message = (*lines)[static_cast<std::size_t>(platform::engine().random().choose(static_cast<int>(lines->size())))];
  message_timer = message_duration;
  message_alpha = 1;
  // Counted from the line's start, not its end. With the default values the wait is 420 to 720
  // frames and the line takes 180 of them, which leaves 240 to 540 frames of silence.
  cooldown_timer = platform::engine().random().integer(cooldown_min, cooldown_max);
  platform::debugLog(speaker_name + " : " + message);
  return true;
}

void CombatDialogueController::onDrawGui() {
  if (!shown() || message.empty()) return;
  const std::string text = speaker_name + " : " + message;
  // Code points are counted, not bytes, or accented letters would push the line off centre. Twenty
  // characters are 460 wide, so on a GUI 1920 wide the text starts at 730.
  const double characters = static_cast<double>(shell::utf8CodePoints(text).size());
  shell::dibujarTextoNeutroTinted(text, (platform::guiWidth() - kLetterSpacing * characters) / 2,
                                  platform::guiHeight() - kLineFromBottom, kLetterSpacing, 1, platform::c_white,
                                  message_alpha);
}

}  // namespace battle
