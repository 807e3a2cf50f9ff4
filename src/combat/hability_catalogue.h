#pragma once
// The ability object of each `AbilityId`. The abilities come in families, each a parent class
// whose members differ only in their numbers: regeneration (hability_regeneration.cpp), the
// one-time health threshold (hability_threshold.cpp), hit stacks and state changes
// (hability_reactions.cpp), team composition (hability_team.cpp), and the ramps and stun factors
// (hability_fighter_tuning.cpp).
#include <vector>

#include "combat/buffs.h"
#include "combat/hability_base.h"

namespace platform {
class ObjectRegistry;
class World;
}  // namespace platform

namespace combat {

namespace AbilityId {
inline constexpr int VESHAR_REGENERATION = 0, WOBBIN_REGENERATION = 1, HIDDEN_POTENTIAL = 2, PAIN_RESISTANCE = 3,
                     CONFIANZA_KROVAL = 4, KROVAL_FURY = 5, REFLEJOS_NINO = 6, LAZO_KROVAL = 7,
                     GUARDIAN_DIVINO_SPEED = 8, VINCULO_CON_PELLOQ = 9, ODIO_A_ULVAREK = 10,
                     CORAZON_DE_GUERRERO = 11, TELEQUINESIS = 12, COLMILLO_DE_LOBO = 13,
                     SACRIFICIO_DEL_PRANVEL = 14, ENERGIA_ILIMITADA = 15, CORAJE_DEL_CAMPEON_MUNDIAL = 16,
                     ORGULLO_HERIDO = 17, ESPIRITU_DE_SUPERACION = 18, PACIENCIA_INFINITA = 19,
                     CAZADOR_DE_ANDROIDES = 20;
}

// A stat buff an ability grants: the stat and its amount.
struct HabilityBuff {
  int stat = BuffStat::ATK;
  double amount = 0;
};

// ---- Regeneration: one resource of the user grows by `regen_amount` every `regen_interval`
// frames in which the ability runs and the resource is not full; a full resource resets the count.
class RegenerationHability : public HabilityBase {
  GAME_OBJECT(RegenerationHability, HabilityBase)
 public:
  int regen_amount = 1;
  int regen_interval = 60;
  int regen_counter = 0;

  void onStartBattle() override { regen_counter = 0; }
  void onBattle() override;
  void onBattleEnd() override;

 protected:
  virtual bool isFull(const PlayerBase& fighter) const;
  virtual void regenerate(PlayerBase& fighter);
};

// Hit points, below `regen_threshold` (absolute) and below max_hp: 1 every 90 frames.
class VesharRegenerationHability : public RegenerationHability {
  GAME_OBJECT(VesharRegenerationHability, RegenerationHability)
 public:
  double regen_threshold = 100;
  VesharRegenerationHability() { regen_interval = 90; }

 protected:
  bool isFull(const PlayerBase& fighter) const override;
  void regenerate(PlayerBase& fighter) override;
};

// Hit points below max_hp: 1 every 240 frames.
class WobbinRegenerationHability : public RegenerationHability {
  GAME_OBJECT(WobbinRegenerationHability, RegenerationHability)
 public:
  WobbinRegenerationHability() { regen_interval = 240; }

 protected:
  bool isFull(const PlayerBase& fighter) const override;
  void regenerate(PlayerBase& fighter) override;
};

// Ki below `max_ki`: 1 every 60 frames (the base's resource).
class EnergiaIlimitadaHability : public RegenerationHability {
  GAME_OBJECT(EnergiaIlimitadaHability, RegenerationHability)
 public:
  double max_ki = 100;
};

// Id 12. Its shown text promises what id 15 does, so it does the same: 1 ki every 60 frames
// while ki is below 100.
class TelequinesisHability : public RegenerationHability {
  GAME_OBJECT(TelequinesisHability, RegenerationHability)
 public:
  static constexpr int kRegenInterval = 60;
};

// Ki while blocking: 1 every 20 frames held in BLOCK, below 100.
class PacienciaInfinitaHability : public RegenerationHability {
  GAME_OBJECT(PacienciaInfinitaHability, RegenerationHability)
 public:
  double max_ki = 100;
  PacienciaInfinitaHability() { regen_interval = 20; }

