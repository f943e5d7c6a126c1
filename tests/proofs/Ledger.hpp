#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/components/Preferences.hpp"
#include "engine/core/StateListenerList.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace proofs {

// How often each thing has happened, by its name.
using Tally = std::map<std::string, unsigned>;

// The user's money as an onlooker would reckon it, from the points that the rules announce and the
// offers that are taken on screen. It never reads an amount from the store.
class Ledger {
public:
  explicit Ledger(Tally& tally) : tally_(tally) {}

  long long getBalance() const { return balance_; }

  // After each launch.
  void followRules();
  // Before each comparison. A debt that a game ran up lasts only as long as its table is open.
  void forgiveAwayFromTable();
  // Before each input, so that no button is pressed unseen.
  void watchOffers();
  // As a video starts. The result books its reward.
  std::function<void()> promiseVideoReward();

private:
  void watch(stage::Node& dialog, stage::Node* button, std::function<void()> book);
  // True the first time: no dialog pays or charges twice.
  bool takeOffer(stage::Node& dialog);
  void book(const std::string& reason, long long balance);

  Tally& tally_;
  long long balance_ = morvantelisk::Preferences::StartingMoney;
  long long stake_ = 0;  // as it was at the deal
  std::vector<stage::Weak<stage::Node>> takenOffers_;
  engine_mrvk::core::StateListenerList listeners_;
};

}  // namespace proofs
