#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

#ifdef __SANITIZE_ADDRESS__
// On a display SDL looks for the message bus, whose library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus\n";
}
#endif

namespace {

using namespace stage;
using namespace stage::colors;
using namespace std::chrono_literals;

constexpr int ScreenWidth = 1136;
constexpr int ScreenHeight = 640;

// An X server without a graphics card, so that GL draws in software, with its screen in a file.
// While it lives, windows open on it.
class XServer {
public:
  explicit XServer(const std::filesystem::path& folder) : screen_(folder / "Xvfb_screen0") {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      // It goes with the test, however that ends.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(pipe[0]);
      const std::string size = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight);
      execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(pipe[1]).c_str(), "-screen", "0",
             (size + "x24").c_str(), "-fbdir", folder.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe[1]);
    std::string number;
    char digit = 0;
    while (::read(pipe[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipe[0]);
    if (number.empty()) return;
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE"}) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    unsetenv("SDL_VIDEODRIVER");
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    unsetenv("DISPLAY");
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  // The screen's pixels, from the top row down, four bytes each: blue, green, red and nothing.
  // None before it is there.
  std::optional<std::string> pixels() const {
    constexpr std::size_t Bytes = std::size_t{4} * ScreenWidth * ScreenHeight;
    std::ifstream file(screen_, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0));
    if (size < Bytes) return std::nullopt;
    // The file ends with them.
    std::string picture(Bytes, '\0');
    file.seekg(static_cast<std::streamoff>(size - Bytes));
    if (!file.read(picture.data(), static_cast<std::streamsize>(Bytes))) return std::nullopt;
    return picture;
  }

private:
  std::filesystem::path screen_;
  pid_t server_ = -1;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// A stage in a real window.
class WindowCopy : public testing::Test {
protected:
  void open(bool mayKeepBackBuffer) {
    theDirector.emplace().setView(std::make_unique<View>(ViewOptions{
        .width = window.width, .height = window.height, .mayKeepBackBuffer = mayKeepBackBuffer}));
    director().replaceScene(make<Scene>());
    director().step(0);
  }

  static Renderer& renderer() { return director().getRenderer(); }

  template <class T, class... Arguments>
  static T* add(Arguments&&... arguments) {
    T* node = make<T>(std::forward<Arguments>(arguments)...);
    director().getRunningScene()->addChild(node);
    return node;
  }

  // Draws and shows the present moment. True when the window then shows it, between black bars.
  bool showsTheFrame() {
    director().step(1 / 60.f);
    director().showFrame();
    const Image drawn = renderer().readPixels();
    const Viewport viewport = director().getView()->getViewport();
    // The X server takes a moment to put the pixels on its screen.
    for (const auto deadline = std::chrono::steady_clock::now() + 2s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
      const auto screen = server.pixels();
      if (screen && isShownAt(*screen, drawn, window, viewport)) return true;
    }
    return false;
  }

  // `place` is the window's top-left pixel on the screen, and its size.
  static bool isShownAt(const std::string& screen, const Image& drawn, const Viewport& place,
                        const Viewport& viewport) {
    constexpr std::uint8_t Black[3] = {0, 0, 0};
    if (place.x < 0 || place.y < 0 || place.x + place.width > ScreenWidth ||
        place.y + place.height > ScreenHeight) {
      return false;
    }
    for (int row = 0; row < place.height; ++row) {
      for (int column = 0; column < place.width; ++column) {
        const std::size_t at =
            static_cast<std::size_t>(place.y + row) * ScreenWidth + place.x + column;
        const auto* shown = reinterpret_cast<const std::uint8_t*>(&screen[4 * at]);
        const int x = column - viewport.x;
        const int y = row - (place.height - viewport.y - viewport.height);
        const bool inPicture = x >= 0 && x < viewport.width && y >= 0 && y < viewport.height;
        const std::uint8_t* expected = inPicture ? drawn.pixel(x, y) : Black;
        if (shown[0] != expected[2] || shown[1] != expected[1] || shown[2] != expected[0]) {
          return false;
        }
      }
    }
    return true;
  }

  // Without a window manager, the window stays where it was opened: in the middle of the screen.
  void resizeWindow(int width, int height) {
    director().getView()->resizeWindow(width, height);
    window.width = width;
    window.height = height;
  }

  Viewport window{(ScreenWidth - 480) / 2, (ScreenHeight - 320) / 2, 480, 320};
  support::TemporaryFolder folder;
  XServer server{folder.path()};
  std::optional<Director> theDirector;
};

// A card and a light in far corners, each moving, are copied apart.
TEST_F(WindowCopy, TheWindowShowsEachFrameThoughOnlyItsChangesAreCopied) {
  open(true);
  ASSERT_TRUE(director().getView()->keepsBackBuffer());
  add<ColorLayer>(Color{20, 90, 40});
  auto* card = add<ColorLayer>(Yellow, Size{40, 56});
  card->setPosition({20, 20});
  card->runAction(
      actions::repeatForever({actions::moveBy(0.2f, {30, 10}), actions::moveBy(0.2f, {-30, -10})}));
  auto* light = add<ColorLayer>(Red, Size{16, 16});
  light->setPosition({440, 280});
  light->runAction(actions::repeatForever({actions::fadeOut(0.1f), actions::fadeIn(0.1f)}));

  ASSERT_TRUE(showsTheFrame());
  int copiedInParts = 0;
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(showsTheFrame());
    copiedInParts += renderer().getWindowDamage().size() == 2 ? 1 : 0;
  }
  EXPECT_GT(copiedInParts, 15) << "the frames were not shown by their changes";

  // Windows of other shapes show bars beside the picture, and its changes in their place. The last
  // two have the picture in the same place.
  for (const int width : {600, 601, 602}) {
    SCOPED_TRACE(width);
    resizeWindow(width, 320);
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(showsTheFrame()) << "frame " << frame;
  }
  EXPECT_EQ(director().getView()->getViewport().x, 61);
}

// A window restored from minimised is not on screen at once, and what is copied into it before then
// is lost: until it has been exposed, each frame is shown whole, even one like the last.
TEST_F(WindowCopy, ARestoredWindowIsShownWholeUntilItHasBeenExposed) {
  open(true);
  add<ColorLayer>(Color{20, 90, 40});
  auto* card = add<ColorLayer>(Yellow, Size{40, 56});
  const auto shuffle = [card] {
    card->runAction(actions::repeatForever(
        {actions::moveBy(0.2f, {30, 10}), actions::moveBy(0.2f, {-30, -10})}));
  };
  shuffle();
  ASSERT_TRUE(showsTheFrame());
  ASSERT_TRUE(showsTheFrame());
  ASSERT_FALSE(renderer().getWindowDamage().empty()) << "the changes alone were not copied";

  const Viewport viewport = director().getView()->getViewport();
  const auto expectShownWhole = [&](const std::string& when) {
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(when + ", frame " + std::to_string(frame));
      ASSERT_TRUE(showsTheFrame());
      EXPECT_TRUE(renderer().getWindowDamage().empty()) << "copied in parts";
      EXPECT_THAT(renderer().getLastDamage(), testing::ElementsAre(viewport));
    }
  };
  director().windowRestored();
  expectShownWhole("moving");
  card->stopAllActions();
  expectShownWhole("still");