 protected:
  bool isFull(const PlayerBase& fighter) const override;
};

// ---- One-time threshold: the first frame in which 0 < hp <= max_hp x `hp_threshold_pct`
// grants the buffs, once per start of the ability. Permanent buffs are taken back when it ends.
class ThresholdHability : public HabilityBase {
  GAME_OBJECT(ThresholdHability, HabilityBase)
 public:
  double hp_threshold_pct = 0.3;
  std::vector<HabilityBuff> bonuses;
  int buff_duration = -1;  // frames; negative: permanent
  bool has_triggered = false;
  std::vector<BuffHandle> applied_buffs;

  void onStartBattle() override;
  void onBattle() override;
  void onBattleEnd() override;
};

// ATK +2 and ATK_SPD +2 at 30 %, for the rest of the battle.
class HiddenPotentialHability : public ThresholdHability {
  GAME_OBJECT(HiddenPotentialHability, ThresholdHability)
 public:
  HiddenPotentialHability() { bonuses = {{BuffStat::ATK, 2}, {BuffStat::ATK_SPD, 2}}; }
};

// DEF +3 at 30 %, for the rest of the battle (DEF changes nothing but its icon).
class CorazonDeGuerreroHability : public ThresholdHability {
  GAME_OBJECT(CorazonDeGuerreroHability, ThresholdHability)
 public:
  CorazonDeGuerreroHability() { bonuses = {{BuffStat::DEF, 3}}; }
};

// DEF +4 for 180 frames at 15 % (DEF changes nothing but its icon).
class CorajeDelCampeonMundialHability : public ThresholdHability {
  GAME_OBJECT(CorajeDelCampeonMundialHability, ThresholdHability)
 public:
  CorajeDelCampeonMundialHability() {
    hp_threshold_pct = 0.15;
    bonuses = {{BuffStat::DEF, 4}};
    buff_duration = 180;
  }
};

// ---- Hit stacks: every 30 landed hits (counted across streaks) grant a 90-frame buff, at most
// one a frame.
class HitStackHability : public HabilityBase {
  GAME_OBJECT(HitStackHability, HabilityBase)
 public:
  static constexpr int kHitsPerStack = 30;
  int hits_per_stack = kHitsPerStack;
  HabilityBuff bonus{BuffStat::ATK_SPD, 1};
  int buff_duration = 90;
  int last_seen_hits = 0;
  int accumulated_hits = 0;

  void onStartBattle() override;
  void onBattle() override;
  void onBattleEnd() override;

 protected:
  virtual void onStack() {}
};

// ATK_SPD +1; each stack writes a log line.
class ConfianzaKrovalHability : public HitStackHability {
  GAME_OBJECT(ConfianzaKrovalHability, HitStackHability)
 protected:
  void onStack() override;
};

// KI_CHG +1.
class EspirituDeSuperacionHability : public HitStackHability {
  GAME_OBJECT(EspirituDeSuperacionHability, HitStackHability)
 public:
  EspirituDeSuperacionHability() { bonus = {BuffStat::KI_CHG, 1}; }
};

// ---- State change: a timed buff each time the user leaves (or enters) one state through
// changeState. Timed buffs are never taken back; overlapping ones add up.
class StateChangeHability : public HabilityBase {
  GAME_OBJECT(StateChangeHability, HabilityBase)
 public:
  int watched_state = 0;
  bool on_leaving = true;  // false: on entering it
  HabilityBuff bonus;
  int buff_duration = 90;

  void onChange(int old_state, int new_state) override;
};

// Each ping-pong rush that ends, by a hit or by running out: ATK_SPD +1 for 90 frames.
class ColmilloDeLoboHability : public StateChangeHability {
  GAME_OBJECT(ColmilloDeLoboHability, StateChangeHability)
 public:
  ColmilloDeLoboHability();
};

// Leaving ULTIMATE: ATK +3 for 150 frames. Nothing enters ULTIMATE (an ultimate plays in
// SPECIAL), so this never fires; kept so, as the game defines it.
class SacrificioDelPranvelHability : public StateChangeHability {
  GAME_OBJECT(SacrificioDelPranvelHability, StateChangeHability)
 public:
  SacrificioDelPranvelHability();
};

// Entering HIPERDAMAGED: ATK +2 for 120 frames, stacking.
class OrgulloHeridoHability : public StateChangeHability {
  GAME_OBJECT(OrgulloHeridoHability, StateChangeHability)
 public:
  OrgulloHeridoHability();
};

// ---- Team composition: when the battle starts the ability, permanent buffs if the user's own
// team (or the rival team) holds one of the listed fighters; taken back when it ends.
class TeamBondHability : public HabilityBase {
  GAME_OBJECT(TeamBondHability, HabilityBase)
 public:
  std::vector<int> character_ids;
  bool rival_team = false;
  std::vector<HabilityBuff> bonuses;
  std::vector<BuffHandle> applied_buffs;

