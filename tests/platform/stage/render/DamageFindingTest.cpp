/*
 * Builds frames as lists of drawing entries and checks which rectangles have to be drawn again
 * between two of them. The helpers make entries with the area each can reach, find compares two
 * frames, add keeps the list of rectangles short, and toPixels turns points into whole pixels of
 * the viewport. Rectangles are compared in any order.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <limits>

#include "platform/stage/render/Damage.hpp"

namespace {

using namespace stage;
using namespace stage::damage;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr Size Points{480, 320};

// A quad of one colour over `at`, painted from texture `texture`, within `clip` if any.
Entry quad(Rect at, std::uint64_t texture = 1, Color color = colors::White,
           std::optional<Rect> clip = std::nullopt) {
  Entry entry{.texture = texture};
  // A share runs from 0 to 1 along each side, so {1, 1} is the corner opposite the origin.
  const auto corner = [&](Vec2 share) { return Vertex{at.origin + at.size.at(share), {}, color}; };
  entry.corners = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
  // The reach is worked out once from the corners, so a test that changes a corner afterwards must
  // work it out again.
  entry.reach = reachOf(entry.corners, Points, clip);
  return entry;
}

Entry mark(Step step) { return {.step = step}; }

Entry stencil(Rect at, std::optional<Rect> clip = std::nullopt) {
  Entry entry = quad(at, 1, colors::White, clip);
  entry.step = Step::Stencil;
  return entry;
}

// Where a clip over `at` ends.
Entry endClip(Rect at) {
  Entry entry = quad(at);
  entry.step = Step::EndClip;
  return entry;
}

Frame frameOf(std::vector<Entry> entries) {
  // The viewport is as large as the points, so here a point is one pixel.
  return {.viewport = {0, 0, 480, 320}, .points = Points, .entries = std::move(entries)};
}

// Gives `entry` the uniform value `value` of program 7.
void setValue(Frame& frame, Entry& entry, float value) {
  entry.program = 7;
  // The bytes go at the end of the frame's shared buffer, and the entry keeps where they start and
  // where they stop, the end not included.
  entry.valuesFrom = static_cast<std::uint32_t>(frame.values.size());
  frame.values.resize(frame.values.size() + sizeof value);
  std::memcpy(frame.values.data() + entry.valuesFrom, &value, sizeof value);
  entry.valuesTo = static_cast<std::uint32_t>(frame.values.size());
}

// Felt covers everything, while the other four lie apart from one another, so their damage is not
// joined and each can be told from the rest.
const Rect Felt{{}, Points};
const Rect Card{{100, 100}, {40, 56}};
const Rect Moved{{300, 200}, {40, 56}};
const Rect Light{{400, 20}, {10, 10}};
const Rect Window{{200, 40}, {60, 40}};

TEST(DamageFinding, OnlyWhatDiffersBetweenTwoFramesIsDamaged) {
  const Frame before = frameOf({quad(Felt, 2), quad(Card), quad(Window), quad(Light)});
  const Entry redLight = quad(Light, 1, colors::Red);
  struct Case {
    std::string change;
    std::vector<Entry> after;
    std::vector<Rect> damage;
  };
  // What moves damages both its old and its new place. An added entry damages only its own, even
  // when it shifts those after it. In the last case the card lies outside the window that now
  // clips it, so just its old place counts, along with the window.
  const std::vector<Case> cases{
      {"nothing", {quad(Felt, 2), quad(Card), quad(Window), quad(Light)}, {}},
      {"moved far", {quad(Felt, 2), quad(Moved), quad(Window), quad(Light)}, {Card, Moved}},
      {"coloured", {quad(Felt, 2), quad(Card, 1, colors::Red), quad(Window), quad(Light)}, {Card}},
      {"another picture", {quad(Felt, 2), quad(Card, 3), quad(Window), quad(Light)}, {Card}},
      {"gone", {quad(Felt, 2), quad(Window), quad(Light)}, {Card}},
      {"one more", {quad(Felt, 2), quad(Moved), quad(Card), quad(Window), quad(Light)}, {Moved}},
      // Changes apart, in runs that pair off one for one: what lies between is not drawn again.
      {"two apart", {quad(Felt, 2), quad(Moved), quad(Window), redLight}, {Card, Moved, Light}},
      // Runs that do not pair off are drawn again whole.
      {"two for three", {quad(Felt, 2), quad(Moved), redLight}, {Card, Window, Light, Moved}},
      {"clipped away",
       {quad(Felt, 2), mark(Step::BeginClip), stencil(Window), mark(Step::ClipContent),
        quad(Card, 1, colors::White, Window), endClip(Window), quad(Window), quad(Light)},
       {Card, Window}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    EXPECT_THAT(find(before, frameOf(each.after)), UnorderedElementsAreArray(each.damage))
        << "found in place of it";
  }
}

TEST(DamageFinding, AProgramWhoseValuesChangeIsDamagedWhereItDraws) {
  Frame before = frameOf({quad(Felt, 2), quad(Card)});
  // Copied before any value is set, so that each frame gets its own bytes.
  Frame after = before;
  setValue(before, before.entries[1], 0.5f);
  setValue(after, after.entries[1], 0.5f);
  EXPECT_THAT(find(before, after), IsEmpty());
  // Emptied first so that the new value takes the same place as the old one, and the frames differ
  // in the value alone.
  after.values.clear();
  setValue(after, after.entries[1], 0.75f);
  EXPECT_THAT(find(before, after), UnorderedElementsAre(Card));
}

// What is clipped changes no pixel beyond its clips, however far it moves.
TEST(DamageFinding, ClippedContentIsDamagedOnlyWithinItsClips) {
  const Rect inner{{220, 50}, {20, 20}};
  const auto frame = [&](Rect content) {
    // The inner clip lies wholly within the window, so the two always meet and the result can be
    // taken without a check.
    const Rect inBoth = *intersection(Window, inner);
    return frameOf({quad(Felt, 2), mark(Step::BeginClip), stencil(Window), mark(Step::ClipContent),
                    mark(Step::BeginClip), stencil(inner, Window), mark(Step::ClipContent),
                    quad(content, 1, colors::White, inBoth), endClip(inBoth), endClip(Window)});
  };
  EXPECT_THAT(find(frame(Card), frame(Moved)), IsEmpty()) << "both lie outside the clips";
  // The strip runs from top to bottom, but the clips leave only heights 50 to 70 of it.
  EXPECT_THAT(find(frame(Card), frame(Rect{{230, 0}, {5, 320}})),
              UnorderedElementsAre(Rect{{230, 50}, {5, 20}}));
}

TEST(DamageFinding, AQuadScaledToNothingMayReachAnywhereAndIsTheSameAsItself) {
  // NaN is not equal to itself, so comparing corners as plain floats would find damage between two
  // identical frames.
  const float nowhere = std::numeric_limits<float>::quiet_NaN();
  Entry collapsed = quad(Card);
  collapsed.corners[3].position = {nowhere, nowhere};
  collapsed.reach = reachOf(collapsed.corners, Points, std::nullopt);
  // With a corner that has no place, the reach is the whole picture, or the whole clip if there is
  // one.
  EXPECT_EQ(collapsed.reach, Felt);
  EXPECT_EQ(reachOf(collapsed.corners, Points, Window), Window);
  EXPECT_THAT(find(frameOf({collapsed}), frameOf({collapsed})), IsEmpty());
  EXPECT_THAT(find(frameOf({quad(Card)}), frameOf({collapsed})), UnorderedElementsAre(Felt));
  // A quad entirely outside its clip has no reach at all.
  EXPECT_EQ(reachOf(quad(Card).corners, Points, Moved), std::nullopt);
}

// Five lights apart are drawn as four rectangles: the two nearest share one, the rest keep theirs.
TEST(DamageFinding, MoreRectanglesThanMayBeDrawnApartJoinWhereTheyWasteLeast) {
  const std::vector<Rect> lights{{{10, 10}, {10, 10}},
                                 {{400, 10}, {10, 10}},
                                 {{10, 300}, {10, 10}},
                                 {{400, 300}, {10, 10}},
                                 {{30, 10}, {10, 10}}};
  std::vector<Rect> damage;
  for (const Rect& light : lights) add(damage, light);
  // Joining the first and the last light gives 30 by 10, which wastes 100 of its 300. Joining any
  // light with one farther off would waste thousands.
  EXPECT_THAT(damage, UnorderedElementsAre(lights[1], lights[2], lights[3],
                                           lights[0].unitedWith(lights[4])));

  // A sixth that overlaps two of them takes both in.
  add(damage, Rect{{15, 15}, {390, 5}});
  // It spans 15 to 405 across and so meets the joined pair and the light at 400; the three become
  // one, from 10 to 410.
  EXPECT_THAT(damage, UnorderedElementsAre(lights[2], lights[3], Rect{{10, 10}, {400, 10}}));
  // However they were joined, no two rectangles may overlap, or some pixels would be drawn twice.
  for (std::size_t i = 0; i < damage.size(); ++i) {
    for (std::size_t j = i + 1; j < damage.size(); ++j) {
      EXPECT_FALSE(overlaps(damage[i], damage[j])) << i << " and " << j;
    }
  }
}

// Two pixels a point, shown beside bars: the pixels are the viewport's own.
TEST(DamageFinding, DamageTakesEveryPixelItTouchesAndNoneBeyondThePicture) {
  const Frame frame{.viewport = {61, 0, 960, 640}, .points = Points};
  // Across, 10.2 to 15.2 points is 20.4 to 30.4 pixels, widened to 20 and 31, so 11 wide. The
  // viewport's offset of 61 is not added.
  EXPECT_EQ(toPixels(frame, Rect{{10.2f, 20.7f}, {5, 1}}), (Viewport{20, 41, 11, 3}));
  EXPECT_EQ(toPixels(frame, Rect{{-20, -5}, {600, 400}}), (Viewport{0, 0, 960, 640}));
  // Even an empty rectangle takes the pixel it lies in: 959.8 is widened to 959 and 960.
  EXPECT_EQ(toPixels(frame, Rect{{479.9f, 319.9f}, {}}), (Viewport{959, 639, 1, 1}));
}

}  // namespace
