#include "tests/support/game/GameTest.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <typeinfo>

#include "Classes/common/feed/WebService.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSprite_MRVK.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/desktop/hosts/DesktopHosts.hpp"
#include "platform/stage/audio/Mixer.hpp"
#include "platform/stage/core/Clock.hpp"
#include "platform/stage/core/Random.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/HttpClient.hpp"
#include "platform/stage/io/Link.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/Button.hpp"
#include "platform/stage/widgets/Switch.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace support {
namespace {

using namespace morvantelisk;
using namespace stage;

constexpr std::chrono::sys_days FirstDay = std::chrono::year(2030) / 1 / 1;
constexpr float SmallestText = 9;
constexpr float SmallestTarget = 24;
constexpr float Rounding = 0.05f;
// Less than this is a rim that touches, not a cover.
constexpr float SlightestOverlap = 1;
constexpr unsigned FaintestCover = 40;
constexpr float LeadingShare = 0.1f;

bool containsWhole(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
}

bool liesInWindow(const Rect& box) {
  const Rect window{{-1, -1}, {windowSize().width + 2, windowSize().height + 2}};
  return containsWhole(window, box);
}

// The smallest lettering in each picture of the sheets, in points as drawn, by frame name.
const std::map<std::string, float>& letteringOfPictures() {
  static const std::map<std::string, float> lettering = [] {
    std::map<std::string, float> found;
    for (int index = 0;; ++index) {
      const std::string sheet = "pack-" + std::to_string(index) + ".plist";
      if (!files().exists(sheet)) break;
      const ValueMap frames = parsePropertyList(files().read(sheet));
      for (const auto& [name, place] : frames.at("frames").asMap()) {
        if (place.asMap().contains("lettering")) found[name] = place["lettering"].asFloat();
      }
    }
    return found;
  }();
  return lettering;
}

float letteringOf(const Sprite& sprite) {
  const auto found = letteringOfPictures().find(sprite.getSpriteFrame().name);
  return found == letteringOfPictures().end() ? 0 : found->second;
}

float verticalScale(const Node& node) {
  return std::sqrt(node.getNodeToWorldTransform().yAxis.lengthSquared());
}

Rect worldBox(const Node& node) {
  return node.getNodeToWorldTransform().apply(Rect{{}, node.getContentSize()});
}

// A line's box has room above its accents and below its descenders, which the next line's box
// may share.
Rect inkOf(const Label& label) {
  Rect extent = label.getLayout().extent;
  const float leading = LeadingShare * label.getLayout().fontSize;
  extent.origin.y += leading;
  extent.size.height = std::max(0.0f, extent.size.height - 2 * leading);
  return label.getNodeToWorldTransform().apply(extent);
}

// The opacity that a node is drawn with.
unsigned shownOpacity(const Node& node) {
  unsigned opacity = node.getOpacity();
  for (const Node* above = node.getParent(); above && above->isCascadeOpacityEnabled();
       above = above->getParent()) {
    opacity = opacity * above->getOpacity() / Opaque;
  }
  return opacity;
}

bool isWithin(const Node* node, const Node& ancestor) {
  for (; node; node = node->getParent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

// Something that a player reads or clicks, and must see whole.
struct Guarded {
  const Node* node;
  Rect box;
  std::string what;
};

// Something drawn that hides what lies below it. Backdrops, which dim a whole scene on purpose,
// and light that is added to what is below do not.
std::optional<Rect> coverOf(const Node& node) {
  if (shownOpacity(node) < FaintestCover) return std::nullopt;
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    if (label->getString().empty()) return std::nullopt;
    return inkOf(*label);
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (!sprite->getSpriteFrame() || sprite->getBlend() != Blend::Normal) return std::nullopt;
    return worldBox(node);
  }
  return std::nullopt;
}

std::optional<Guarded> guardedOf(const Node& node) {
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    if (label->getString().empty()) return std::nullopt;
    return Guarded{&node, inkOf(*label), "the text \"" + label->getString() + "\""};
  }
  // A layout's root takes touches too, to keep them from what lies below, but is not clicked.
  const auto* widget = dynamic_cast<const Widget*>(&node);
  const bool clicked = dynamic_cast<const Button*>(&node) || dynamic_cast<const Switch*>(&node);
  if (widget && widget->isTouchEnabled() && clicked) {
    return Guarded{&node, worldBox(node), "the widget \"" + node.getName() + "\""};
  }
  // A face up card may lie under others of its own hand or play, and under nothing else.
  if (const auto* card = dynamic_cast<const CardSprite_MRVK*>(&node);
      card && card->getState() != CardState_MRVK::FaceDown) {
    return Guarded{&node, worldBox(node), "the card " + card->getSpriteFrame().name};
  }
  return std::nullopt;
}

// The thing on screen that a node is part of: the nearest class that read it from its layout.
const Node* ownerOf(const Node& node) {
  const Node* above = node.getParent();
  while (above && !dynamic_cast<const qv::LayoutOwner*>(above)) above = above->getParent();
  return above;
}

// The parts of one thing are laid out together, as a button's title and icon are, and its children
// are drawn on it on purpose.
bool belongsWith(const Node& cover, const Guarded& guarded) {
  return ownerOf(cover) == ownerOf(*guarded.node) || isWithin(&cover, *guarded.node);
}

bool overlap(const Rect& a, const Rect& b) {
  const float width = std::min(a.right(), b.right()) - std::max(a.origin.x, b.origin.x);
  const float height = std::min(a.top(), b.top()) - std::max(a.origin.y, b.origin.y);
  return width > SlightestOverlap && height > SlightestOverlap;
}

void inspect(const Label& label) {
  if (label.getString().empty()) return;
  SCOPED_TRACE("the text \"" + label.getString() + "\"");
  const Affine toWorld = label.getNodeToWorldTransform();
  const TextLayout& layout = label.getLayout();
  EXPECT_THAT(label.getString(), testing::Not(testing::AnyOf("null", "{null}")));
  EXPECT_GE(layout.fontSize * std::sqrt(toWorld.yAxis.lengthSquared()), SmallestText - Rounding);
  EXPECT_LE(layout.extent.size.height, layout.box.height + Rounding) << "spills out of its box";
  EXPECT_PRED1(liesInWindow, toWorld.apply(layout.extent));
}

void inspect(const Widget& widget) {
  if (!widget.isTouchEnabled()) return;
  SCOPED_TRACE("the widget \"" + widget.getName() + "\"");
  const Rect box = worldBox(widget);
  EXPECT_GE(std::min(box.size.width, box.size.height), SmallestTarget - Rounding);
  EXPECT_PRED1(liesInWindow, box);
}

// A picture's box may run out of the window with nothing in it, so only its lettering is checked.
// The builder measured it at the picture's own size, which the sprite may stretch.
void inspect(const Sprite& sprite) {
  const float lettering = letteringOf(sprite);
  if (lettering == 0) return;
  SCOPED_TRACE("the picture " + sprite.getSpriteFrame().name);
  const float stretch = sprite.getContentSize().height / sprite.getSpriteFrame().getSize().height;
  EXPECT_GE(lettering * stretch * verticalScale(sprite), SmallestText - Rounding)
      << "its lettering is too small";
}

}  // namespace

