#pragma once

#include <functional>
#include <map>
#include <string>

namespace stage {
class Widget;
}

namespace morvantelisk {

enum class Link {
  StorePage,
  MoreGames,
  FanPage,
  Help,
  // The store pages of our other games
  Virn,
  Fostrel,
  Grimbel,
  Qesk,
  Korvesh,
  Brelix,
  Jundo,
  Paxim,
  Wolmer,
};

// The pages that buttons open. Each address is a build setting: a web address, the path of a file
// (absolute, or from the folder of the resources), or empty.
class Links {
public:
  static Links& getInstance();
  Links();

  bool isSet(Link link) const { return !addresses_.at(link).empty(); }
  void open(Link link) const;
  // At the element `part` of the page; `onFailure` runs if no browser took it, perhaps later.
  void open(Link link, const std::string& part, std::function<void()> onFailure) const;
  // The file that a link names, or its web address.
  std::string whereIs(Link link) const;

  // A button whose link is not set is shown disabled.
  void enableIfSet(Link link, stage::Widget& button) const;

  // In place of the build's own.
  void setAddress(Link link, std::string address) { addresses_[link] = std::move(address); }

private:
  std::map<Link, std::string> addresses_;
};

}  // namespace morvantelisk
