/*
 * Shows the tutorial a page at a time, with one index choosing both the sequence on the room layer
 * and the hint in the GUI. Creation makes the layer if needed and starts the first sequence. After
 * that, turning a page wraps the index, destroys the old sequence and creates the next, so the
 * index should change through turn or be followed by updateSequence.
 */
#include "collection/tutorial_view.h"

#include <cmath>
#include <string>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/sequence.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"

namespace collection {
namespace {

constexpr double kSequenceScale = 2;
constexpr double kArrowScale = 6, kBackScale = 6;

}  // namespace

bool TutorialView::click_colision(double px, double py, double cx, double cy, double w, double h) {
  // Half the size counts on each side: a box of 100 centred on x = 600 runs from 550 to 650.
  return std::abs(px - cx) <= w / 2 && std::abs(py - cy) <= h / 2;
}

void TutorialView::onCreate() {
  actual_index = 0;
  if (!platform::layerExists(sequence_layer)) platform::layerCreate(kLayerDepth, sequence_layer);
  createSequence();
}

void TutorialView::createSequence() {
  platform::Engine& e = platform::engine();
  sequence_id = platform::layerSequenceCreate(sequence_layer, e.roomWidth() / 2.0, e.roomHeight() / 2.0,
                                              sequence_list[actual_index]);
  platform::layerSequencePlay(sequence_id);
  platform::layerSequenceXscale(sequence_id, kSequenceScale);
  platform::layerSequenceYscale(sequence_id, kSequenceScale);
  platform::layerSequenceSpeedscale(sequence_id, 1);
}

void TutorialView::updateSequence() {
  // The check lets a page turn go on when the old element has already gone from the layer.
  if (platform::layerSequenceExists(sequence_layer, sequence_id)) platform::layerSequenceDestroy(sequence_id);
  createSequence();
}

void TutorialView::turn(int by) {
  // In C++ the remainder keeps the sign, so going back from page 0 gives -1 % 7 = -1; adding 7 and
  // taking the remainder again gives 6, the last page.
  actual_index = ((actual_index + by) % kPages + kPages) % kPages;
  updateSequence();
}

void TutorialView::onStep() {
  const platform::Input& in = platform::engine().input();
  if (in.keyHeld(platform::vk::escape)) return close();
  if (in.keyPressed(platform::vk::left)) turn(-1);
  if (in.keyPressed(platform::vk::right)) turn(1);
  if (!shell::pointerLeftPressed()) return;
  if (shell::verifyMouseClick(0, 0, kBackRight, kBackBottom)) return close();
  const double mx = shell::getXMouse(), my = shell::getYMouse();
  if (click_colision(mx, my, kPrevX, kArrowY, kArrowBox, kArrowBox)) turn(-1);
  if (click_colision(mx, my, kNextX, kArrowY, kArrowBox, kArrowBox)) turn(1);
}

void TutorialView::close() {
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
  roster::sound_play("snd_hud_close");
}

// The backdrop goes in the room, behind the sequence layer; the GUI layer would cover it.
void TutorialView::onDraw() { shell::menu_art::drawBackdrop(0.75); }

void TutorialView::onDrawGui() {
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, 900, 150);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple("Tutorial", 130, 30, 10, 7);

  const std::string hint = message_list[actual_index];
  // Centred by character count, which works because the hints are plain ASCII: 10 characters take
  // 240 pixels and start 120 left of the middle.
  shell::dibujarTextoNeutro(hint, platform::guiWidth() / 2.0 - hint.size() * kHintSpacing / 2, kHintY, kHintSpacing, 1);

  const int arrow = platform::spriteIndex("spr_hud_arrow");
  platform::drawSpriteExt(arrow, 0, kPrevX, kArrowY, -kArrowScale, kArrowScale, 0, platform::c_white, 1);
  platform::drawSpriteExt(arrow, 0, kNextX, kArrowY, kArrowScale, kArrowScale, 0, platform::c_white, 1);
}

}  // namespace collection
