/*
 * Runs the game against a loopback server that stands in for the remote feed, and checks what home
 * does with each answer. A test writes the feed's JSON, serves it, launches the game with its
 * address, and then reads the screen, the links opened and the director's state. Where the moment
 * of the answer matters, the game is launched first, and WebService is pointed at the feed and
 * told to ask later. The answer's Code picks the case: -1 is a notice, 1 an update, -2 ends the
 * game and 0 brings promotions.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "BuildSettings.hpp"
#include "Classes/common/dialogs/PromoteDialog.hpp"
#include "Classes/common/feed/AppEvent.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "libraries/qv-library/src/Classes/utility/ToString.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;

class RemoteNotices : public support::HomeTest {
protected:
  // Serves the same path each time, so a test has one such feed at a time; answers that must exist
  // side by side get paths of their own. The result is a full launch description, to which a
  // caller may add a version, or from which it may take just the address.
  support::Launch withFeed(const std::string& feed) {
    return {.feedUrl = server_.serve("/feed", {.body = feed})};
  }

  // Home shows what the feed says once it has come in.
  void launchWith(const std::string& feed) {
    launch(withFeed(feed));
    declineOffers();
    awaitScene<HomeScene>();
    run(0.3f);
  }

  // The version goes between the quotes as it is, so it must hold no quote or backslash. The link
  // is the same for every version, which lets a test expect one fixed address.
  static std::string update(const std::string& version, bool compulsory) {
    return R"({"Code": 1, "Info": {"UpdateUrl": "https://example.org/new", "VersionCode": ")" +
           version + R"(", "MustUpdate": )" + (compulsory ? "true" : "false") + "}}";
  }

  // Serves a plain picture and returns the entry that points to it, ready to be joined by commas
  // inside the Promotes list. With id 7 the picture is "/7.png" and the link ends in "/7", so an
  // opened link tells which promotion it came from. A picture of another shape needs another id,
  // or it would share the path and the cached file.
  std::string promotion(int id, stage::Color color, stage::Size size = {100, 100}) {
    const std::string name = std::to_string(id);
    const std::string picture = server_.serve(
        "/" + name + ".png", {.body = support::plainImage(static_cast<int>(size.width),
                                                          static_cast<int>(size.height), color)
                                          .encodePng()});
    return R"({"ID": )" + name + R"(, "Link": "https://example.org/)" + name +
           R"(", "ImgUrls": [")" + picture + R"("]})";
  }

  // The button carries the promotion's ID as its tag. Zero stands for no button at all, so the
  // tests number their promotions from 1.
  static int promotionShown() {
    const stage::Node* button = find("crossPromotionBtn");
    return button ? button->getTag() : 0;
  }

  // Lives as long as one test, so its list of requests covers every launch that the test makes.
  support::LoopbackServer server_;
};

TEST_F(RemoteNotices, ANoticeIsShownAtHomeWhereBackLeavesItOpen) {
  inEveryLanguageAndShape(
      [&](const std::string& occasion) {
        // The body runs once for each language and window shape, and without this the links of
        // earlier rounds would still be in the list.
        linksOpened.clear();
        awaitScene<HomeScene>();
        run(0.3f);
        // Back comes while the notice is open, and the checks below need the notice still there:
        // its text must be visible and its button must work.
        pressBack();
        run(0.3f);
        EXPECT_THAT(visibleTexts(), Contains("Giải đấu tối nay"));
        inspectScreen("notice" + occasion);
        tapText("notify_try");
        EXPECT_THAT(linksOpened, ElementsAre("https://example.org/cup"));
        run(0.3f);
        EXPECT_FALSE(find<NotifyDialog>());
      },
      withFeed(R"({"Code": -1, "Message": "Giải đấu tối nay", "Url": "https://example.org/cup"})"));
}

// The feed may answer in any frame of the launch and of its fade to home. Home shows each answer
// once, on top of its own offers, whichever scene was on when it came.
TEST_F(RemoteNotices, AnAnswerInAnyFrameBeforeHomeIsShownThereOnce) {
  // Each kind is recognised either by the feed's own message or by the key of one of the game's
  // texts; the other of the two is empty.
  const struct {
    std::string url, message, key;
  } kinds[] = {
      {server_.serve("/notice",
                     {.body = R"({"Code": -1, "Message": "Cup", "Url": "https://x.org"})"}),
       "Cup", ""},
      {server_.serve("/update", {.body = update("1.1", false)}), "", "notify_update"},
      {server_.serve("/compulsory", {.body = update("1.1", true)}), "", "notify_must_update"},
  };

  // Where the fade lies, in frames from the first, on a launch that nothing answers.
  launch();
  // Counting starts at 1 because launch() has already brought the game to its first frame. That
  // leaves 0 free to mean that no fade has been seen yet.
  int frame = 1, fadeStarts = 0;
  for (; !find<HomeScene>(); ++frame) {
    if (!fadeStarts && stage::director().isChangingScene()) fadeStarts = frame;
    step();
  }
  const int homeEnters = frame;
  // A fade of half a second takes 30 frames, and home comes on at its middle, 15 frames in. If
  // this changes, the frames picked below no longer surround the change of scene.
  ASSERT_EQ(homeEnters - fadeStarts, 15) << "half a second's fade, at 60 frames a second";

  // A few frames well before and after the fade, to which the loop adds each one from two before
  // the fade to two after home enters: 15 + 5 = 20 frames in a row.
  std::vector<int> frames{2, 3, fadeStarts / 2, homeEnters + 20, homeEnters + 60};
  for (int answered = fadeStarts - 2; answered <= homeEnters + 2; ++answered) {
    frames.push_back(answered);
  }
  for (const int answered : frames) {
    SCOPED_TRACE(qv::toString("answered in frame ", answered, ", home entered in ", homeEnters));
    // Neighbouring frames get different kinds, so the three take turns through the fade: frame 30
    // gets the notice, 31 the optional update and 32 the compulsory one.
    const auto& kind = kinds[static_cast<std::size_t>(answered) % std::size(kinds)];
    launch();
    // The launch stands in frame 1 and the answer is taken in by the step after the request, so
    // two frames come off. For frame 2, the earliest in the list, no step is made here.
    step(answered - 2);
    WebService::gI().setFeedUrl(kind.url);
    WebService::gI().verify();
    awaitScene<HomeScene>();
    // Long enough for a second copy of the notice to turn up, which the count below would catch.
    // The offers are not declined here, so the notice has to appear along with them.
    run(1);
    EXPECT_EQ(findAll<NotifyDialog>().size(), 1u);
    EXPECT_THAT(visibleTexts(), Contains(kind.message.empty() ? text(kind.key) : kind.message));
    if (answered == homeEnters) saveScreenshot("notice-at-home");
  }
}

TEST_F(RemoteNotices, ANoticeFromTheLaunchIsNotShownAgainWhenHomeComesBack) {
  launch(withFeed(R"({"Code": -1, "Message": "Cup", "Url": "https://example.org/cup"})"));
  declineOffers();
  awaitScene<HomeScene>();
  tapText("notify_no");
  run(0.3f);
  // Going to a table and back makes home enter a second time within the same launch, with the
  // answer already shown and declined.
  openTableAt(thirteen::quietDeal());
  tap("backButton");
  awaitScene<HomeScene>();
  run(1);
  EXPECT_FALSE(find<NotifyDialog>());
}

// A notice needs something to say, and a link that can be opened needs a button to open it.
TEST_F(RemoteNotices, ANoticeWithoutTextIsNotShownAndOneWithoutALinkOffersOnlyToCloseIt) {
  const struct {
    const char* feed;
    const char* shown;  // null for no notice
    const char* closedBy;
  } cases[] = {
      {R"({"Code": -1})", nullptr, nullptr},
      {R"({"Code": -1, "Url": "https://example.org/cup"})", nullptr, nullptr},
      {R"({"Code": -1, "Message": " \n\t  ", "Url": "https://example.org/cup"})", nullptr, nullptr},
      {R"({"Code": -1, "Message": "Closed today"})", "Closed today", "info_dialog_ok"},
      {R"({"Code": -1, "Message": "Look", "Url": "/etc/passwd"})", "Look", "info_dialog_ok"},
      {R"({"Code": 1, "Info": {"VersionCode": "1.1"}})", "", "info_dialog_ok"},
      {R"({"Code": 1, "Info": {"VersionCode": "1.1", "MustUpdate": true}})", "", "exit_yes"},
  };
  for (const auto& [feed, shown, closedBy] : cases) {
    SCOPED_TRACE(feed);
    launchWith(feed);
    auto notice = find<NotifyDialog>();
    // Both sides must agree: a notice where a text is given, even an empty one, and none where it
    // is null.
    ASSERT_EQ(notice != nullptr, shown != nullptr);
    if (!notice) continue;
    // An empty text marks the updates, whose words are the game's own and not the feed's. For them
    // it is enough that the dialog opened and can be answered.
    if (*shown) {
      EXPECT_THAT(visibleTexts(), Contains(shown));
    }
    EXPECT_FALSE(shows("notify_try"));
    // With no link to offer, the remaining button moves to the middle of the window.
    EXPECT_EQ(centerOf(*find("noButton")).x, stage::windowSize().width / 2);
    inspectScreen("notice-without-a-link");
    tapText(closedBy);
    run(0.3f);
    // Declining a compulsory update ends the game; any other answer closes the notice.
    if (std::string_view(closedBy) == "exit_yes") {
      EXPECT_TRUE(stage::director().hasEnded());
    } else {
      EXPECT_FALSE(find<NotifyDialog>());
    }
  }
  // Holds for all the cases together, since nothing clears the list in between. The log adds that
  // no link was tried in vain either, such as the one that is a mere file path.
  EXPECT_THAT(linksOpened, IsEmpty());
  EXPECT_THAT(log.messages(stage::LogLevel::Warning), Not(Contains(HasSubstr("Cannot open"))));
}

TEST_F(RemoteNotices, OnlyANewerVersionIsOfferedAndOnlyAnOptionalOneCanBeDismissed) {
  // Versions are compared by their numbers: this one is `--version`'s 1.0.0, however written. A
  // version that is no newer, or that names none, asks for nothing, however compulsory.
  const std::vector<std::string> sameOrOlder = {
      "1.0", "1.0.0 ", " 1",  "1.0.0.0", "0.9",  "0.10.0",
      "",    "new",    "1.x", "-2",      "1..1", morvantelisk::settings::VersionName};
  for (const std::string& version : sameOrOlder) {
    SCOPED_TRACE("\"" + version + "\"");
    for (const bool compulsory : {false, true}) {
      launchWith(update(version, compulsory));
      EXPECT_FALSE(find<NotifyDialog>());
      EXPECT_FALSE(stage::director().hasEnded());
    }
  }
  for (const char* version : {"1.0.1", "1.1", "1.0.0.1", "2", "1.00010", " 10.0 "}) {
    SCOPED_TRACE(version);
    launchWith(update(version, false));
    EXPECT_TRUE(shows("notify_update"));
  }

  launchWith(update("1.1", false));
  EXPECT_TRUE(shows("notify_update") && shows("notify_no"));
  // A point near the corner, outside the dialog. Touching there dismisses an optional update,
  // while the same touch on a compulsory one below must leave it open for its answer.
  tap(stage::Vec2{5, 5});
  run(0.3f);
  EXPECT_FALSE(find<NotifyDialog>() || stage::director().hasEnded());

  for (const char* answer : {"exit_yes", "notify_try"}) {
    launchWith(update("1.1", true));
    tap(stage::Vec2{5, 5});
    run(0.3f);
    EXPECT_FALSE(shows("notify_no"));
    inspectScreen("compulsory-update");
    tapText(answer);
    EXPECT_TRUE(stage::director().hasEnded());
  }
  // Both answers ended the game, but one link was opened in the whole test: declining must not
  // open the page.
  EXPECT_THAT(linksOpened, ElementsAre("https://example.org/new"));
}

// Each number of a version counts by its value, whatever the game's own version: 1.10 follows 1.9.
TEST_F(RemoteNotices, AVersionIsNewerByTheValuesOfItsNumbers) {
  // Numbers are compared from the left until two differ. From 1.9.9 to 1.10 the first are equal
  // and 10 beats 9, so the last 9 is not looked at. Comparing as text would put "1.10" before
  // "1.9".
  const struct {
    const char *own, *offered;
    bool newer;
  } cases[] = {
      {"1.9", "1.10", true},      {"1.10", "1.9", false}, {"1.9.9", "1.10", true},
      {"2.10.1", "2.9.5", false}, {"9", "10", true},      {"10", "9", false},
      {"1.10", "1.10.0", false},  {"1.09", "1.10", true},
  };
  for (const auto& [own, offered, newer] : cases) {
    SCOPED_TRACE(qv::toString(offered, " offered to ", own));
    support::Launch how = withFeed(update(offered, false));
    how.version = own;
    launch(how);
    declineOffers();
    awaitScene<HomeScene>();
    run(0.3f);
    EXPECT_EQ(shows("notify_update"), newer);
  }
}

TEST_F(RemoteNotices, AWithdrawnGameEndsEvenUnderADialogAtHome) {
  launch();
  awaitScene<HomeScene>();
  // The daily reward must be open at this point, or the test would not show that the end comes
  // through a dialog.
  ASSERT_TRUE(find("btnReceive"));
  WebService::gI().setFeedUrl(withFeed(R"({"Code": -2})").feedUrl);
  WebService::gI().verify();
  step(2);
  EXPECT_TRUE(stage::director().hasEnded());
}

TEST_F(RemoteNotices, PromotionsTakeTurnsAndAreFetchedOnce) {
  const std::string feed = R"({"Code": 0, "Info": {"Promotes": [)" +
                           promotion(7, stage::colors::Blue) + "," +
                           promotion(3, stage::colors::Red) + "]}}";
  launchWith(feed);
  goHome();
  // The feed lists 7 first, yet 3 is shown first, so the turns do not follow the feed's order.
  // Each turn lasts three seconds. The last round also waits, which leaves 7, the blue one, on the
  // button for the checks below.
  for (const int id : {3, 7, 3}) {
    EXPECT_EQ(promotionShown(), id);
    run(3);
  }
  saveScreenshot("promotion");
  EXPECT_EQ(colorAt(screenshot(), centerOf(*find("crossPromotionBtn"))), stage::colors::Blue);
  doubleClick(find("crossPromotionBtn"), 2);
  EXPECT_EQ(findAll<PromoteDialog>().size(), 1u);
  tap("downloadButton");
  EXPECT_THAT(linksOpened, ElementsAre("https://example.org/7"));

  // Spoils the cached picture of 3 between two launches. The first turn, which was 3's before,
  // then has no button, and 7 follows at its usual time.
  std::ofstream(getImageCachePath(server_.url("/3.png"))) << "damaged";
  launchWith(feed);
  goHome();
  EXPECT_EQ(promotionShown(), 0);
  run(3);
  EXPECT_EQ(promotionShown(), 7);
  // The second launch asked for the feed again but for no picture: 7 came from the cache, and the
  // damaged 3 was not fetched anew.
  EXPECT_EQ(server_.requests().size(), 4u) << "two feeds and two pictures";
}

// A colour that nothing else at home has.
constexpr stage::Color Promoted{255, 0, 255};

// Where the screen shows that colour, in points.
stage::Rect paintedIn(stage::Color color) {
  // Finds the smallest box around all pixels of exactly this colour. Anything else on screen in
  // the same colour would stretch the box, and blended pixels at a picture's edge are left out.
  const stage::Image shot = support::Driver::screenshot();
  const float pointsPerPixel = stage::windowSize().height / static_cast<float>(shot.height());
  // Starts as an inside-out box, so the first match sets all four sides. If nothing matches, right
  // stays at -1 and the result is an empty rectangle.
  int left = shot.width(), right = -1, bottom = shot.height(), top = -1;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      // The image's rows run from the top down while the stage counts upwards, so the row is
      // flipped here and y already fits the stage.
      const std::uint8_t* bytes = shot.pixel(x, shot.height() - 1 - y);
      if (stage::Color{bytes[0], bytes[1], bytes[2]} != color) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  }
  if (right < 0) return {};
  // Both end pixels belong to the box, hence the + 1: pixels 10 to 19 are 10 wide, which makes 5
  // points at half a point per pixel.
  return {{static_cast<float>(left) * pointsPerPixel, static_cast<float>(bottom) * pointsPerPixel},
          {static_cast<float>(right - left + 1) * pointsPerPixel,
           static_cast<float>(top - bottom + 1) * pointsPerPixel}};
}

// The feed's pictures come in any size and shape: each is drawn whole on the button, in its own
// shape, and within the window.
TEST_F(RemoteNotices, APromotionIsFittedOnItsButtonInItsOwnShape) {
  int id = 0;
  for (const stage::Size picture : {stage::Size{120, 120}, {600, 400}, {40, 90}}) {
    SCOPED_TRACE(picture.width);
    launchWith(R"({"Code": 0, "Info": {"Promotes": [)" + promotion(++id, Promoted, picture) +
               "]}}");
    goHome();
    ASSERT_EQ(promotionShown(), id);
    inspectScreen("promotion-" + std::to_string(static_cast<int>(picture.width)));

    const stage::Node& button = *find("crossPromotionBtn");
    const stage::Size box = button.getContentSize();
    const stage::Vec2 center = centerOf(button);
    const stage::Rect painted = paintedIn(Promoted);
    constexpr float Pixel = 1;
    EXPECT_NEAR(painted.size.width / painted.size.height, picture.width / picture.height, 0.05f);
    // The picture must reach the button's full size in one direction. On a button of 100 by 100, a
    // picture of 600 by 400 would cover 100 by 67, and the larger of 1 and 0.67 is 1.
    EXPECT_NEAR(std::max(painted.size.width / box.width, painted.size.height / box.height), 1,
                0.05f);
    EXPECT_GE(painted.origin.x, center.x - box.width / 2 - Pixel);
    EXPECT_LE(painted.origin.x + painted.size.width, center.x + box.width / 2 + Pixel);
    EXPECT_GE(painted.origin.y, center.y - box.height / 2 - Pixel);
    EXPECT_LE(painted.origin.y + painted.size.height, center.y + box.height / 2 + Pixel);
  }
}

TEST_F(RemoteNotices, APromotionThatArrivesAtHomeJoinsAtTheNextTurn) {
  launch();
  goHome();
  WebService::gI().setFeedUrl(
      withFeed(R"({"Code": 0, "Info": {"Promotes": [)" + promotion(5, stage::colors::Red) + "]}}")
          .feedUrl);
  WebService::gI().verify();
  // One second after the answer the current turn is still running, so there is no button yet. Two
  // more seconds complete the three of a turn, and the promotion appears.
  run(1);
  EXPECT_EQ(promotionShown(), 0);
  run(2);
  EXPECT_EQ(promotionShown(), 5);
}

}  // namespace
