#pragma once
// The tutorial (room sala_tutorial): seven pages, each an animation of one control playing on a
// room layer, with a one-line hint; the arrows and the Left and Right keys turn the pages round.
#include <array>
#include <string>

#include "platform/instance.h"

namespace collection {

class TutorialView : public platform::Instance {
  GAME_OBJECT(TutorialView, platform::Instance)

 public:
  static constexpr int kPages = 7;
  static constexpr int kLayerDepth = -10;
  static constexpr double kBackRight = 102, kBackBottom = 117;
  static constexpr double kPrevX = 600, kNextX = 1400, kArrowY = 966, kArrowBox = 100;
  static constexpr double kHintY = 750, kHintSpacing = 24;
  // The sequence asset and the hint of each page; the hints read the same in every language.
  static constexpr std::array<int, kPages> sequence_list{76, 75, 72, 74, 78, 77, 73};
  static constexpr std::array<const char*, kPages> message_list{
      "Presiona Boton de golpe para dar golpes basicos",
      "Presiona boton de ki para disparar ki",
      "Manten presionado boton de carga para cargar Ki",
      "Manten presionado Boton de golpe para cargar un hiper punch",
      "Manten presionado boton de carga y golpe,bloqueo o ki para lanzar una especial",
      "Presiona el boton de bloqueo al recibir un golpe para recuperarte",
      "Presiona el boton de bloqueo y luego carga para hacer un contrataque",
  };

  std::string sequence_layer = "Sequence";
  int actual_index = 0;
  int sequence_id = platform::noone;  // the element on the layer

  // Replaces the page's sequence with the one of actual_index.
  void updateSequence();
  // Whether (px, py) lies in the w by h box centred on (cx, cy), edges included.
  static bool click_colision(double px, double py, double cx, double cy, double w, double h);

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onDrawGui() override;

 private:
  void createSequence();
  void turn(int by);
  void close();
};

}  // namespace collection
