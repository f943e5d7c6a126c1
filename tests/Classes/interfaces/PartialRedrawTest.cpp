#include <gmock/gmock.h>

#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "tests/support/game/HomeTest.hpp"

namespace {

using namespace morvantelisk;
using stage::director;
using stage::Image;

// How many frames go by between two looks at the picture.
constexpr int FramesBetweenLooks = 7;

// The game as a player sees it, one frame after another, each drawn only where it changed, into
// the kept picture or into a back buffer that the window keeps; every few frames the picture is
// held against the same moment drawn whole.
class PartialRedraw : public support::HomeTest, public testing::WithParamInterface<bool> {
protected:
  void beforeFrame() override {
    HomeTest::beforeFrame();
    director().render();
    if (++frames_ % FramesBetweenLooks == 0) expectSameAsWhole();
  }

  void expectSameAsWhole() {
    const Image tracked = screenshot();
    director().getRenderer().redrawAll();
    const Image whole = screenshot();
    ++looks_;
    EXPECT_TRUE(tracked == whole) << "At frame " << frames_
                                  << " the picture differs from one drawn whole";
  }

  int looks() const { return looks_; }

private:
  int frames_ = 0;
  int looks_ = 0;
};

TEST_P(PartialRedraw, EveryMomentOfTheLaunchHomeAndTheTableLooksAsIfDrawnWhole) {
  launch({.money = 5'000'000,
          .beforeStart = [] { director().getRenderer().setBackBufferKept(GetParam()); }});
  goHome();
  run(3);
  rehearsal.fixNextDeal(thirteen::quietDeal());
  openTable();
  for (int move = 0; move < 5 && waitForTurn(); ++move) {
    run(1.5f);
    makeMove();
  }
  run(2);
  EXPECT_GT(looks(), 100);
}

INSTANTIATE_TEST_SUITE_P(Into, PartialRedraw, testing::Bool(), [](const auto& info) {
  return info.param ? "BackBuffer" : "KeptPicture";
});

}  // namespace
