#pragma once
// The secret-code overlay over the laboratory: a text box, a confirm button and the back
// button. A refused code empties the box and keeps the overlay open; an accepted one closes it.
#include <cstddef>
#include <string>

#include "platform/instance.h"

namespace collection {

class SecretCodeView : public platform::Instance {
  GAME_OBJECT(SecretCodeView, platform::Instance)

 public:
  static constexpr int kDepth = -50;
  static constexpr int kTitleKey = 52;
  static constexpr double kBoxWidth = 900, kBoxHeight = 90, kBoxTopShare = 0.38;
  static constexpr double kTextLeft = 22, kTextTop = 10, kTextSpacing = 9, kTextScale = 7;
  static constexpr double kConfirmBelowBox = 130;  // from the box's bottom to the button's centre
  static constexpr double kConfirmHalfWidth = 200, kConfirmAbove = 85, kConfirmBelow = 55;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};

  std::string input_text;
  int max_length = 20;  // characters
  bool editing = false;
  bool submitting = false;

  // In GUI units, from the GUI size.
  static Rect box();
  static Rect confirmZone();
  // How a code of `characters` is drawn in the box: the step from one character to the next,
  // the glyphs' scale and their top below the box's top.
  struct CodeLayout {
    double advance, scale, top;
  };
  static CodeLayout codeLayout(size_t characters);

  void submit();

  void onStep() override;
  void onDestroy() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepEditing();
  void endEditing();
};

}  // namespace collection