  director().windowExposed();
  ASSERT_TRUE(showsTheFrame());
  director().step(1 / 60.f);
  EXPECT_FALSE(director().render()) << "a still frame after the expose was drawn again";
  shuffle();
  ASSERT_TRUE(showsTheFrame());
  ASSERT_TRUE(showsTheFrame());
  EXPECT_FALSE(renderer().getWindowDamage().empty()) << "after the expose";

  // Should no expose follow, the window goes back to copying changes after a while.
  director().windowRestored();
  expectShownWhole("no expose yet");
  director().step(1.5f);
  ASSERT_TRUE(showsTheFrame());
  ASSERT_TRUE(showsTheFrame());
  EXPECT_FALSE(renderer().getWindowDamage().empty()) << "long after a restore";
}

// As a window that grew before the driver knew would have it.
TEST_F(WindowCopy, ACopyBeyondTheBackBufferIsRefusedAndSwappedInstead) {
  open(true);
  add<ColorLayer>(Yellow, Size{40, 56})->runAction(actions::moveBy(1, {100, 0}));
  ASSERT_TRUE(showsTheFrame());
  const Viewport beyond{0, 0, 2000, 2000};
  EXPECT_FALSE(director().getView()->present({&beyond, 1}));
  renderer().redrawAll();
  ASSERT_TRUE(showsTheFrame());
}

// Where the window may only swap, each frame is drawn into the kept picture and shown whole.
TEST_F(WindowCopy, AWindowThatMayOnlySwapIsShownWhole) {
  open(false);
  ASSERT_FALSE(director().getView()->keepsBackBuffer());
  add<ColorLayer>(Yellow, Size{40, 56})->runAction(actions::moveBy(1, {100, 0}));
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(showsTheFrame());
    EXPECT_TRUE(renderer().getWindowDamage().empty());
  }
}

}  // namespace
