#include "platform/stage/render/View.hpp"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <iostream>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/stage/render/BackBufferCopy.hpp"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps tables for the life of the process. Were it unloaded with the window, the
// leak check would take them for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace stage {
namespace {

// What desktops take for a screen at a scale of 1.
constexpr float PlainDotsPerInch = 96;

[[noreturn]] void fail(const std::string& what) {
  throw StartupError(what + " (" + SDL_GetError() + ")");
}

// With no display SDL quietly takes a driver that shows nothing.
bool isUnseenByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

void request(const GLContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisampling > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

Size drawableSize(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// The process that shows a message box, while it does, or 0. SDL shows the box from a child of its
// own, which must not outlive the game that it speaks for.
std::atomic<pid_t> showingBox{0};

void haveTheBoxGoWithTheGame() {
  static std::once_flag once;
  std::call_once(once, [] {
    pthread_atfork(nullptr, nullptr, [] {
      const pid_t game = showingBox.exchange(0);
      if (game == 0) return;
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != game) _exit(EXIT_FAILURE);  // it died before the child could ask
    });
  });
}

}  // namespace

struct View::Video {
  Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The main loop catches SIGINT and SIGTERM itself, to tell the desktop's request from the
    // player's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

View::View(const ViewOptions& options)
    : video_(std::make_unique<Video>()),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
  if (isUnseenByAccident()) throw StartupError("there is no display to open a window on");
  request(options.attributes);
  window_.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
      options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window with OpenGL ES 2");
  if (options.icon) setIcon(*options.icon);
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("cannot start OpenGL ES 2");

  // The main loop keeps the pace, whatever the monitor's is.
  SDL_GL_SetSwapInterval(0);
  if (options.mayKeepBackBuffer) backBufferCopy_ = BackBufferCopy::find();
  designSize_ = drawableSize(window_.get());
  backBufferSize_ = designSize_;
}

View::~View() = default;

void View::setIcon(const Image& icon) {
  // The surface only borrows the pixels, and the window takes a copy of them.
  auto* pixels = const_cast<std::uint8_t*>(icon.pixels().data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width(), icon.height(), 32,
                                                            icon.width() * Image::BytesPerPixel,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void View::setDesignResolution(Size design) {
  const Size window = drawableSize(window_.get());
  const float width = design.height * window.width / window.height;
  designSize_ = {std::max(width, design.width), design.height};
}

void View::resizeWindow(int width, int height) { SDL_SetWindowSize(window_.get(), width, height); }

Viewport View::getViewport() const {
  const Size window = drawableSize(window_.get());
  const Size fitted =
      designSize_ * std::min(window.width / designSize_.width, window.height / designSize_.height);
  return {rounded((window.width - fitted.width) / 2), rounded((window.height - fitted.height) / 2),
          std::max(rounded(fitted.width), 1), std::max(rounded(fitted.height), 1)};
}

Size View::getFrameSize() const {
  const Viewport viewport = getViewport();
  return {static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
}

float View::getDisplayDensity() const {
  float dotsPerInch = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), nullptr, &dotsPerInch, nullptr);
  return std::isfinite(dotsPerInch) ? std::max(dotsPerInch / PlainDotsPerInch, 1.0f) : 1;
}

Vec2 View::windowToWorld(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // On a dense display the mouse counts in larger units than pixels.
  const Vec2 pixel = drawableSize(window_.get())
                         .at({static_cast<float>(x) / static_cast<float>(std::max(width, 1)),
                              1 - static_cast<float>(y) / static_cast<float>(std::max(height, 1))});
  const Viewport viewport = getViewport();
  const Vec2 corner{static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
  return (pixel - corner) * designSize_.height / static_cast<float>(viewport.height);
}

bool View::fitBackBuffer() {
  if (!backBufferCopy_) return false;
  const Size window = drawableSize(window_.get());
  if (std::exchange(backBufferSize_, window) == window) return false;
  SDL_GL_SwapWindow(window_.get());
  return true;
}

bool View::present(std::span<const Viewport> changed) {
  if (backBufferCopy_) {
    const Viewport whole{0, 0, rounded(backBufferSize_.width), rounded(backBufferSize_.height)};
    if (backBufferCopy_->show(changed.empty() ? std::span(&whole, 1) : changed)) return true;
  }
  SDL_GL_SwapWindow(window_.get());
  return !backBufferCopy_;
}

void reportStartupError(const std::string& program, const StartupError& error) {
  std::cerr << program << ": " << error.what() << '\n';
  // Nothing is left to save while the box waits for the player: a signal, as at logging out, ends
  // the game at once, and the box with it.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  haveTheBoxGoWithTheGame();
  showingBox = getpid();
  // Without a display the box fails at once, and the standard error has said it all.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program.c_str(), error.what(), nullptr);
  showingBox = 0;
}

}  // namespace stage
