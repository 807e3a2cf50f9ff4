#pragma once
// The small operations move timelines call on the fighter that plays them and on its opponent.
// They are the moves' own words, but act on fighters alone, so they stand here with the fighters,
// where the beams and the clashes call the scripted hit too.
namespace combat {

class PlayerBase;

// `HurtType`, the reaction of a scripted hit; also the impact kind of its effect.
namespace HurtType {
inline constexpr int LIGHT = 1, HEAVY = 2, KO = 6, ENERGY = 7, SWORD = 8;
}

// A scripted hit of the caller on its opponent: the caller's hit count, the reaction by type
// (HEAVY knocks it away inside the move, HIPERDAMAGED_SPECIAL; LIGHT, KO, ENERGY and SWORD a light
// hurt without a state change; any other none), the damage, a camera shake and the hit effect.
// A time of -1 cancels the opponent's pending return to neutral.
void hurtInCinematic(combat::PlayerBase& caller, double damage = 5, double direction = 0, double speed = 0,
                     int type = HurtType::HEAVY, int time = -1);

// The image speed at which the sprite's frames fill that many steps.
double timeForanimationWithAlarm(int sprite, int steps);
// The sprite from its first frame, its whole animation spread over `steps` steps.
void playOver(combat::PlayerBase& fighter, int sprite, int steps);
void setImageIndex(combat::PlayerBase& caller, double frame);
// PAUSE (33): the fighter held where it is, its return to neutral stopped.
void pausePlayerInCinematic(combat::PlayerBase& fighter);
// The fighter flung at that speed and direction in its heavy-damage sprite; no state change.
void setDefeatAirInSpecial(combat::PlayerBase& fighter, double speed = 0, double direction = 0);
// The timeline dash: the settings stored on the fighter, then TRIGGER_DASH_TML, which stops the
// timeline until the fighter touches its opponent (resumed) or its life runs out (neutral).
void changeToDashTml(combat::PlayerBase& fighter, int sprite, double image_speed, int life = 25, double speed = 15);
// SPECIAL_KI_WITH_TML with the timeline still running.
void changeToKiWithTml(combat::PlayerBase& fighter);
// Lines the two up face to face at the target's height, the attacker `distance` px on its side.
void posicionateForSpecial(combat::PlayerBase& attacker, combat::PlayerBase& target, double distance = 0);

}  // namespace combat
