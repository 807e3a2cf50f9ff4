/*
 * Runs a code box that is either at rest or being edited. At rest, clicks are tested against the
 * back button, the box and the confirm button. While editing, the engine's keyboard_string holds
 * the live text, and endEditing copies it into input_text, the only string submit reads. Drawing
 * shows whichever of the two is current. The box and the confirm zone are worked out from the GUI
 * size on each call, so picture and hit test agree.
 */
#include "collection/secret_code_view.h"

#include <algorithm>
#include <cmath>

#include "collection/secret_codes.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/pointer.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/utf8.h"

namespace collection {
namespace {

constexpr uint32_t kPromptColour = 13812675;
constexpr uint32_t kBoxFillEditing = 3941923, kBoxOutlineEditing = 16747610;
constexpr uint32_t kBoxFill = 1971220, kBoxOutline = 6243910;
constexpr double kVeil = 0.93, kBoxAlpha = 0.92;
constexpr double kPromptAbove = 65;
constexpr double kCursorWidth = 5, kCursorHeightShare = 0.58, kCursorGap = 4, kCursorBlinkMs = 400;
constexpr double kButtonScale = 3, kBackScale = 6;
constexpr double kTitleX = 140, kTitleY = 20, kTitleSpacing = 10, kTitleScale = 7;
constexpr double kLabelSpacing = 20, kLabelScale = 1.5;
constexpr double kHeaderHeight = 150;  // the laboratory's header cloud

platform::Input& input() { return platform::engine().input(); }

bool inside(const SecretCodeView::Rect& r) { return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom); }

// Shared by the click zone and the drawn button, so the two cannot drift apart.
double confirmCentreY() { return SecretCodeView::box().bottom + SecretCodeView::kConfirmBelowBox; }

}  // namespace

SecretCodeView::CodeLayout SecretCodeView::codeLayout(size_t characters) {
  // Each character takes 63 units while they fit the box; a longer code (up to 20 characters,
  // 1260 units) is drawn narrower, so it stays inside the box.
  const double room = kBoxWidth - 2 * kTextLeft;
  // The room is 900 - 2 * 22 = 856 and a full step is 9 * 7 = 63, so 13 characters (819) keep the
  // full step, while 20 get 856 / 20 = 42.8 each. An empty text takes the full step and avoids
  // dividing by zero.
  const double full = kTextSpacing * kTextScale;
  const double advance = characters > 0 ? std::min(full, room / static_cast<double>(characters)) : full;
  // The glyphs grow to at most scale 7 while they fit the box's height with 10 units above and
  // below, and shrink with the advance.
  const double glyph = platform::spriteHeight(platform::spriteIndex("spr_minimal_font"));
  // The height left is 90 - 2 * 10 = 70, so a glyph 14 high would be held to scale 5 and one of 10
  // or less gets the full 7. A font height of zero falls back to the fixed scale and top.
  const double tallest = glyph > 0 ? std::min(kTextScale, (kBoxHeight - 2 * kTextTop) / glyph) : kTextScale;
  const double scale = tallest * advance / full;
  const double top = glyph > 0 ? (kBoxHeight - glyph * scale) / 2 : kTextTop;
  return {advance, scale, top};
}

SecretCodeView::Rect SecretCodeView::box() {
  // On a 1920 by 1080 GUI the box runs from 510 to 1410 across and from 410.4 to 500.4 down.
  const double w = platform::guiWidth(), top = kBoxTopShare * platform::guiHeight();
  return {(w - kBoxWidth) / 2, top, (w + kBoxWidth) / 2, top + kBoxHeight};
}

SecretCodeView::Rect SecretCodeView::confirmZone() {
  // The zone reaches further above the centre than below: with the centre at 630.4 it spans 545.4
  // to 685.4.
  const double cx = platform::guiWidth() / 2.0, cy = confirmCentreY();
  return {cx - kConfirmHalfWidth, cy - kConfirmAbove, cx + kConfirmHalfWidth, cy + kConfirmBelow};
}

void SecretCodeView::onStep() {
  // While editing, the back and confirm buttons are not tested: a click on either only ends the
  // editing, and a second click is needed to use it.
  if (editing) return stepEditing();
  if (!shell::pointerLeftPressed()) return;
  if (inside(kBack)) {
    roster::sound_play("snd_hud_close");
    destroy();
  } else if (inside(box())) {
    editing = true;
    // The keyboard starts from the text already in the box, so editing again continues it instead
    // of starting empty.
    input().keyboard_string = input_text;
    input().openTextKeyboard();
  } else if (inside(confirmZone())) {
    submit();
  }
}