GameTest::GameTest() {
  setenv("SDL_AUDIODRIVER", "none", 1);
  randomEngine().seed(1);
  WallClock::setSource([this] {
    const std::chrono::duration<double> offset(clockOffset_);
    return FirstDay + std::chrono::duration_cast<WallClock::TimePoint::duration>(offset);
  });
}

GameTest::~GameTest() {
  quit();
  WallClock::setSource({});
}

void GameTest::launch(const Launch& how) {
  quit();
  director_.emplace();
  files().setResourceRoot(MORVANTELISK_RESOURCES);
  files().setWritablePath(dataFolder.path());
  desktop::registerHosts({how.demoAds, "1", how.version});
  WebService::gI().setFeedUrl(how.feedUrl);
  mixer().setObserver(
      {.effectPlayed = [this](const std::string& name, float) { effectsPlayed.push_back(name); }});
  setLinkOpener([this](const std::string& url) {
    linksOpened.push_back(url);
    return true;
  });
  ViewOptions view = AppDelegate::getViewOptions();
  view.width = how.shape;
  director().setView(std::make_unique<View>(view));
  if (how.beforeStart) how.beforeStart();

  ASSERT_TRUE(app.onLaunch());
  if (how.money) qv::set<data::Money>(*how.money, UserSeat);
  if (how.language) LanguageSwitcher::getInstance().changeLanguage(*how.language);
  step();
}

