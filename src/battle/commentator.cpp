/*
 * Shows an announcer who slides in from the right with one line of text and vanishes when its time
 * is up. showMessage rolls the chance, then sets the text, the timer and the start position;
 * onStep counts down and moves the sprite, and onDrawGui draws both at the bottom of the GUI. The
 * martial child supplies the sprite and picks the line.
 */
#include "battle/commentator.h"

#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/sprite_text.h"
#include "shell/utf8.h"

namespace battle {

namespace {
constexpr double kSpriteScale = 5;
constexpr double kFontAdvance = 10, kFontScale = 4;  // 40 GUI pixels a character
}  // namespace

// The header fixes the size at 20. With fewer entries the rest would be null pointers, which must
// not be turned into strings.
const std::array<const char*, 20> obj_commentator_martial::special_messages = {
    "¡Wow, que gran poder!",
    "Esa especial hara dano",
    "¡Pero qué increible!",
    "¡Es un ataque imparable!",
    "¡No hay quien lo detenga!",
    "¡Menudo poder desatado!",
    "¡Eso si que duele!",
    "¡Una tecnica espectacular!",
    "¡Impresionante habilidad!",
    "¡El publico se vuelve loco!",
    "¡Se nota que ha entrenado duro!",
    "¡Que destreza!",
    "¡Una maniobra magnifica!",
    "¡Vaya demostracion de poder!",
    "¡La arena esta temblando!",
    "¡Ni los dioses lo creian!",
    "¡Que ataque tan feroz!",
    "¡Que determinacion!",
    "¡Eso se ha sentido fuerte!",
    "¡Un golpe devastador!",
};

void obj_commentator_base::onCreate() {
  sprite_x = platform::guiWidth();
  visible = false;
}

double obj_commentator_base::restingX() const {
  const double width = announcer_sprite >= 0 ? platform::spriteWidth(announcer_sprite) : 0;
  return platform::guiWidth() - kSpriteScale * width;
}

void obj_commentator_base::showMessage(const std::string& text, int frames) {
  // A failed roll changes nothing, so a line already up runs on.
  if (platform::engine().random().real(1) >= appear_probability) return;
  message = text;
  message_duration = frames;
  message_timer = frames;
  visible = true;
  sprite_x = platform::guiWidth();
}

void obj_commentator_base::onStep() {
  if (!visible) return;
  // Counts before testing: 180 frames give 179 sliding steps, and the 180th hides it.
  if (--message_timer <= 0) {
    visible = false;
    sprite_x = platform::guiWidth();
    return;
  }
  // Covers a fifth of the remaining way each step: with 100 pixels left it moves 20, then 16.
  sprite_x += (restingX() - sprite_x) / 5;
}

void obj_commentator_base::onDrawGui() {
  // Without a sprite the text is skipped too, since its height comes from the sprite.
  if (announcer_sprite < 0) return;
  const double height = platform::spriteHeight(announcer_sprite);
  const double top = platform::guiHeight() - kSpriteScale * height;
  platform::drawSpriteExt(announcer_sprite, 0, sprite_x, top, kSpriteScale, kSpriteScale, 0, platform::c_white, 1);
  // Centred by characters, not bytes: "¡" and the accents are two bytes each.
  const double characters = static_cast<double>(shell::utf8CodePoints(message).size());
  // Twenty characters take 800 pixels, so on a GUI 1280 wide the text starts at 240.
  const double left = (platform::guiWidth() - characters * kFontAdvance * kFontScale) / 2;
  shell::dibujarTextoMinimalista(message, left, top + kSpriteScale * height / 2, kFontAdvance, kFontScale);
}

void obj_commentator_martial::onCreate() {
  Super::onCreate();
  announcer_sprite = platform::spriteIndex("spr_gui_announcer_martial");
}

void obj_commentator_martial::showRandomSpecialMessage() {
  const int pick = platform::engine().random().choose(static_cast<int>(special_messages.size()));
  showMessage(special_messages[static_cast<std::size_t>(pick)]);
}

}  // namespace battle
