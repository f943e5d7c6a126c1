#pragma once

#include <memory>
#include <span>

#include "platform/stage/render/View.hpp"

namespace stage {

// Shows rectangles of the back buffer in the window and leaves the back buffer as it was, so that
// the next frame need only draw what changes into it. Only where GL draws in software on X: there
// a swap sends every pixel of the window to the X server, and a copy sends only what changed. A
// graphics card swaps a whole window for next to nothing, in step with the screen, and keeps doing
// so.
class BackBufferCopy {
public:
  // None unless the current context is GLX's, drawing in software, and can copy.
  static std::unique_ptr<BackBufferCopy> find();
  BackBufferCopy(const BackBufferCopy&) = delete;
  BackBufferCopy& operator=(const BackBufferCopy&) = delete;
  ~BackBufferCopy();

  // `parts` are in window pixels, from the lower-left corner. False when the X server refused
  // them, as it does parts that reach beyond the back buffer: the window may have grown since
  // the driver last fitted the back buffer to it, which it does when it swaps.
  bool show(std::span<const Viewport> parts) const;

private:
  struct X;
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  BackBufferCopy(std::unique_ptr<X> x, Copy copy, void* display, unsigned long drawable);

  std::unique_ptr<X> x_;
  Copy copy_;
  void* display_;
  unsigned long drawable_;
};

}  // namespace stage
