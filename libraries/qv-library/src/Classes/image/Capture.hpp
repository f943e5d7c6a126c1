#pragma once

#include <functional>
#include <string>

#include "platform/stage/io/Image.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace qv {

// Hands over the next frame that is drawn, at the window's own resolution, in the update after it.
// A request made while another is pending is dropped.
void captureScreenInPixels(std::function<void(const stage::Image&)> onCaptured);

// The running scene as it is now, `scale` times as large as a picture of the window's size.
stage::Image captureScreenInPoints(float scale);

// The same, blurred by `radius` points.
stage::Sprite* captureBlurredScreenInPoints(float scale, float radius, unsigned iterations);

// `prepare`, if there is one, may change the image first.
stage::Sprite* createSpriteFromImage(stage::Image image,
                                     const std::function<void(stage::Image&)>& prepare = {});

// Calls back on the main thread with the picture at `url`, or with null; at once if it has been
// fetched before.
void downloadImage(const std::string& url, std::function<void(stage::Texture*)> onDone);

}  // namespace qv
