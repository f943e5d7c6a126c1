#pragma once

#include <map>
#include <string>

namespace morvantelisk {

enum class Link {
  StorePage,
  // The store pages of our other games
  Virn,
  Fostrel,
  Grimbel,
  Qesk,
};

// The pages that buttons open. Their addresses are build settings, and may be empty.
class Links {
public:
  static Links& getInstance();
  Links();

  // A button whose link is not set is shown disabled.
  bool isSet(Link link) const { return !addresses_.at(link).empty(); }
  void open(Link link) const;

  // In place of the build's own.
  void setAddress(Link link, std::string address) { addresses_[link] = std::move(address); }

private:
  std::map<Link, std::string> addresses_;
};

}  // namespace morvantelisk
