/*
 * Times whole frames of a crowded table: one step, one draw and a wait for GL. `crowdedTable`
 * builds the scene once, ahead of the timed loop. The font's folder joins the search path before
 * that, as the scene holds labels.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/Image.hpp"
#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/scene/Director.hpp"

namespace {

using namespace stage;

SpriteFrame grey(int width, int height, std::uint8_t level) {
  Image image(width, height);
  std::ranges::fill(image.pixels(), level);
  return SpriteFrame::covering(make<Texture>(image));
}

Scene* crowdedTable() {
  auto* scene = make<Scene>();
  const auto put = [&](Node* node, int column, int row) {
    node->setPosition(
        {50.0f + 42.0f * static_cast<float>(column), 50.0f * static_cast<float>(row)});
    scene->addChild(node);
  };
  auto* background = make<Sprite>(grey(1500, 640, Opaque));
  background->setNormalizedPosition(anchor::Center);
  scene->addChild(background);
  const SpriteFrame card = grey(120, 168, 200);
  // Card 13, for example, falls in column 1 of row 2, at (92, 100). One call of `grey` serves all
  // 60.
  for (int i = 0; i < 60; ++i) put(make<Sprite>(card), i % 12, 1 + i / 12);
  const TextStyle style{.fontSize = 14, .outline = {{colors::Black}}};
  for (int i = 0; i < 20; ++i) put(make<Label>("Tiến lên", style), i % 10, 1 + i / 10);
  return scene;
}

// A background, 60 cards and 20 labels at 1136 × 640 on software GL. Target: at most 5 ms.
void Frame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Director director;
  files().addSearchPath(std::filesystem::path(MORVANTELISK_FONT).parent_path());
  director.setView(std::make_unique<View>(ViewOptions{}));
  director.getView()->setDesignResolution({480, 320});
  director.setContentScaleFactor(2);
  director.replaceScene(crowdedTable());

  // Every frame is drawn whole, as a frame in which all of it moves would be.
  director.getRenderer().setDamageTracking(false);
  // The counter is a total over the loop, not per frame, and leaves out uploads made while the
  // scene was built.
  const std::size_t uploadsBefore = Texture::uploadCount();
  for (auto _ : state) {
    director.step(1.0f / 60);
    director.render();
    // GL may queue its work, so without this wait the time could cover little more than handing
    // over commands.
    director.getRenderer().finish();
  }
  state.counters["labels rasterised"] = static_cast<double>(Texture::uploadCount() - uploadsBefore);
}
// Wall time, as the main thread's CPU time would miss drawing done on other threads.
BENCHMARK(Frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
