#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/stage/render/Damage.hpp"
#include "platform/stage/render/Program.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

class Image;

// Draws in the order asked, and only what changed.
//
// A frame is written down as it is asked for, and drawn when it ends. Where the window keeps its
// back buffer once shown, it is drawn there. Elsewhere a swap leaves the back buffer undefined, and
// the frame is drawn into the kept picture, an offscreen target that holds the window's picture as
// the last frame left it, and copied from there into the back buffer. The quads of this frame and
// of the last that differ give the damaged rectangles, and only those are drawn again; a frame like
// the last draws nothing, and its back buffer is not to be shown. Quads are gathered for as long as
// the material stays the same, so a hand of cards from one sheet is one call to GL. What a material
// names must live until the frame ends.
class Renderer {
public:
  Renderer();
  ~Renderer();

  // Starts the window's picture, of `points` mapped onto `viewport`, with black bars beside it.
  void beginFrame(Viewport viewport, Size points, float secondsRun);
  // Draws what changed. True when the back buffer now holds the new picture, to be shown.
  bool endFrame();

  // The next frame is drawn whole and shown, whatever changed: for a window that was uncovered,
  // resized or brought back.
  void redrawAll() { redrawAll_ = true; }
  // Off, every frame is drawn whole, which the tracked picture must match pixel for pixel.
  void setDamageTracking(bool on) { tracking_ = on; }
  // Whether the window's back buffer holds its picture from one frame to the next, so that frames
  // are drawn into it. The next frame is drawn whole.
  void setBackBufferKept(bool kept);
  // The rectangles of the picture's pixels that the last frame drew again; none if it drew nothing.
  const std::vector<Viewport>& getLastDamage() const { return lastDamage_; }
  // What the last frame changed of a kept back buffer, in window pixels; none if it drew nothing,
  // or drew the whole window, as it always does where the back buffer is not kept.
  const std::vector<Viewport>& getWindowDamage() const { return windowDamage_; }

  // `texCoords` gives the texture coordinates of the quad's lower-left corner and their growth to
  // its upper right.
  void drawQuad(Material material, const DrawState& state, const Rect& quad,
                const Rect& texCoords = {});

  // Lets `drawContent` show only where `drawStencil` covers, whatever the stencil's colours.
  // Clipping may be nested.
  void drawClipped(const std::function<void()>& drawStencil,
                   const std::function<void()>& drawContent);

  // Draws `root`, a picture of `points`, into a texture of `width` × `height` pixels in place of
  // the window, and reads it back.
  Image renderToImage(Node& root, Size points, int width, int height);

  // Waits until GL has really drawn it all: for timing a frame.
  void finish();

  // The window's picture as the last frame left it, without the bars, from the top row down.
  Image readPixels();

  float getPixelsPerPoint() const;
  // How often GL was asked to draw by the last frame that drew anything.
  unsigned getDrawCallCount() const { return drawCalls_; }

private:
  using Vertex = damage::Vertex;
  using Step = damage::Step;
  using Entry = damage::Entry;
  using Frame = damage::Frame;

  struct Kept;

  void add(Entry entry);

  // Draws the last damage of this frame again, and the whole frame's bars too when `whole`.
  void drawDamage(bool whole);
  void replay(const Frame& frame, const std::optional<Rect>& only);
  void queue(const Entry& entry);
  void useMaterial() const;
  void flush();
  void beginStencilPass(int equalTo, unsigned operation);
  void endStencilPass();
  void showKept();

  Ptr<Program> plainProgram_;
  Ptr<Texture> white_;
  bool backBufferKept_ = false;
  std::unique_ptr<Kept> kept_;
  // Where the last frame was drawn in the window; nowhere before the first.
  Viewport shownIn_;
  Frame frame_;
  Frame last_;
  bool drawingStencil_ = false;
  // What each open clip lets through, within those around it.
  std::vector<Rect> openClips_;
  bool tracking_ = true;
  bool redrawAll_ = false;
  std::vector<Viewport> lastDamage_;
  std::vector<Viewport> windowDamage_;
  unsigned drawCalls_ = 0;

  // While a frame is drawn.
  const Frame* drawing_ = nullptr;
  Material material_;
  bool batchIsOpaque_ = true;
  std::vector<Vertex> vertices_;
};

}  // namespace stage
