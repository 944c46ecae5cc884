// A frame of 600 moving, turning, translucent 100 x 130 sprites of one texture at 1365 x 768.
// The time reported is the engine's own CPU time a frame (this thread's CPU time, so that other work on the machine
// does not count): timers, actions, walking the scene and filling the batch. What the GL driver spends on this thread
// taking the batch is counted apart, as "driver_us"; its own drawing threads are not counted at all.
#include <benchmark/benchmark.h>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widget/sprite.h"
#include "support/counting_new.h"

namespace {

using engine::Director;

void BM_SpriteFrame(benchmark::State& state) {
  static engine::Window* window = engine::Window::Open("bench", {1365, 768}, false).release();
  if (window == nullptr) {
    state.SkipWithError("no window");
    return;
  }
  Director& director = Director::instance();
  director.Reset();
  director.SetWindow(window);
  director.SetFrameSize({1365, 768});
  director.SetDesignResolutionSize({1365, 768});
  auto renderer = std::make_unique<engine::Renderer>();
  if (!renderer->Init()) {
    state.SkipWithError("no GL ES 2");
    return;
  }
  engine::Renderer* drawing = renderer.get();
  director.SetRenderer(std::move(renderer));
  director.StartAnimation();

  std::vector<std::uint8_t> pixels(100 * 130 * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = static_cast<std::uint8_t>(i % 256);
    pixels[i + 1] = 128;
    pixels[i + 2] = 255;
    pixels[i + 3] = 255;
  }
  auto texture = engine::Texture::FromPixels(100, 130, std::move(pixels));
  auto scene = engine::Scene::Create();
  for (int i = 0; i < 600; ++i) {
    auto sprite = engine::Sprite::CreateWithTexture(texture.get());
    sprite->SetPosition(static_cast<float>((i * 37) % 1365), static_cast<float>((i * 53) % 768));
    sprite->SetRotation(static_cast<float>(i));
    sprite->SetOpacity(160);
    const float dx = static_cast<float>(i % 7) * 10 - 30;
    sprite->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::MoveBy::Create(1, {dx, 20}), engine::MoveBy::Create(1, {-dx, -20})})));
    sprite->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(2, 360)));
    scene->AddChild(sprite);
  }
  director.RunWithScene(scene);
  for (int i = 0; i < 10; ++i) {
    director.StepFrame(1.0f / 60);
  }

  long allocations = 0;
  double driver = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const long allocationsBefore = bench::Allocations();
    const double submitBefore = drawing->SubmitSeconds();
    const double started = engine::Renderer::ThreadCpuSeconds();
    director.StepFrame(1.0f / 60);
    const double total = engine::Renderer::ThreadCpuSeconds() - started;
    const double submit = drawing->SubmitSeconds() - submitBefore;
    allocations += bench::Allocations() - allocationsBefore;
    driver += submit;
    ++frames;
    state.SetIterationTime(total - submit);
  }
  state.counters["draw_calls"] = drawing->DrawCalls();
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["driver_us"] = driver / static_cast<double>(frames) * 1e6;
  if (drawing->DrawCalls() != 1) {
    state.SkipWithError("more than one draw call");
  }
  if (allocations != 0) {
    state.SkipWithError("the frame allocates");
  }
  director.Reset();
  director.SetRenderer(nullptr);
  director.SetWindow(nullptr);
}

BENCHMARK(BM_SpriteFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