  // The other side of the user's, every slot, empty ones (-1) skipped.
  bool rivalTeamHasAnyCharacter(const std::vector<int>& ids) const;
  void onStartBattle() override;
  void onBattleEnd() override;
};

// A Tarquo or Zimbrel form in the own team: ATK +2.
class LazoKrovalHability : public TeamBondHability {
  GAME_OBJECT(LazoKrovalHability, TeamBondHability)
 public:
  LazoKrovalHability();
};

// Pelloq (108 or 122) in the own team: ATK +1.
class VinculoConPelloqHability : public TeamBondHability {
  GAME_OBJECT(VinculoConPelloqHability, TeamBondHability)
 public:
  VinculoConPelloqHability();
};

// A Tarquo form in the rival team: ATK +2, DEF +2.
class OdioAUlvarekHability : public TeamBondHability {
  GAME_OBJECT(OdioAUlvarekHability, TeamBondHability)
 public:
  OdioAUlvarekHability();
};

// An android or Nexol (51 to 61) in the rival team: ATK +2, DEF +2.
class CazadorDeAndroidesHability : public TeamBondHability {
  GAME_OBJECT(CazadorDeAndroidesHability, TeamBondHability)
 public:
  CazadorDeAndroidesHability();
};

// ---- Ramps: a bonus that moves 2 % of the way a frame toward its top times the missing health.
// Id 8: the movement speed bonus, up to +3.
class GuardianDivinoSpeedHability : public HabilityBase {
  GAME_OBJECT(GuardianDivinoSpeedHability, HabilityBase)
 public:
  double max_speed_bonus = 3;
  double ramp_speed = 0.02;
  double current_bonus = 0;

  void onStartBattle() override;
  void onBattle() override;
  void onBattleEnd() override;
};

// Id 5: a permanent ATK buff whose number follows the ramp, up to +2.
class KrovalFuryHability : public HabilityBase {
  GAME_OBJECT(KrovalFuryHability, HabilityBase)
 public:
  double max_attack_bonus = 2;
  double ramp_speed = 0.02;
  double current_bonus = 0;
  BuffHandle applied_buff;

  void onStartBattle() override;
  void onBattle() override;
  void onBattleEnd() override;
};

// ---- Stun factors, set while the ability runs and put back to 1 when it ends.
// Id 3: heavy-hurt stuns at 0.6.
class PainResistanceHability : public HabilityBase {
  GAME_OBJECT(PainResistanceHability, HabilityBase)
 public:
  double grave_stun_reduction_pct = 0.4;
  void onStartBattle() override;
  void onBattleEnd() override;
};

// Id 6: light-hurt stuns at 0.9.
class ReflejosNinoHability : public HabilityBase {
  GAME_OBJECT(ReflejosNinoHability, HabilityBase)
 public:
  double leve_stun_multiplier = 0.9;
  void onStartBattle() override;
  void onBattleEnd() override;
};

// A new ability object of the id at the point (not yet bound), or nullptr for an id outside 0-20.
HabilityBase* createHabilityObject(platform::World& world, int id, double x, double y, int depth);
// Registers every ability object by name.
void registerHabilityObjects(platform::ObjectRegistry& objects);

// The user's stats manager's new buff, or none when it has no stats manager.
BuffHandle grantHabilityBuff(PlayerBase& fighter, const HabilityBuff& buff, int duration);
// Takes a permanent buff back when its user and stats manager still live.
void takeBackHabilityBuff(const HabilityBase& ability, const BuffHandle& handle);

}  // namespace combat
