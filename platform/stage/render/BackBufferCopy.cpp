/*
 * Finds GLX and Xlib functions at run time and uses them to copy rectangles of the back buffer to
 * the window. `find` has to run while the GL context is current, since it asks for that context's
 * display and drawable and keeps them; it gives null as soon as one requirement is not met. `show`
 * sends the copies, then waits for the X server, so that errors reach a handler set for that time,
 * which reports back through the flag `refused`.
 */
#include "platform/stage/render/BackBufferCopy.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace stage {
namespace {

// The entry points of GLX and Xlib, by the types they give them, with what they point to left
// opaque.
using Function = void (*)();
using GetProcAddress = Function (*)(const unsigned char* name);
using GetCurrentContext = void* (*)();
using GetCurrentDisplay = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsString = const char* (*)(void* display, int screen);
using QueryCurrentRendererInteger = int (*)(int attribute, unsigned* value);
using ErrorHandler = int (*)(void* display, void* error);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
using Sync = int (*)(void* display, int discardEvents);

constexpr int ScreenOfContext = 0x800C;
constexpr int RendererIsAccelerated = 0x8186;

// The list is of names, a space between two.
bool lists(std::string_view extensions, std::string_view name) {
  // Whole names are compared, so a name that merely begins another does not match. After the last
  // name `find` gives npos, which `min` cuts to the size; `from` then lies past the end and the
  // loop stops.
  for (std::size_t from = 0; from < extensions.size();) {
    const std::size_t end = std::min(extensions.find(' ', from), extensions.size());
    if (extensions.substr(from, end - from) == name) return true;
    from = end + 1;
  }
  return false;
}

// SDL has opened them, the first for a GLX context and not for EGL.
void* openedLibrary(const char* name) { return dlopen(name, RTLD_LAZY | RTLD_NOLOAD); }

// Set while a copy is being made, on the main thread, which alone speaks to the X server.
bool refused = false;

// Xlib passes its handler no data of the caller's, so the outcome goes into a global. It ignores
// the value returned.
int noteRefusal(void* /*display*/, void* /*error*/) {
  refused = true;
  return 0;
}

}  // namespace

struct BackBufferCopy::X {
  X(void* gl, void* xlib) : gl(gl), xlib(xlib) {}
  X(const X&) = delete;
  X& operator=(const X&) = delete;
  // Opening with RTLD_NOLOAD still adds a reference to a library that is loaded, which has to be
  // given back here. Either handle may be null, when `find` gives up early.
  ~X() {
    if (gl) dlclose(gl);
    if (xlib) dlclose(xlib);
  }

  void* gl;
  void* xlib;
  SetErrorHandler setErrorHandler = nullptr;
  Sync sync = nullptr;
};

BackBufferCopy::BackBufferCopy(std::unique_ptr<X> x, Copy copy, void* display,
                               unsigned long drawable)
    : x_(std::move(x)), copy_(copy), display_(display), drawable_(drawable) {}

// Defined here because destroying the `unique_ptr` needs the whole of `X`, which the header only
// declares.
BackBufferCopy::~BackBufferCopy() = default;

std::unique_ptr<BackBufferCopy> BackBufferCopy::find() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return nullptr;
  auto x = std::make_unique<X>(openedLibrary("libGL.so.1"), openedLibrary("libX11.so.6"));
  if (!x->gl || !x->xlib) return nullptr;
  const auto lookUp = reinterpret_cast<GetProcAddress>(dlsym(x->gl, "glXGetProcAddressARB"));
  const auto get = [&]<class F>(F& function, const char* name) {
    function = reinterpret_cast<F>(lookUp(reinterpret_cast<const unsigned char*>(name)));
    return function != nullptr;
  };
  x->setErrorHandler = reinterpret_cast<SetErrorHandler>(dlsym(x->xlib, "XSetErrorHandler"));
  x->sync = reinterpret_cast<Sync>(dlsym(x->xlib, "XSync"));
  GetCurrentContext currentContext = nullptr;
  GetCurrentDisplay currentDisplay = nullptr;
  GetCurrentDrawable currentDrawable = nullptr;
  QueryContext queryContext = nullptr;
  QueryExtensionsString queryExtensions = nullptr;
  // The order matters: `||` stops at the first failure, so `lookUp` is known not to be null before
  // `get` calls it, and `currentContext` has been found before it is called.
  if (!lookUp || !x->setErrorHandler || !x->sync || !get(currentContext, "glXGetCurrentContext") ||
      !get(currentDisplay, "glXGetCurrentDisplay") ||
      !get(currentDrawable, "glXGetCurrentDrawable") || !get(queryContext, "glXQueryContext") ||
      !get(queryExtensions, "glXQueryExtensionsString") || !currentContext()) {
    return nullptr;
  }
  void* display = currentDisplay();
  int screen = 0;
  queryContext(display, currentContext(), ScreenOfContext, &screen);
  const char* extensions = queryExtensions(display, screen);
  QueryCurrentRendererInteger queryRenderer = nullptr;
  Copy copy = nullptr;
  unsigned accelerated = 1;
  // The list of extensions is asked first, because GLX may return an address even for a function
  // that the driver does not support.
  if (!extensions || !lists(extensions, "GLX_MESA_query_renderer") ||
      !lists(extensions, "GLX_MESA_copy_sub_buffer") ||
      !get(queryRenderer, "glXQueryCurrentRendererIntegerMESA") ||
      !get(copy, "glXCopySubBufferMESA") || !queryRenderer(RendererIsAccelerated, &accelerated) ||
      accelerated != 0) {
    return nullptr;
  }
  // The constructor is private, which `make_unique` could not reach.
  return std::unique_ptr<BackBufferCopy>(
      new BackBufferCopy(std::move(x), copy, display, currentDrawable()));
}

bool BackBufferCopy::show(std::span<const Viewport> parts) const {
  // Xlib's own handler would end the program.
  refused = false;
  const ErrorHandler previous = x_->setErrorHandler(noteRefusal);
  for (const Viewport& part : parts) {
    copy_(display_, drawable_, part.x, part.y, part.width, part.height);
  }
  // Errors arrive some time after the request that caused them. This waits until the server has
  // handled the copies, so it has to come before the old handler returns; the 0 keeps events in
  // the queue.
  x_->sync(display_, 0);
  x_->setErrorHandler(previous);
  return !refused;
}

}  // namespace stage
