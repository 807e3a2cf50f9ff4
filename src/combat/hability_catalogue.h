#pragma once
// The ability object of each `AbilityId`, and the abilities that have no file of their own.
#include "combat/hability_base.h"

namespace platform {
class World;
}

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

// Id 12. Its shown text promises ki regeneration, so it regenerates: 1 ki every 60 frames while
// ki is below 100.
class TelequinesisHability : public HabilityBase {
  GAME_OBJECT(TelequinesisHability, HabilityBase)
 public:
  static constexpr int kRegenInterval = 60;
  int regen_counter = 0;

  void onStartBattle() override { regen_counter = 0; }
  void onBattle() override;
  void onBattleEnd() override;
};

// A new ability object of the id at the point (not yet bound), or nullptr for an id outside 0-20.
HabilityBase* createHabilityObject(platform::World& world, int id, double x, double y, int depth);

}  // namespace combat
