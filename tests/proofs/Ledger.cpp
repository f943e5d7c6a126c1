/*
 * Keeps a reckoning of the user's money apart from the game's own. Points come in through the
 * listeners that `followRules` puts on the rule events, and offers through the touch listeners
 * that `watchOffers` puts on the dialogs' buttons or the function that `promiseVideoReward`
 * returns. These ways end in `book`, which sets the new balance and counts the reason. The balance
 * outlives a launch, while the listeners are put on afresh.
 */
#include "tests/proofs/Ledger.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "engine/thirteen/Events.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/render/Label.hpp"
#include "platform/stage/widgets/Button.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/stage/Driver.hpp"

namespace proofs {
namespace {

using namespace morvantelisk;
using stage::Node;
using support::Driver;

constexpr long long VideoReward = 50'000;
constexpr long long FreeBankroll = 10'000;
constexpr long long StakesFined = 10;

// The dialog's button that bears the text of that key, or null.
Node* findButton(Node& dialog, const std::string& key) {
  const LanguageSwitcher& switcher = LanguageSwitcher::getInstance();
  const std::string title = switcher.getText(switcher.getCurrentLanguage(), key, {});
  Node* found = nullptr;
  // The last match in draw order wins, which is the one in front. It is a label, so the climb
  // below goes up to the nearest button, or to null past the root, which `watch` ignores.
  dialog.forEachInDrawOrder([&](Node& node) {
    const auto* label = dynamic_cast<stage::Label*>(&node);
    if (label && label->getString() == title) found = &node;
  });
  while (found && !dynamic_cast<stage::Button*>(found)) found = found->getParent();
  return found;
}

}  // namespace

void Ledger::followRules() {
  using namespace thirteen;
  const auto noteStake = [this](const auto&...) { stake_ = getCurrentStake(); };
  // Without this a second launch could leave two sets of listeners and book the same points twice.
  listeners_.clear();
  listeners_.addListener<NewGameEvent>(noteStake, 0);
  listeners_.addListener<StateLoadedEvent>(noteStake, 0);
  // The stake is the one noted at the deal: at 1'000 a point, -4 points take a balance of 1'000 to
  // -3'000. It may stay below zero while the game goes on.
  listeners_.addListener<PointsChangedEvent>(
      [this](unsigned player, long long, long long points, const State&) {
        if (player != UserSeat || points == 0) return;
        book(points > 0 ? "won" : "lost", balance_ + points * stake_);
      },
      0);
  listeners_.addListener<GameOverEvent>(
      [this] {
        ++tally_["games finished"];
        if (balance_ < 0) book("debt forgiven at game over", 0);
      },
      0);
  forgiveAwayFromTable();
}

// Without a controller there is no table, nor a game to run money down.
void Ledger::forgiveAwayFromTable() {
  if (balance_ < 0 && !thirteen::ThirteenController::getCurrent()) {
    book("debt forgiven off the table", 0);
  }
}

void Ledger::watchOffers() {
  // The front-most of each, as `Driver::find` gives, from one look at the screen.
  DailyRewardDialog* daily = nullptr;
  MoneyDialog* money = nullptr;
  InfoDialog* info = nullptr;
  for (Node* node : Driver::allNodes()) {
    const auto note = [node](auto*& front) {
      auto* match = dynamic_cast<std::remove_reference_t<decltype(front)>>(node);
      if (match && node->isVisibleInTree()) front = match;
    };
    note(daily);
    note(money);
    note(info);
  }
  if (daily) {
    watch(*daily, Driver::find("btnReceive"), [this] {
      const long long thousands =
          std::stoll(Driver::find<stage::Text>("txtMoneyReward")->getString());
      // The screen shows thousands, read at the touch: 50 there books 50'000.
      book("daily reward", balance_ + thousands * 1000);
    });
  }
  if (money) {
    // Fills up and does not add: 300 or a debt both become 10'000.
    watch(*money, findButton(*money, "money_dialog_play"),
          [this] { book("free bankroll", std::max(balance_, FreeBankroll)); });
  }
  if (info) {
    // The fine stops at zero: at a stake of 5'000 it is 50'000, so 30'000 goes to 0.
    watch(*info, findButton(*info, "info_dialog_new_game"),
          [this] { book("fined", std::max(balance_ - StakesFined * getCurrentStake(), 0LL)); });
  }
}

std::function<void()> Ledger::promiseVideoReward() {
  if (auto dialog = Driver::find<MoneyDialog>()) {
    // Taken as the video starts, so that the dialog's free bankroll can no longer be booked beside
    // it. The balance is read when the returned function runs.
    takeOffer(*dialog);
    return [this] { book("video bankroll", std::max(balance_, VideoReward)); };
  }
  return [this] { book("video reward", balance_ + VideoReward); };
}

void Ledger::watch(Node& dialog, Node* button, std::function<void()> book) {
  auto* widget = dynamic_cast<stage::Widget*>(button);
  if (!widget) return;
  widget->setTouchEventListener(
      [this, &dialog, book = std::move(book)](stage::Widget*, stage::TouchEventType type) {
        // The offer is tested last, so a touch that is begun or cancelled does not use it up.
        if (type == stage::TouchEventType::Ended && takeOffer(dialog)) book();
      });
}

bool Ledger::takeOffer(Node& dialog) {
  // A dialog that is gone gives null here, so a new one at the same address is not mistaken for
  // it.
  std::erase_if(takenOffers_, [](const auto& taken) { return !taken.get(); });
  if (std::ranges::count(takenOffers_, &dialog, &stage::Weak<Node>::get) > 0) return false;
  takenOffers_.emplace_back(&dialog);
  return true;
}

void Ledger::book(const std::string& reason, long long balance) {
  ++tally_["money: " + reason];
  balance_ = balance;
}

}  // namespace proofs