void GameTest::quit() { director_.reset(); }

void GameTest::showEmptyScene() {
  auto* felt = BackgroundSprite::create(ResolutionPolicy::NoBorder);
  felt->setNormalizedPosition(anchor::Center);
  director().replaceScene(Scene::around(felt));
  step();
}

// An answer from the loopback server always arrives in the frame after its request.
void GameTest::beforeFrame() {
  clockOffset_ += getFrameTime();
  http().waitUntilIdle();
}

std::string GameTest::text(const std::string& key, const std::vector<std::string>& arguments) {
  const LanguageSwitcher& switcher = LanguageSwitcher::getInstance();
  return switcher.getText(switcher.getCurrentLanguage(), key, arguments);
}

bool GameTest::shows(const std::string& key, const std::vector<std::string>& arguments) {
  return std::ranges::count(visibleTexts(), text(key, arguments)) > 0;
}

void GameTest::tapText(const std::string& key) {
  auto labels = findAll<Label>();
  std::erase_if(labels, [&](const Label* label) { return label->getString() != text(key); });
  ASSERT_FALSE(labels.empty()) << "Nothing on screen reads " << key;
  tap(labels.back());
}

long long GameTest::money(unsigned seat) { return qv::get<data::Money>(seat); }

void GameTest::inspectScreen(const std::string& name, Node* top, Guard guard) {
  SCOPED_TRACE(name);
  saveScreenshot(name);
  // Each thing is held against what is drawn after it.
  std::vector<Guarded> guarded;
  (top ? top : director().getRunningScene())->forEachInDrawOrder([&](Node& node) {
    if (!node.isVisibleInTree()) return;
    if (const auto* label = dynamic_cast<Label*>(&node)) inspect(*label);
    if (const auto* widget = dynamic_cast<Widget*>(&node)) inspect(*widget);
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) inspect(*sprite);
    if (const std::optional<Rect> cover = coverOf(node)) {
      // What is hidden whole leaves nothing to frown at, and nothing more can hide it.
      std::erase_if(guarded, [&](const Guarded& below) {
        if (belongsWith(node, below)) return false;
        if (containsWhole(*cover, below.box)) return true;
        EXPECT_FALSE(overlap(*cover, below.box))
            << below.what << " is partly covered by \"" << node.getName() << "\" ("
            << typeid(node).name() << ") at " << testing::PrintToString(*cover);
        return false;
      });
    }
    std::optional<Guarded> more = guardedOf(node);
    if (more && (guard == Guard::Everything || dynamic_cast<Button*>(&node))) {
      guarded.push_back(std::move(*more));
    }
  });
}

void GameTest::inEveryLanguageAndShape(const std::function<void(const std::string&)>& visit,
                                       Launch how) {
  for (const Language language : {Language::Vietnamese, Language::English}) {
    for (const Shape shape : {ThreeByTwo, SixteenByNine, TwentyOneByNine}) {
      quit();
      for (const auto& file : dataFolder.list()) std::remove((dataFolder.path() + file).c_str());
      how.language = language;
      how.shape = shape;
      launch(how);
      visit(qv::toString(language == Language::English ? "-en-" : "-vi-", int{shape}));
    }
  }
}

}  // namespace support
