#include "platform/app.h"

#include <cstdio>

#include "platform/excerpt.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/ondemand_renderer.h"
#include "platform/script.h"
#include "platform/sdl_renderer.h"

namespace platform {

namespace {

void writeScreenshot(Engine& engine, const std::string& path) {
  if (!engine.renderer().screenshot(path)) engine.log().write("screenshot not written: " + path);
}

}  // namespace

void runFrames(Engine& engine, Frontend& frontend, const Options& options, Script* script) {
  bool running = true;
  while (running && !engine.ended()) {
    if (!frontend.pumpEvents(engine)) break;
    for (int due = frontend.stepsDue(); due > 0 && running; --due) {
      if (options.frames && engine.frame() >= *options.frames) {
        running = false;
        break;
      }
      // Only the step whose picture is shown next is composed; a screenshot asks for its own.
      const bool last = due == 1 || (options.frames && engine.frame() + 1 >= *options.frames);
      if (script) {
        Script::Effects fx = script->feed(engine.frame(), engine.input());
        if (fx.quit) {
          running = false;
          break;
        }
        engine.renderer().setComposing(last || !fx.screenshots.empty());
        engine.step();
        for (const auto& shot : fx.screenshots) writeScreenshot(engine, shot);
      } else {
        engine.renderer().setComposing(last);
        engine.step();
      }
      if (engine.ended()) running = false;
    }
    frontend.present(engine);
  }
}

int runGame(const Options& options, const std::function<void(Engine&)>& setup) {
  EngineConfig config;
  config.headless = options.headless;
  config.data_dir = options.data_dir;
  config.seed = options.seed;
  Engine engine(config);
  if (!options.log_file.empty() && !engine.log().openFile(options.log_file)) {
    std::fprintf(stderr, "cannot open log file %s\n%s", excerpt(options.log_file).c_str(), usage().c_str());
    return 2;
  }

  std::optional<Script> script;
  if (!options.script.empty()) {
    auto loaded = Script::load(options.script);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "%s\n", error->c_str());
      return 2;
    }
    script = std::move(std::get<Script>(loaded));
  }

  std::unique_ptr<Frontend> frontend;
  if (!options.headless) frontend = makeWindowFrontend(engine);
  if (!frontend) {
    frontend = std::make_unique<HeadlessFrontend>();
    // Real pixels without a display, composed only for screenshots.
    if (auto pictures = SdlRenderer::createSoftware(engine))
      engine.setRenderer(std::make_unique<OnDemandRenderer>(engine, std::move(pictures)));
  }

  setup(engine);
  // Sound and pads belong to a run in a window; a headless run keeps only the bookkeeping.
  if (!dynamic_cast<HeadlessFrontend*>(frontend.get())) openMachineDevices(engine);
  engine.start();

  runFrames(engine, *frontend, options, script ? &*script : nullptr);

  if (!options.screenshot.empty()) writeScreenshot(engine, options.screenshot);
  if (!options.dump_state.empty() && !writeFileAtomic(options.dump_state, dumpState(engine))) {
    std::fprintf(stderr, "cannot write %s\n", options.dump_state.c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform
