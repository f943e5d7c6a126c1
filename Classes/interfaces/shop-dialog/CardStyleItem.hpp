#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/common/dialogs/WaitingDialog.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

// One row of a shop for card styles: a face, two backs, perhaps a mark that the style comes without
// ads, and a button whose meaning is up to the row's owner. The game has no such shop.
class CardStyleItem : public stage::Widget, public qv::LayoutOwner {
public:
  using ActionCallback = std::function<void(CardStyleItem*)>;

  // The face shown is the king of hearts of `frontPrefix`, such as "classic-icon".
  static CardStyleItem* createNode(const std::string& name, const std::string& frontPrefix,
                                   const std::string& backFrame1, const std::string& backFrame2,
                                   bool noAds);
  static CardStyleItem* create(const std::string& name, const std::string& frontPrefix,
                               const std::string& backFrame1, const std::string& backFrame2,
                               bool noAds);

  void onNodeLoaded() override;

  const std::string& getStyleName() const { return name_; }

  // They run in the order added.
  void addActionCallback(ActionCallback callback) {
    actionCallbacks_.push_back(std::move(callback));
  }

  // Without a shop there is nothing to buy, and no price to refresh.
  void buyItem() {}
  void refreshItem() {}

private:
  bool initWithParams(const std::string& name, const std::string& frontPrefix,
                      const std::string& backFrame1, const std::string& backFrame2, bool noAds);
  void declareBindings(qv::LayoutBindings& bind) override;
  void onActionButtonPressed();

  stage::Sprite* frontCard_ = nullptr;
  stage::Sprite* backCard1_ = nullptr;
  stage::Sprite* backCard2_ = nullptr;
  stage::Sprite* noAdSpr_ = nullptr;
  std::string name_;
  std::string frontCardFrame_;
  std::string backCard1Frame_;
  std::string backCard2Frame_;
  bool noAds_ = false;
  std::vector<ActionCallback> actionCallbacks_;
  stage::Ptr<WaitingDialog> waitingDialog_;
};

}  // namespace morvantelisk
