#pragma once
// Headless runs draw a picture only when one is asked for: every frame's commands are kept, and
// a screenshot composes the last finished frame on the software renderer then. A long scripted
// run costs no drawing for the frames nobody looks at, and its screenshots come out the same.
#include <memory>
#include <string>
#include <vector>

#include "platform/render.h"

namespace platform {

class Engine;
class SdlRenderer;

class OnDemandRenderer : public Renderer {
 public:
  OnDemandRenderer(Engine& engine, std::unique_ptr<SdlRenderer> pictures);
  ~OnDemandRenderer() override;

  void beginFrame(const View& view) override;
  void endFrame() override;
  void submit(const DrawCommand& command) override;
  bool screenshot(const std::string& path) override;
  long drawCalls() const override;

  bool overlay() const { return overlay_; }

 private:
  Engine& engine_;
  std::unique_ptr<SdlRenderer> pictures_;
  View view_, last_view_;
  std::vector<DrawCommand> frame_, last_;
  bool in_frame_ = false;
  bool overlay_ = false;  // F3, followed on every frame even though few are drawn
};

}  // namespace platform
