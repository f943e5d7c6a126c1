#include "Classes/common/Links.hpp"

#include "BuildSettings.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/Link.hpp"

namespace morvantelisk {

Links& Links::getInstance() { return stage::shared<Links>(); }

Links::Links()
    : addresses_{
          {Link::StorePage, settings::StorePageLink}, {Link::Virn, settings::VirnLink},
          {Link::Fostrel, settings::FostrelLink},     {Link::Grimbel, settings::GrimbelLink},
          {Link::Qesk, settings::QeskLink},
      } {}

void Links::open(Link link) const {
  if (isSet(link)) stage::openLink(addresses_.at(link));
}

}  // namespace morvantelisk
