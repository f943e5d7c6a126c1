#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "Classes/components/DataIds.hpp"

namespace morvantelisk {

class MultilingualDelegate;

// The texts of the game by key and language, and the widgets that show them.
class LanguageSwitcher {
public:
  // The key of a widget that has been given none. It reads "null".
  static constexpr const char* NullKey = "_______this_is_a_null_key___";

  static LanguageSwitcher& getInstance();

  void initialize() { loadDictionary(); }
  void loadDictionary();
  // Adds the table of that language code; a missing one adds nothing.
  void loadDictionary(Language language, const std::string& code);

  Language getCurrentLanguage() const;
  // Stores the choice, and has every widget rewrite itself.
  void changeLanguage(Language language);

  // A key without a text in that language is a failed assertion, and reads "{null}".
  std::string getText(Language language, const std::string& key) const;
  // Each lone '%' takes the next argument; "%%" is a percent sign.
  std::string getText(Language language, const std::string& key,
                      const std::vector<std::string>& arguments) const;
  // The same, in the language of the moment.
  std::string getText(const std::string& key, const std::vector<std::string>& arguments) const {
    return getText(getCurrentLanguage(), key, arguments);
  }

  void addDelegate(MultilingualDelegate* delegate) { delegates_.insert(delegate); }
  void removeDelegate(MultilingualDelegate* delegate) { delegates_.erase(delegate); }

private:
  std::map<std::string, std::map<Language, std::string>> dictionary_;
  std::unordered_set<MultilingualDelegate*> delegates_;
};

}  // namespace morvantelisk
