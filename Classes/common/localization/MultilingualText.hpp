#pragma once

#include <string>
#include <vector>

#include "Classes/components/DataIds.hpp"
#include "platform/stage/layout/LayoutClient.hpp"

namespace morvantelisk {

// Holds a text key and its arguments, and shows their text in whatever the language is or becomes.
class MultilingualDelegate {
public:
  MultilingualDelegate();
  MultilingualDelegate(const MultilingualDelegate&) = delete;
  MultilingualDelegate& operator=(const MultilingualDelegate&) = delete;
  virtual ~MultilingualDelegate();

  const std::string& getKey() const { return key_; }
  void setKey(const std::string& key, std::vector<std::string> arguments = {});
  // New arguments for the same key.
  void setFormat(std::vector<std::string> arguments);
  void setLanguage(Language language);

  virtual void setText(const std::string& text) = 0;
  virtual std::string getText() const = 0;

private:
  void updateText();

  Language language_;
  std::string key_;
  std::vector<std::string> arguments_;
};

// A delegate that takes its key from the layout, as `custom.multilingual_key`. Until the screen
// supplies arguments, their places in the text are left empty.
class MultilingualText : public MultilingualDelegate, public stage::LayoutClient {
public:
  bool assignCustomProperty(std::string_view name, const stage::Value& value) override;
  void onNodeLoaded() override;
};

}  // namespace morvantelisk
