/*
 * Checks the tent blur, the screen captures and the image download. The blur is compared byte for
 * byte with a slow reference that follows the formula directly. The captures are compared with a
 * screenshot of a known scene, and the downloads come from a local server that also counts the
 * requests.
 */
#include <random>

#include "libraries/qv-library/src/Classes/image/Blur.hpp"
#include "libraries/qv-library/src/Classes/image/Capture.hpp"
#include "platform/stage/io/HttpClient.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;

// One pass along one axis, straight from the definition.
Image plainTent(const Image& in, int radius, int dx, int dy) {
  Image out = support::plainImage(in.width(), in.height(), colors::Black);
  for (int i = 0; i < in.width() * in.height() * 3; ++i) {
    const int channel = i % 3, x = i / 3 % in.width(), y = i / 3 / in.width();
    long long sum = 0, weights = 0;
    for (int d = -radius; d <= radius; ++d) {
      const int u = x + d * dx, v = y + d * dy;
      if (u < 0 || v < 0 || u >= in.width() || v >= in.height()) continue;
      weights += radius + 1 - std::abs(d);
      sum += (radius + 1 - std::abs(d)) * in.pixel(u, v)[channel];
    }
    // The pixel itself always weighs in, so `weights` is never 0.
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero)
    out.pixel(x, y)[channel] = static_cast<std::uint8_t>(sum * ((1 << 24) / weights) >> 24);
  }
  return out;
}

TEST(TentBlur, MatchesItsFormulaAndCutsARadiusThatIsTooLarge) {
  std::mt19937 random(5);
  // `fitting` is the radius after the cut, the largest whose width of 2r + 1 fits the shorter
  // side: 20 by 8 allows 3, since 7 <= 8.
  const struct {
    int width, height;
    unsigned radius, fitting, iterations;
  } cases[] = {{9, 7, 0, 0, 1},     {3, 40, 1, 1, 1},   {37, 21, 4, 4, 3},
               {21, 50, 10, 10, 1}, {20, 8, 999, 3, 2}, {1, 1, 5, 0, 1}};
  for (const auto& [width, height, radius, fitting, iterations] : cases) {
    Image image(width, height);
    for (auto& byte : image.pixels()) byte = static_cast<std::uint8_t>(random());
    Image expected = image;
    // The horizontal passes come before the vertical ones. As each pass rounds down, another order
    // could change bytes, and the comparison is exact.
    for (unsigned i = 0; i < iterations; ++i) expected = plainTent(expected, fitting, 1, 0);
    for (unsigned i = 0; i < iterations; ++i) expected = plainTent(expected, fitting, 0, 1);
    qv::image::tentBlur1D(image, radius, iterations);
    EXPECT_TRUE(image == expected) << width << " x " << height;
  }
}

using Capturing = support::StageTest;

TEST_F(Capturing, GivesWhatWasDrawn) {
  add<ColorLayer>(colors::Red, Size{240, 160})->setPosition({0, 160});
  std::vector<Image> captures;
  // Two requests before one frame are answered by a single callback.
  for (int i = 0; i < 2; ++i) {
    qv::captureScreenInPixels([&](const Image& image) { captures.push_back(image); });
  }
  const Image drawn = screenshot();
  step();
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_TRUE(captures[0] == drawn);
  EXPECT_TRUE(qv::captureScreenInPoints(1) == drawn);

  Sprite* blurred = qv::captureBlurredScreenInPoints(0.5f, 4, 1);
  EXPECT_EQ(blurred->getContentSize(), (Size{240, 160}));
  scene().removeAllChildren();
  blurred->setAnchorPoint({});
  scene().addChild(blurred);
  EXPECT_THAT(colorAt(screenshot(), {20, 140}), support::LooksLike(colors::Red));
  // At half scale the red ends at x = 120. Of the radius 4 weights, which add up to 25, the red
  // pixels to the left hold 4 + 3 + 2 + 1 = 10, and 255 * 10 / 25 = 102.
  EXPECT_NEAR(colorAt(screenshot(), {120, 140}).r, 102, 3);
}

TEST_F(Capturing, ADownloadGivesAPictureOnceOrElseNull) {
  support::LoopbackServer server;
  const std::string png = support::plainImage(6, 4, colors::Blue).encodePng();
  const auto fetch = [&](const std::string& url) {
    // Empty means that the callback did not run, which makes `value()` throw; a callback that
    // reports failure leaves a null pointer instead.
    std::optional<Texture*> result;
    qv::downloadImage(url, [&](Texture* texture) { result = texture; });
    http().waitUntilIdle();
    step();
    return result.value();
  };
  const std::string url = server.serve("/a.png", {.body = png});
  Texture* texture = fetch(url);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelSize(), (Size{6, 4}));
  EXPECT_EQ(fetch(url), texture);
  // The second fetch returned the same texture without asking the server again.
  EXPECT_EQ(server.requests().size(), 1u);

  EXPECT_EQ(fetch(server.serve("/b.gif", {.body = "GIF89a"})), nullptr);
  // The body is a valid picture here, so it is the status alone that must lead to null.
  EXPECT_EQ(fetch(server.serve("/c.png", {.status = 500, .body = png})), nullptr);
  EXPECT_EQ(fetch(server.serve("/d.png", {})), nullptr);
}

}  // namespace
