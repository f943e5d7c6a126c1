/*
 * Reads the English and Vietnamese string tables into one dictionary, by key and then by language,
 * and turns a key into its text with any arguments filled in. A change of language is stored first
 * and then passed to each registered delegate, which comes back here for its new text. The tables
 * have to be loaded before a delegate with a real key asks for one.
 */
#include "Classes/common/localization/LanguageSwitcher.hpp"

#include "Classes/common/localization/MultilingualText.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/PropertyList.hpp"

namespace morvantelisk {

LanguageSwitcher& LanguageSwitcher::getInstance() { return stage::shared<LanguageSwitcher>(); }

void LanguageSwitcher::loadDictionary() {
  loadDictionary(Language::English, "en");
  loadDictionary(Language::Vietnamese, "vi");
}

void LanguageSwitcher::loadDictionary(Language language, const std::string& code) {
  const std::string table = stage::files().read("configs/" + code + ".lproj/strings.plist");
  for (const auto& [key, text] : stage::parsePropertyList(table)) {
    dictionary_[key][language] = text.asString();
  }
}

Language LanguageSwitcher::getCurrentLanguage() const { return qv::get<data::CurrentLanguage>(); }

void LanguageSwitcher::changeLanguage(Language language) {
  qv::set<data::CurrentLanguage>(language);
  // Nothing that setLanguage sets off may add or remove a delegate, as that would change the set
  // under this loop.
  for (MultilingualDelegate* delegate : delegates_) delegate->setLanguage(language);
}

std::string LanguageSwitcher::getText(Language language, const std::string& key) const {
  if (key == NullKey) return "null";
  const auto texts = dictionary_.find(key);
  if (texts != dictionary_.end() && texts->second.contains(language)) {
    return texts->second.at(language);
  }
  stage::failAssertion("no text has the key " + key);
  return "{null}";
}

std::string LanguageSwitcher::getText(Language language, const std::string& key,
                                      const std::vector<std::string>& arguments) const {
  const std::string pattern = getText(language, key);
  std::string text;
  auto argument = arguments.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      // Past the last character the string yields a null character, so a '%' at the very end
      // counts as a lone one. With the argument "5", "%%%" becomes "%5": the first two make a
      // percent sign, the third takes the argument.
      text += pattern[i];
    } else if (pattern[i + 1] == '%') {
      text += pattern[++i];
    } else if (stage::expect(argument != arguments.end(), "an argument is left for " + key)) {
      text += *argument++;
    }
  }
  return text;
}

}  // namespace morvantelisk
