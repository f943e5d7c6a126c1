#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/stage/core/Geometry.hpp"
#include "platform/stage/io/Image.hpp"

struct SDL_Window;

namespace stage {

class BackBufferCopy;

// The least bits per pixel that the frame buffer must have.
struct GLContextAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 8;
  int multisampling = 0;
};

struct ViewOptions {
  std::string title;
  // What the desktop shows for the window; its own default without one.
  std::optional<Image> icon;
  int width = 1136;
  int height = 640;
  GLContextAttributes attributes;
  // Off, each frame is swapped into the window whole, even where only what changed could be shown.
  bool mayKeepBackBuffer = true;
};

// Pixels of a frame buffer, from its lower-left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Viewport&) const = default;
};

// Why the game cannot be shown here, in one line for the player.
class StartupError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Tells the player why the game did not start: on the standard error as "program: why", and in a
// message box where a display lets one open. Returns when the box is closed; SIGINT and SIGTERM
// end the process meanwhile.
void reportStartupError(const std::string& program, const StartupError& error);

// The window with its GL ES 2 context. The picture keeps its size in points for good; a window of
// another shape shows it as large as fits, between black bars.
class View {
public:
  // Throws `StartupError` when there is no display or no GL.
  explicit View(const ViewOptions& options);
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  ~View();

  // Takes the height as it is and widens the picture to the window's present shape. It never gets
  // narrower than `design`, for which the screens are laid out.
  void setDesignResolution(Size design);
  Size getDesignSize() const { return designSize_; }

  void resizeWindow(int width, int height);

  // The part of the window that shows the picture.
  Viewport getViewport() const;
  // The viewport's size in pixels.
  Size getFrameSize() const;
  // Pixels per density-independent unit on the window's display; never 0.
  float getDisplayDensity() const;

  // The point of the picture that lies under a mouse position.
  Vec2 windowToWorld(int x, int y) const;

  // Whether the back buffer still holds its picture once shown, so that a frame need only draw
  // what changed into it.
  bool keepsBackBuffer() const { return backBufferCopy_ != nullptr; }
  // Where the back buffer is kept, the driver fits it to the window only as it swaps: once the
  // window has another size, this swaps before the next frame is drawn. True when it did, and the
  // back buffer holds nothing yet.
  bool fitBackBuffer();
  // Shows what was drawn: where the back buffer is kept, only the `changed` rectangles of it, in
  // window pixels from the lower left, if there are any; the whole of it otherwise. False when it
  // was swapped after all, as the window has grown since the back buffer was fitted to it, and no
  // longer holds the picture: the next frame is to be drawn whole.
  bool present(std::span<const Viewport> changed = {});

private:
  struct Video;
  void setIcon(const Image& icon);

  std::unique_ptr<Video> video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<BackBufferCopy> backBufferCopy_;
  // The window's size when the back buffer was last fitted to it.
  Size backBufferSize_;
  Size designSize_;
};

}  // namespace stage