void SecretCodeView::stepEditing() {
  platform::Input& in = input();
  // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge unsigned
  // number.
  const size_t limit = static_cast<size_t>(std::max(0, max_length));
  // The limit counts characters, not bytes, so an accented letter of two bytes counts once.
  // Trimming comes before the Enter test, so a code sent with Enter is already within the limit.
  if (shell::utf8Length(in.keyboard_string) > limit) in.keyboard_string = shell::utf8Prefix(in.keyboard_string, limit);
  if (in.keyPressed(platform::vk::enter)) {
    // Editing must end first: submit reads input_text, which still holds the old text until
    // endEditing copies the new one.
    endEditing();
    submit();
  } else if (shell::pointerLeftPressed() && !inside(box())) {
    endEditing();
  }
}

void SecretCodeView::endEditing() {
  input_text = input().keyboard_string;
  editing = false;
  input().closeTextKeyboard();
}

void SecretCodeView::submit() {
  // An empty box does nothing, not even a refusal notice. The flag stops a second submit from
  // starting while the first is still validating.
  if (submitting || input_text.empty()) return;
  submitting = true;
  const bool accepted = validateSecretCode(input_text);
  // The box is emptied for accepted and refused codes alike, and only after validation, which
  // looks at this string through a view.
  input_text.clear();
  submitting = false;
  if (accepted) {
    roster::sound_play("snd_hud_acept");
    destroy();
  }
}

void SecretCodeView::onDestroy() {
  // If the overlay goes away in the middle of editing, endEditing has not run, so the text
  // keyboard is closed here.
  if (editing) input().closeTextKeyboard();
}

void SecretCodeView::onDrawGui() {
  shell::overlay::dimScreen(kVeil);
  // The laboratory's header and carousel lie beneath the title's place.
  shell::overlay::headerBacking(kHeaderHeight);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(shell::get_text(kTitleKey), kTitleX, kTitleY, kTitleSpacing, kTitleScale);

  const Rect b = box();
  const double cx = platform::guiWidth() / 2.0;
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(platform::HAlign::Center);
  platform::drawSetValign(platform::VAlign::Top);
  platform::drawSetColour(kPromptColour);
  platform::drawSetAlpha(1);
  platform::drawText(cx, b.top - kPromptAbove, "Ingresa tu código secreto:");
  platform::drawSetHalign(platform::HAlign::Left);

  platform::drawRectangleColour(b.left, b.top, b.right, b.bottom, editing ? kBoxFillEditing : kBoxFill, kBoxAlpha,
                                false);
  platform::drawRectangleColour(b.left, b.top, b.right, b.bottom, editing ? kBoxOutlineEditing : kBoxOutline, 1, true);
  const std::string& text = editing ? input().keyboard_string : input_text;
  const CodeLayout layout = codeLayout(shell::utf8Length(text));
  // The spacing is passed unscaled, so the step is divided by the scale: 63 / 7 = 9 at full size.
  shell::dibujarTextoMinimalista(text, b.left + kTextLeft, b.top + layout.top, layout.advance / layout.scale,
                                 layout.scale);
  if (editing) {
    const double ms = platform::engine().currentTimeMs();
    // Time is cut into 400 ms slices and the cursor shows in the even ones: visible from 0 to 399
    // ms, hidden from 400 to 799.
    if (static_cast<long long>(std::floor(ms / kCursorBlinkMs)) % 2 == 0) {
      // The cursor follows the last character: after three at full step it stands 22 + 3 * 63 + 4
      // = 215 from the box's left edge.
      const double x = b.left + kTextLeft + static_cast<double>(shell::utf8Length(text)) * layout.advance + kCursorGap;
      const double h = kCursorHeightShare * kBoxHeight, y = b.top + (kBoxHeight - h) / 2;
      platform::drawRectangleColour(x, y, x + kCursorWidth, y + h, platform::c_white, 1, false);
    }
  }

  const double cy = confirmCentreY();
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_button"), 0, cx, cy, kButtonScale, kButtonScale, 0,
                          platform::c_white, 1);
  shell::menu_art::drawNeutralCentred("CONFIRMAR", cx, cy, kLabelSpacing, kLabelScale);
  shell::overlay::resetDrawState();
}

}  // namespace collection
