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

bool writeScreenshot(Engine& engine, const std::string& path) {
  if (engine.renderer().screenshot(path)) return true;
  engine.log().write("screenshot not written: " + path);
  return false;
}

}  // namespace

int runFrames(Engine& engine, Frontend& frontend, const Options& options, Script* script) {
  int failed_shots = 0;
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
        for (const auto& shot : fx.screenshots) failed_shots += writeScreenshot(engine, shot) ? 0 : 1;
      } else {
        engine.renderer().setComposing(last);
        engine.step();
      }
      if (engine.ended()) running = false;
    }
    frontend.present(engine);
  }
  return failed_shots;
}

int runGame(const Options& options, std::shared_ptr<const GameDescription> game,
            const std::function<void(Engine&)>& setup, const std::function<void(Engine&)>& finished) {
  EngineConfig config;
  config.headless = options.headless;
  config.data_dir = options.data_dir;
  config.seed = options.seed;
  config.game = std::move(game);
  Engine engine(config);
  if (!options.log_file.empty() && !engine.log().openFile(options.log_file)) {
    std::fprintf(stderr, "cannot open log file %s\n%s", excerpt(options.log_file).c_str(), usage(engine.game().options).c_str());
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

  // Made now rather than found out at the first save, which would fail like every later one.
  if (!options.data_dir.empty() && !makeDirectories(options.data_dir)) {
    std::fprintf(stderr, "--data-dir: %s cannot be made\n%s", excerpt(options.data_dir).c_str(), usage(engine.game().options).c_str());
    return 2;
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

  const int failed_shots = runFrames(engine, *frontend, options, script ? &*script : nullptr);

  // What the command line asked for is the run's result: a file not written fails the run, with
  // one line on stderr that carries the log's reason (the log keeps its own line of it).
  int status = 0;
  engine.log().setEcho(false);
  // The first line logged since `since`, the reason of the failure.
  auto fail = [&](const std::string& what, long since) {
    const auto& lines = engine.log().lines();
    const long fresh = engine.log().written() - since;
    std::string why;
    if (fresh > 0 && static_cast<size_t>(fresh) <= lines.size())
      why = " (" + excerpt(lines[lines.size() - static_cast<size_t>(fresh)]) + ")";
    std::fprintf(stderr, "%s%s\n", what.c_str(), why.c_str());
    status = 1;
  };
  if (!options.screenshot.empty()) {
    const long since = engine.log().written();
    if (!writeScreenshot(engine, options.screenshot)) fail("--screenshot: cannot write " + excerpt(options.screenshot), since);
  }
  if (!options.dump_state.empty()) {
    const std::string state = dumpState(engine);
    const long since = engine.log().written();
    if (!writeFileAtomic(options.dump_state, state)) fail("--dump-state: cannot write " + excerpt(options.dump_state), since);
  }
  if (failed_shots > 0)
    fail(std::to_string(failed_shots) + " screenshot(s) of the script not written", engine.log().written());
  if (!engine.log().fileError().empty())
    fail("--log: cannot write " + excerpt(options.log_file) + ": " + engine.log().fileError(), engine.log().written());
  engine.log().setEcho(true);
  if (finished) finished(engine);
  return status;
}

}  // namespace platform
