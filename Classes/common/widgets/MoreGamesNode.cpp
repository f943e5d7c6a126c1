/*
 * Drives all the game buttons from one table, whose rows tie a button name and a click handler
 * name to a link. The bindings let the layout fill in the buttons, and after loading, those it
 * supplied are passed to Links.
 */
#include "Classes/common/widgets/MoreGamesNode.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "app/services/ServiceLocator.hpp"

namespace morvantelisk {
namespace {

struct Game {
  const char* button;
  const char* handler;
  Link storePage;
};

// Each row needs a link of its own, since the buttons are kept by link and two rows would share
// one slot.
constexpr Game Catalogue[] = {
    {"downloadKORVESHButton", "onDownloadKORVESHButtonPressed", Link::Korvesh},
    {"downloadQESKButton", "onDownloadQESKButtonPressed", Link::Qesk},
    {"downloadMRVKButton", "onDownloadMRVKButtonPressed", Link::StorePage},
    {"downloadVIRNButton", "onDownloadVIRNButtonPressed", Link::Virn},
    {"downloadBRELIXButton", "onDownloadBRELIXButtonPressed", Link::Brelix},
    {"downloadJUNDOButton", "onDownloadJUNDOButtonPressed", Link::Jundo},
    {"downloadPAXIMButton", "onDownloadPAXIMButtonPressed", Link::Paxim},
    {"downloadWOLMERButton", "onDownloadWOLMERButtonPressed", Link::Wolmer},
};

}  // namespace

MoreGamesNode* MoreGamesNode::openNode(const std::string& file) {
  return readLayout<MoreGamesNode>(file, "MoreGamesNode");
}

void MoreGamesNode::declareBindings(qv::LayoutBindings& bind) {
  for (const Game& game : Catalogue) {
    // The lookup creates an empty slot, which stays in place as later rows add theirs.
    bind.member(game.button, buttons_[game.storePage]);
    bind.click(game.handler, [page = game.storePage] {
      playClick();
      Links::getInstance().open(page);
    });
  }
}

void MoreGamesNode::onNodeLoaded() {
  for (const auto& [page, button] : buttons_) {
    // The slot is still null if the layout has no button of that name.
    if (button) Links::getInstance().enableIfSet(page, *button);
  }
}

}  // namespace morvantelisk
