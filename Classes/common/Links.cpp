/*
 * Turns a `Link` into an address and opens it, as a web page if it contains "://" and as a local
 * file otherwise. Each opening carries a failure callback that shows the address in a dialog.
 * `awaitBrowsers` then polls until no opening is under way, with a timer kept in shared state
 * rather than in the scene that asked.
 */
#include "Classes/common/Links.hpp"

#include <filesystem>

#include "BuildSettings.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/Link.hpp"
#include "platform/stage/scene/Director.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {
namespace {

constexpr std::uint8_t DisabledOpacity = 120;

// Whether the browsers have taken the pages given them is learnt as time passes, in whatever scene.
struct BrowserWatch {
  stage::Subscription timer;
};

void awaitBrowsers() {
  stage::Subscription& timer = stage::shared<BrowserWatch>().timer;
  // One timer serves openings that overlap: a later call finds it running and leaves. It resets
  // itself once nothing is under way, so the next opening can start it again.
  if (timer || !stage::hasOpeningsUnderWay()) return;
  timer = stage::scheduler().schedule([&timer](float) {
    stage::collectOpenings();
    if (!stage::hasOpeningsUnderWay()) timer.reset();
  });
}

stage::LinkFailure sayWhereItIs(std::string noBrowser, std::string where) {
  return [noBrowser = std::move(noBrowser), where = std::move(where)] {
    if (InfoDialog* info = InfoDialog::openNode()) {
      info->setContent(noBrowser, {where})->addButton("info_dialog_ok")->show();
    }
  };
}

}  // namespace

void openWebPage(const std::string& url) {
  stage::openLink(url, sayWhereItIs(Links::NoBrowserForPage, url));
  awaitBrowsers();
}

Links& Links::getInstance() { return stage::shared<Links>(); }

// Lookups use `at`, which throws for a missing key, so a new `Link` needs a row here, even if its
// setting is empty.
Links::Links()
    : addresses_{
          {Link::StorePage, settings::StorePageLink}, {Link::MoreGames, settings::MoreGamesLink},
          {Link::FanPage, settings::FanPageLink},     {Link::Help, settings::HelpLink},
          {Link::Virn, settings::VirnLink},           {Link::Fostrel, settings::FostrelLink},
          {Link::Grimbel, settings::GrimbelLink},     {Link::Qesk, settings::QeskLink},
          {Link::Korvesh, settings::KorveshLink},     {Link::Brelix, settings::BrelixLink},
          {Link::Jundo, settings::JundoLink},         {Link::Paxim, settings::PaximLink},
          {Link::Wolmer, settings::WolmerLink},
      } {}

void Links::open(Link link, const std::string& part, const std::string& noBrowser) const {
  if (!isSet(link)) return;
  const std::string address = whereIs(link);
  stage::LinkFailure onFailure = sayWhereItIs(noBrowser, address);
  if (address.find("://") != std::string::npos) {
    // A part "rules" adds "#rules" to a web address; for a file it is passed on separately.
    stage::openLink(part.empty() ? address : address + "#" + part, std::move(onFailure));
  } else {
    stage::openLocalPage(address, part, std::move(onFailure));
  }
  awaitBrowsers();
}

std::string Links::whereIs(Link link) const {
  const std::string& address = addresses_.at(link);
  if (address.empty() || address.find("://") != std::string::npos) return address;
  // An absolute path replaces the resource root here, while a relative one is joined to it. The
  // empty address has returned already, or it would come out as the root folder itself.
  return std::filesystem::path(stage::files().resourceRoot()) / address;
}

void Links::enableIfSet(Link link, stage::Widget& button) const {
  // This is read once: after `setAddress` the button stays as it was until this is called again.
  button.setEnabled(isSet(link));
  button.setOpacity(isSet(link) ? stage::Opaque : DisabledOpacity);
}

}  // namespace morvantelisk
