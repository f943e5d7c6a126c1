/*
 * Times one write and one read of a single value in a store that already holds a saved game. Each
 * benchmark sets its store up before the loop and removes it afterwards, so neither is timed.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BuildSettings.hpp"
#include "Classes/components/Preferences.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "engine/thirteen/StateBuilder.hpp"
#include "platform/stage/core/Shared.hpp"

namespace {

using namespace morvantelisk;
using namespace engine_mrvk::thirteen;

// A store that holds a saved game, in a folder of its own.
struct FilledStore {
  FilledStore() {
    stage::files().setWritablePath(folder);
    stage::files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));
    Preferences::getInstance().initialize();
    const State state = StateBuilder(PointMode::CountCard).build();
    Preferences::getInstance().saveGame(PointMode::CountCard, {state, {}});
  }
  ~FilledStore() {
    // The shared objects go while the folder still exists; only then is it deleted.
    stage::destroySharedObjects();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "morvantelisk-store-bench";
};

// Target: at most 2 ms.
void StoreWrite(benchmark::State& state) {
  const FilledStore store;
  long long money = 0;
  // Counts up, 1, 2, 3, so that no write repeats the value before it.
  for (auto _ : state) qv::set<data::Money>(++money, UserSeat);
}
BENCHMARK(StoreWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void StoreRead(benchmark::State& state) {
  const FilledStore store;
  for (auto _ : state) benchmark::DoNotOptimize(qv::get<data::StakeLevel>());
}
BENCHMARK(StoreRead);

}  // namespace
