#pragma once

#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "platform/stage/core/Clock.hpp"
#include "tests/support/game/TableTest.hpp"

namespace support {

// The game from its home scene on.
class HomeTest : public TableTest {
protected:
  // Waits until the scene is a `T` and takes input.
  template <class T>
  void awaitScene() {
    runUntil([] { return find<T>() && !stage::director().isChangingScene(); });
    step(4);
  }

  // For a player who has had today's reward, and will not rate the game.
  static void declineOffers() {
    qv::set<morvantelisk::data::DailyRewardAvailable>(false);
    qv::set<morvantelisk::data::DailyRewardTime>(stage::WallClock::secondsSince1970());
    qv::set<morvantelisk::data::RateAnswer>(morvantelisk::AppRate::Declined);
  }

  void goHome() {
    declineOffers();
    morvantelisk::HomeScene::openScene();
    awaitScene<morvantelisk::HomeScene>();
  }

  // Taps, and waits for a dialog to come or go.
  void press(std::string_view name) {
    tap(name);
    run(0.3f);
  }

  // Two clicks with that many frames between them.
  void doubleClick(const stage::Node* node, int frames = 0) {
    if (!node) throw MissingNode({}, "to click");
    const stage::Vec2 place = centerOf(*node);
    click(place);
    step(frames);
    tap(place);
    run(0.3f);
  }
};

}  // namespace support
