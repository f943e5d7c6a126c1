/*
 * Fills the parts of a seat's avatar that the layout has bound. Any of them may be null, so every
 * write checks its pointer first. Money has a second gate: the layout's "has_money" flag has to be
 * read before an amount comes.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/AvatarSprite_MRVK.hpp"

#include "Classes/common/Money.hpp"
#include "platform/stage/io/Value.hpp"

namespace morvantelisk {

void AvatarSprite_MRVK::declareBindings(qv::LayoutBindings& bind) {
  bind.member("avatarSprite", avatarSprite_);
  bind.member("borderSprite", borderSprite_);
  bind.member("nameLabel", nameLabel_);
  bind.member("moneyLabel", moneyLabel_);
  bind.member("moneyLayer", moneyLayer_);
  bind.member("emotionNode", emotionNode_);
  bind.custom("has_money", [this](const stage::Value& value) { hasMoney_ = value.asBool(); });
  bind.click("onAvatarButtonPressed", [] {});
}

void AvatarSprite_MRVK::onNodeLoaded() {
  if (moneyLabel_) moneyLabel_->setString("");
  hideBorder();
}

void AvatarSprite_MRVK::setProfile(const PlayerProfile& profile) {
  if (avatarSprite_) avatarSprite_->setSpriteFrame(profile.getSpriteFrameName());
  if (nameLabel_) nameLabel_->setKey(getDisplayNameKey(profile));
}

void AvatarSprite_MRVK::setMoney(long long money) {
  // An amount that comes while the flag is unset is dropped, and nothing keeps it for later.
  if (hasMoney_ && moneyLabel_) moneyLabel_->setString(formatMoney(money));
}

void AvatarSprite_MRVK::setBorderVisible(bool visible) const {
  if (borderSprite_) borderSprite_->setVisible(visible);
}

}  // namespace morvantelisk
