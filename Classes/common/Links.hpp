#pragma once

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
  // At the element `part` of the page, if that is not empty. If no browser takes it, which may be
  // known only later, a dialog says so in the words of `noBrowser`, which take where it is.
  void open(Link link, const std::string& part = {},
            const std::string& noBrowser = NoBrowserForPage) const;
  // The file that a link names, or its web address.
  std::string whereIs(Link link) const;

  // A button whose link is not set is shown disabled.
  void enableIfSet(Link link, stage::Widget& button) const;

  // In place of the build's own.
  void setAddress(Link link, std::string address) { addresses_[link] = std::move(address); }

  // "No browser could open the page…", with its address.
  static constexpr const char* NoBrowserForPage = "info_dialog_no_browser_page";

private:
  std::map<Link, std::string> addresses_;
};

// Opens a web address, one from the feed say, and tells the player as `Links::open` does if no
// browser takes it.
void openWebPage(const std::string& url);

}  // namespace morvantelisk
