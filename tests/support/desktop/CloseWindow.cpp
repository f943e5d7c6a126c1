// close-window NAME: asks each window of that name to close, as its close button does, on the
// display that DISPLAY names. Fails if there is none.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

// Depth first from the given window, itself included, counting the matches. A window manager may
// wrap a client's window in a frame, so the root's direct children alone could miss it.
int closeAll(Display* display, Window window, const char* name) {
  int closed = 0;
  char* title = nullptr;
  if (XFetchName(display, window, &title) && title) {
    if (std::strcmp(title, name) == 0) {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
      // With format 32 the payload is read as longs: the protocol atom first, then the timestamp.
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
      event.xclient.data.l[1] = CurrentTime;
      // An empty event mask sends the event to the client that created the window, whatever it has
      // selected.
      XSendEvent(display, window, False, NoEventMask, &event);
      ++closed;
    }
    XFree(title);
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) closed += closeAll(display, children[i], name);
    // Xlib leaves the list null for a window without children.
    if (children) XFree(children);
  }
  return closed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: close-window NAME\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("close-window: no display\n", stderr);
    return 1;
  }
  const int closed = closeAll(display, DefaultRootWindow(display), argv[1]);
  XCloseDisplay(display);
  return closed > 0 ? 0 : 1;
}
