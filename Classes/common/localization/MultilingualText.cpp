/*
 * Ties a widget to a text key: construction registers it with the language switcher, and
 * destruction takes it out before the pointer goes stale. A new key, new arguments or a new
 * language each end in updateText, which looks the text up again and hands it to the widget's
 * setText.
 */
#include "Classes/common/localization/MultilingualText.hpp"

#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/Value.hpp"

namespace morvantelisk {
namespace {

constexpr std::size_t BlankArgumentCount = 10;

}  // namespace

MultilingualDelegate::MultilingualDelegate()
    : language_(LanguageSwitcher::getInstance().getCurrentLanguage()),
      key_(LanguageSwitcher::NullKey) {
  // No text is written yet, because setText is still pure virtual while this base is being built.
  LanguageSwitcher::getInstance().addDelegate(this);
}

MultilingualDelegate::~MultilingualDelegate() {
  LanguageSwitcher::getInstance().removeDelegate(this);
}

void MultilingualDelegate::setKey(const std::string& key, std::vector<std::string> arguments) {
  key_ = key;
  setFormat(std::move(arguments));
}

void MultilingualDelegate::setFormat(std::vector<std::string> arguments) {
  arguments_ = std::move(arguments);
  updateText();
}

void MultilingualDelegate::setLanguage(Language language) {
  language_ = language;
  updateText();
}

void MultilingualDelegate::updateText() {
  setText(LanguageSwitcher::getInstance().getText(language_, key_, arguments_));
}

bool MultilingualText::assignCustomProperty(std::string_view name, const stage::Value& value) {
  if (name == "multilingual_key") {
    stage::expect(value.isString(), "a text key is a string");
    // Ten empty strings let up to ten lone '%' vanish from the text without running out of
    // arguments.
    setKey(value.asString(), std::vector<std::string>(BlankArgumentCount));
  }
  return false;
}

void MultilingualText::onNodeLoaded() {
  stage::expect(getKey() != LanguageSwitcher::NullKey, "the layout gives a text key");
}

}  // namespace morvantelisk
