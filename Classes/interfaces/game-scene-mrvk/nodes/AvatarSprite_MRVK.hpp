#pragma once

#include "Classes/common/PlayerProfile.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

// Who sits at a seat: a face, a name, money, and a border while it is their turn. A layout may
// leave out any of them.
class AvatarSprite_MRVK : public stage::Node, public qv::LayoutOwner {
public:
  static AvatarSprite_MRVK* create() { return stage::make<AvatarSprite_MRVK>(); }

  void onNodeLoaded() override;

  void setProfile(const PlayerProfile& profile);
  // Only if the layout says "has_money".
  void setMoney(long long money);
  void showBorder() const { setBorderVisible(true); }
  void hideBorder() const { setBorderVisible(false); }

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void setBorderVisible(bool visible) const;

  stage::Sprite* avatarSprite_ = nullptr;
  stage::Scale9Sprite* borderSprite_ = nullptr;
  MultilingualLabel* nameLabel_ = nullptr;
  stage::Text* moneyLabel_ = nullptr;
  stage::Widget* moneyLayer_ = nullptr;
  stage::Node* emotionNode_ = nullptr;
  bool hasMoney_ = false;
};

}  // namespace morvantelisk
