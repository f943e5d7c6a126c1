#include "Classes/common/Links.hpp"

#include <filesystem>

#include "BuildSettings.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/Link.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {
namespace {

constexpr std::uint8_t DisabledOpacity = 120;

}  // namespace

Links& Links::getInstance() { return stage::shared<Links>(); }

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

void Links::open(Link link) const { open(link, {}, {}); }

void Links::open(Link link, const std::string& part, std::function<void()> onFailure) const {
  if (!isSet(link)) return;
  const std::string address = whereIs(link);
  if (address.find("://") != std::string::npos) {
    stage::openLink(part.empty() ? address : address + "#" + part, std::move(onFailure));
  } else {
    stage::openLocalPage(address, part, std::move(onFailure));
  }
}

std::string Links::whereIs(Link link) const {
  const std::string& address = addresses_.at(link);
  if (address.empty() || address.find("://") != std::string::npos) return address;
  return std::filesystem::path(stage::files().resourceRoot()) / address;
}

void Links::enableIfSet(Link link, stage::Widget& button) const {
  button.setEnabled(isSet(link));
  button.setOpacity(isSet(link) ? stage::Opaque : DisabledOpacity);
}

}  // namespace morvantelisk
