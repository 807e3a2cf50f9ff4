/*
 * Records draw commands between beginFrame and endFrame, then moves them into last_ along with
 * their view. A screenshot replays that finished pair, even while another frame is being recorded.
 */
#include "platform/ondemand_renderer.h"

#include "platform/engine.h"
#include "platform/sdl_renderer.h"

namespace platform {

OnDemandRenderer::OnDemandRenderer(Engine& engine, std::unique_ptr<SdlRenderer> pictures)
    : engine_(engine), pictures_(std::move(pictures)) {}

OnDemandRenderer::~OnDemandRenderer() = default;

void OnDemandRenderer::beginFrame(const View& view) {
  // A frame left open is finished first, so its commands become the last frame instead of being
  // cleared.
  if (in_frame_) endFrame();
  if (engine_.input().keyPressed(vk::f3)) overlay_ = !overlay_;
  view_ = view;
  frame_.clear();
  in_frame_ = true;
}

void OnDemandRenderer::endFrame() {
  if (!in_frame_) return;
  in_frame_ = false;
  last_view_ = view_;
  // The swap hands the old buffer to frame_, whose capacity is reused after the next clear.
  last_.swap(frame_);
}

void OnDemandRenderer::submit(const DrawCommand& command) {
  if (!in_frame_) beginFrame(engine_.view());
  frame_.push_back(command);
}

long OnDemandRenderer::drawCalls() const { return static_cast<long>(in_frame_ ? frame_.size() : last_.size()); }

bool OnDemandRenderer::screenshot(const std::string& path) {
  if (!pictures_) return false;
  pictures_->beginFrame(last_view_);
  pictures_->setOverlay(overlay_);  // after beginFrame, which would follow F3 itself
  for (const DrawCommand& c : last_) pictures_->submit(c);
  pictures_->endFrame();
  return pictures_->screenshot(path);
}

}  // namespace platform
