#pragma once

#include <string>
#include <unordered_map>

namespace morvantelisk {

// Typed values by key.
class ConfigInterface {
public:
  using Key = const std::string&;

  virtual ~ConfigInterface() = default;

  virtual void setDefaultBool(Key key, bool value) = 0;
  virtual void setDefaultLong(Key key, long long value) = 0;
  virtual void setDefaultDouble(Key key, double value) = 0;
  virtual void setDefaultString(Key key, const std::string& value) = 0;

  virtual bool getBool(Key key) = 0;
  virtual long long getLong(Key key) = 0;
  virtual double getDouble(Key key) = 0;
  virtual std::string getString(Key key) = 0;
};

// Knows only the defaults, as text. A key that was never set, or is no number, throws.
class NullConfig : public ConfigInterface {
public:
  void setDefaultBool(Key key, bool value) override { values_[key] = value ? "true" : "false"; }
  void setDefaultLong(Key key, long long value) override { values_[key] = std::to_string(value); }
  void setDefaultDouble(Key key, double value) override { values_[key] = std::to_string(value); }
  void setDefaultString(Key key, const std::string& value) override { values_[key] = value; }

  bool getBool(Key key) override { return getString(key) == "true"; }
  long long getLong(Key key) override { return std::stoll(getString(key)); }
  double getDouble(Key key) override { return std::stod(getString(key)); }
  std::string getString(Key key) override { return values_.at(key); }

private:
  std::unordered_map<std::string, std::string> values_;
};

// The place of a messaging service, of which there is none yet.
class MessageInterface {
public:
  virtual ~MessageInterface() = default;
};

}  // namespace morvantelisk
