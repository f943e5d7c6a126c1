#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/bridge/NativeHost.hpp"
#include "platform/desktop/hosts/DemoCard.hpp"

namespace desktop {

// What the desktop's ad networks share. They have no real ads; as a demo they draw stand-ins on the
// director's overlay, which go when the host does.
class AdHost : public bridge::NativeHost {
public:
  ~AdHost() override;

protected:
  // `network` is the name that the stand-ins bear.
  AdHost(std::string network, bool demo);

  bool isDemo() const { return demo_; }

  // A banner is made hidden in the top-left corner; making it again only changes its size. Sizes
  // and places are those of `screen`. An id that was never made is ignored.
  void createBanner(const std::string& id, int width, int height);
  void moveBanner(const std::string& id, int x, int y);
  void setBannerShown(const std::string& id, bool shown);
  void destroyBanner(const std::string& id);

  // Always leads to the result that ends an ad of that kind, since the game waits for nothing else:
  // after the card if an ad is `ready`, and at once if not.
  void showFullScreen(FullScreenAd kind, bool ready);

private:
  // In the game's units, since it makes its banner before the size of a point is known.
  struct Banner {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    stage::Ptr<stage::Node> node;  // null while hidden
  };

  void redraw(Banner& banner, bool shown) const;
  void reportEnd(FullScreenAd kind, bool watched) const;

  std::string network_;
  bool demo_;
  std::map<std::string, Banner> banners_;
  std::vector<stage::Weak<stage::Node>> cards_;
};

}  // namespace desktop
