#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/stage/render/Program.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

class Image;

enum class Blend { Normal, Additive };

// How something is painted. Without a texture it is the plain tint; without a program state, the
// texture times the tint.
struct Material {
  Texture* texture = nullptr;
  ProgramState* program = nullptr;
  Blend blend = Blend::Normal;

  bool operator==(const Material&) const = default;
};

// Draws in the order asked. Quads are gathered for as long as the material stays the same, so a
// hand of cards from one sheet is one call to GL. What a material names must live until the next
// `flush`.
class Renderer {
public:
  Renderer();
  ~Renderer();

  // Clears the frame buffer to black and maps a picture of `points` onto `viewport`.
  void beginFrame(Viewport viewport, Size points, float secondsRun);

  // `texCoords` gives the texture coordinates of the quad's lower-left corner and their growth to
  // its upper right.
  void drawQuad(Material material, const DrawState& state, const Rect& quad,
                const Rect& texCoords = {});

  // Lets `drawContent` show only where `drawStencil` covers, whatever the stencil's colours.
  // Clipping may be nested.
  void drawClipped(const std::function<void()>& drawStencil,
                   const std::function<void()>& drawContent);

  // Draws `root`, a picture of `points`, into a texture of `width` × `height` pixels in place of
  // the frame buffer, and reads it back.
  Image renderToImage(Node& root, Size points, int width, int height);

  void flush();
  // Flushes, and waits until GL has really drawn it all: for timing a frame.
  void finish();

  // What the viewport holds, from the top row down.
  Image readPixels();

  float getPixelsPerPoint() const;
  // How often GL was asked to draw since the frame began.
  unsigned getDrawCallCount() const { return drawCalls_; }

private:
  struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;
  };

  struct Target {
    Viewport viewport;
    Size points;
    int clipDepth = 0;
  };

  void aimAt(const Target& target);
  void useMaterial() const;
  void stencilPass(int equalTo, unsigned operation, const std::function<void()>& draw);

  Ptr<Program> plainProgram_;
  Ptr<Texture> white_;
  Target target_;
  float secondsRun_ = 0;
  unsigned drawCalls_ = 0;

  Material material_;
  bool batchIsOpaque_ = true;
  std::vector<Vertex> vertices_;
  std::optional<Rect> stencilBounds_;  // of what was drawn in the present stencil pass
  bool drawingStencil_ = false;
};

}  // namespace stage
