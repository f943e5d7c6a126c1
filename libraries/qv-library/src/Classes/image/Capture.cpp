#include "libraries/qv-library/src/Classes/image/Capture.hpp"

#include <utility>

#include "libraries/qv-library/src/Classes/image/Blur.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/HttpClient.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv {
namespace {

using namespace stage;

struct PendingCapture {
  Subscription afterDraw;
};

}  // namespace

void captureScreenInPixels(std::function<void(const Image&)> onCaptured) {
  Subscription& afterDraw = shared<PendingCapture>().afterDraw;
  if (afterDraw) return;
  afterDraw = events().listen(
      AfterDrawEvent, [&afterDraw, onCaptured = std::move(onCaptured)](const void*) {
        afterDraw.reset();
        scheduler().post(std::bind_front(onCaptured, director().getRenderer().readPixels()));
      });
}

Image captureScreenInPoints(float scale) {
  const Size pixels = windowSize() * scale * director().getContentScaleFactor();
  const auto side = [](float length) {
    return static_cast<int>(std::clamp<float>(length, 1, Image::MaxSide));
  };
  return director().getRenderer().renderToImage(*director().getRunningScene(), windowSize(),
                                                side(pixels.width), side(pixels.height));
}

Sprite* captureBlurredScreenInPoints(float scale, float radius, unsigned iterations) {
  const float pixels = std::max(radius, 0.0f) * director().getContentScaleFactor();
  return createSpriteFromImage(captureScreenInPoints(scale), [&](Image& image) {
    image::tentBlur1D(image, static_cast<unsigned>(pixels), iterations);
  });
}

Sprite* createSpriteFromImage(Image image, const std::function<void(Image&)>& prepare) {
  if (prepare) prepare(image);
  return make<Sprite>(SpriteFrame::covering(make<Texture>(image)));
}

void downloadImage(const std::string& url, std::function<void(Texture*)> onDone) {
  if (!onDone) return;
  if (Texture* known = textures().find(url)) return onDone(known);
  http().send({url}, [url, onDone = std::move(onDone)](const HttpResponse& response) {
    // Only PNG and JPEG decode, so a GIF gives null too.
    const auto image = response.isOk() ? Image::decode(response.body) : std::nullopt;
    onDone(image ? textures().add(url, *image) : nullptr);
  });
}

}  // namespace qv
