#pragma once

#include <functional>
#include <string>

#include "platform/stage/scene/Node.hpp"

namespace desktop {

enum class FullScreenAd { Interstitial, RewardedVideo };

// The stand-in for a full-screen ad, named "demoCard". It takes all input until its time is up or
// the player skips it, with its button "demoSkip" or with Back. Then it leaves its parent and
// tells, once, whether it was watched to the end.
class DemoCard : public stage::Node {
public:
  static constexpr float Seconds = 4;

  DemoCard(std::string network, FullScreenAd kind, std::function<void(bool watched)> onEnd);

  bool init() override;
  void update(float seconds) override;

private:
  void addContents();
  void takeInput();
  void end(bool watched);

  std::string network_;
  FullScreenAd kind_;
  std::function<void(bool)> onEnd_;

  stage::Ptr<stage::Node> progress_;
  stage::Ptr<stage::Node> skipButton_;
  stage::Subscription touches_;
  stage::Subscription keys_;
  float elapsed_ = 0;
  bool backPressed_ = false;
};

}  // namespace desktop
