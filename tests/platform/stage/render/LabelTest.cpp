/*
 * Checks text in two ways: by the ink that a label leaves in a screenshot, and by the lines,
 * widths and sizes that TextLayout computes without drawing. show() puts a lone label in the
 * middle of the window and inked() finds the box around its pixels, while linesOf() returns the
 * text of the lines. Some cases tie the two together, since a label is placed by its measured
 * width and would sit askew if it were drawn otherwise. The last ones cover when a label is
 * rasterised again, runs of spaces and decomposed accents.
 */
#include "platform/stage/render/Label.hpp"

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/Font.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace stage::colors;
using testing::ElementsAre;

class Labels : public support::StageTest {
protected:
  static Label* show(const std::string& text, const TextStyle& style = {.fontSize = 40}) {
    // Clears the scene first, so that a case can show one text after another without their ink
    // mixing.
    scene().removeAllChildren();
    auto* label = add<Label>(text, style);
    label->setPosition({240, 160});
    return label;
  }

  // The box around the pixels that are exactly `color`.
  static Rect inked(Color color = White) {
    const Image seen = screenshot();
    std::optional<Rect> bounds;
    // Searches 120 points to either side of the label's centre and 60 above and below it. Softened
    // edge pixels are not exactly `color` and stay outside the box; if no pixel matches, the box
    // is empty.
    for (float y = 100; y < 220; ++y) {
      for (float x = 120; x < 360; ++x) {
        const Rect pixel{{x, y}, {1, 1}};
        if (colorAt(seen, {x, y}) == color) bounds = bounds.value_or(pixel).unitedWith(pixel);
      }
    }
    return bounds.value_or(Rect{});
  }

  static std::vector<std::string> linesOf(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    for (const auto& line : TextLayout::of(text, style).lines) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(Labels, StackedAccentsRiseAboveTheSameBaselineUncut) {
  show("E");
  const Rect plain = inked();
  show("Ê");
  const Rect one = inked();
  show("Ể");
  const Rect two = inked();
  show("Ẹ");
  const Rect dotted = inked();

  // y grows upwards, so a larger top is higher. The letter itself must not move: accents above
  // leave the bottom where it was, and a dot below leaves the top.
  EXPECT_EQ(two.bottom(), plain.bottom());
  EXPECT_GT(one.top(), plain.top() + 4);
  EXPECT_GT(two.top(), one.top());
  EXPECT_EQ(dotted.top(), plain.top());
  EXPECT_LT(dotted.bottom(), plain.bottom() - 4);
}

TEST_F(Labels, SignsThatTheFontLacksComeFromTheFallback) {
  show("♥", {.fontName = "Arial", .fontSize = 40});
  const Image heart = screenshot();
  EXPECT_EQ(colorAt(heart, {240, 160}), White);
  // A second sign is needed, because the box for a missing sign could also be white in the middle.
  show("♠");
  EXPECT_FALSE(screenshot() == heart) << "both are the box that stands for a missing sign";
}

TEST_F(Labels, TheOutlineSurroundsTheLettersAndTheShadowFallsBesideThem) {
  show("HH", {.fontSize = 40, .outline = {{Red, 3}}, .shadow = {{Blue, {6, -8}}}});
  const Rect letters = inked(White);
  const Rect outline = inked(Red);
  const Rect shadow = inked(Blue);
  EXPECT_NEAR(letters.center().x, 240, 1.5);
  EXPECT_NEAR(outline.left(), letters.left() - 3, 1);
  EXPECT_NEAR(outline.right(), letters.right() + 3, 1);
  EXPECT_NEAR(outline.top(), letters.top() + 3, 1);
  EXPECT_NEAR(outline.bottom(), letters.bottom() - 3, 1);
  // The shadow is cast by the outlined letters, so it ends 3 + 6 = 9 points right of the letters
  // and 3 + 8 = 11 below them. Its left and top edges lie behind the text and are not measured.
  EXPECT_NEAR(shadow.right(), outline.right() + 6, 1);
  EXPECT_NEAR(shadow.bottom(), outline.bottom() - 8, 1);
}

// Words whose letters the font sets closer than their advances, in both languages, and a pair in
// both orders: the font sets "To" a tenth of an em closer and "oT" not at all.
const std::vector<std::string> Kerned = {"To To To", "STAY", "TẮT", "AVATAR", "HAND EDITOR",
                                         "Tới lượt", "VẬY",  "Yêu", "LƯỢT",   "ToTo"};

TEST_F(Labels, ACentredLabelHasItsInkCentred) {
  for (const std::string& text : Kerned) {
    show(text);
    // If the kerning were counted in the measured width but not in the drawing, or the reverse,
    // the ink would be off centre.
    EXPECT_NEAR(inked().center().x, 240, 1) << text;
  }
}

// Where ink begins and ends in a row of `coverage`, to a fraction of a pixel.
std::pair<float, float> inkAcross(const Coverage& coverage, int y) {
  // The row must hold some ink. A partly covered edge pixel counts by its share: with coverage 128
  // in column 3 and 51 in column 6, the ink runs from about 3.5 to 6.2.
  int first = 0;
  while (first < coverage.width && coverage.read(first, y) == 0) ++first;
  int last = coverage.width - 1;
  while (last > first && coverage.read(last, y) == 0) --last;
  const auto share = [&](int x) { return static_cast<float>(coverage.read(x, y)) / 255; };
  return {static_cast<float>(first + 1) - share(first), static_cast<float>(last) + share(last)};
}

// Each line set between two bars: its ink spans what the line takes and the bars' own ink, which
// a line of the bars alone shows, whatever their kerning with the line's ends.
TEST_F(Labels, EachLineIsDrawnAsWideAsItWasMeasured) {
  std::string text;
  for (const std::string& line : Kerned) text += "|" + line + "|\n";
  text += "||";
  for (const float pixelsPerPoint : {0.5f, 1.0f, 2.5f}) {
    const TextStyle style{.fontSize = 30};
    const TextLayout layout = TextLayout::of(text, style);
    // One line for each text and a last one for the bars alone, which the loop below subtracts.
    ASSERT_EQ(layout.lines.size(), Kerned.size() + 1);
    const float pixelsPerEm = style.fontSize * pixelsPerPoint;
    const auto drawnWidth = [&](const std::string& line) {
      // At half a pixel a point an em is 15 pixels, which makes the coverage 180 by 30 and the row
      // that is read 18.
      Coverage coverage(static_cast<int>(pixelsPerEm * 12), static_cast<int>(pixelsPerEm * 2));
      Font::named(style.fontName)
          .draw(coverage, line, pixelsPerEm, 0, 10, static_cast<int>(pixelsPerEm * 1.5f));
      // Halfway up a bar, which stands from below the baseline to above the capitals.
      const auto [left, right] = inkAcross(coverage, static_cast<int>(pixelsPerEm * 1.2f));
      return right - left;
    };
    const float bars = drawnWidth(layout.lines.back().text);
    const float barsMeasured = layout.lines.back().width * pixelsPerPoint;
    for (std::size_t i = 0; i < Kerned.size(); ++i) {
      const TextLayout::Line& line = layout.lines[i];
      // Ink is narrower than the measured width by the space at the sides of the outer bars.
      // Taking the bars' own line from both sides of the comparison cancels that.
      EXPECT_NEAR(drawnWidth(line.text) - bars, line.width * pixelsPerPoint - barsMeasured, 1)
          << line.text << " at " << pixelsPerPoint << " pixels a point";
    }
  }

  // A line that starts within a broken word, or after a break, leaves out the kerning before it.
  const TextStyle narrow{.fontSize = 30, .area = {100, 0}};
  const TextLayout broken = TextLayout::of("AVAVAVAVAVAVAVAVAVAV To To To", narrow);
  ASSERT_GT(broken.lines.size(), 3u);
  for (const TextLayout::Line& line : broken.lines) {
    // Measured afresh as a text of its own, a line must come to the width that the layout gave it.
    EXPECT_NEAR(line.width, Font::named(narrow.fontName).measure(line.text) * narrow.fontSize, 0.01)
        << line.text;
  }
}

TEST_F(Labels, LinesBreakAtFeedsThenSpacesThenBetweenCharacters) {
  const TextStyle narrow{.fontSize = 20, .area = {80, 0}};
  EXPECT_THAT(linesOf("Tiến lên một ván\n\nok", narrow),
              ElementsAre("Tiến lên", "một ván", "", "ok"));
  EXPECT_THAT(linesOf("ễễễễễễễễễễ", narrow), ElementsAre("ễễễễễễễễ", "ễễ"));
  // Even an area narrower than any letter gets one whole character a line, so the breaking comes
  // to an end and does not split the bytes of a character.
  EXPECT_THAT(linesOf("ễa", {.area = {1, 0}}), ElementsAre("ễ", "a"));
  // A word that its kerning brings within the line stays whole.
  EXPECT_THAT(linesOf("HAND EDITOR", {.fontSize = 20, .area = {60, 0}}),
              ElementsAre("HAND", "EDITOR"));
  // A paragraph's leading spaces stay if its first word fits after them, and else go.
  EXPECT_THAT(linesOf("  lên\n" + std::string(30, ' ') + "lên một", narrow),
              ElementsAre("  lên", "lên một"));
}

TEST_F(Labels, AlignmentPlacesTheTextInItsArea) {
  show("H", {.fontSize = 20, .area = {200, 100}});
  // The area spans 140 to 340 across and 110 to 210 up. By default the letter's centre is 6 points
  // from the left and 12 below the top; the squared distance allows an error of 3 points.
  EXPECT_THAT((inked().center() - Vec2{146, 198}).lengthSquared(), testing::Lt(9));
  show("H", {.fontSize = 20,
             .area = {200, 100},
             .horizontalAlignment = HorizontalAlignment::Right,
             .verticalAlignment = VerticalAlignment::Bottom});
  // The mirror of the first place: 6 points from the right edge and 12 above the bottom.
  EXPECT_THAT((inked().center() - Vec2{334, 122}).lengthSquared(), testing::Lt(9));
}

TEST_F(Labels, ShrinkingFitsTheTextWithoutBreakingAWord) {
  const TextStyle style{.fontSize = 30, .area = {70, 200}, .overflow = Overflow::Shrink};
  // A text that already fits keeps its size.
  EXPECT_EQ(TextLayout::of("OK", style).fontSize, 30);
  const TextLayout word = TextLayout::of("CONTINUE", style);
  EXPECT_EQ(word.lines.size(), 1u);
  // The lower bound keeps the shrinking from going further than the width asks.
  EXPECT_THAT(word.extent.size.width, testing::AllOf(testing::Gt(66), testing::Le(70)));

  const TextStyle flat{.fontSize = 30, .area = {70, 30}, .overflow = Overflow::Shrink};
  EXPECT_LE(TextLayout::of("a text of many short words", flat).extent.size.height, 30);
}

// A long path in a message is broken after its slashes: a player can still read it at 9 points.
TEST_F(Labels, AWordTooLongToReadShrunkIsBrokenAfterASlash) {
  const TextStyle box{.fontSize = 14, .area = {200, 120}, .overflow = Overflow::Shrink};
  std::string path;
  for (const std::string part : {"home", "a-player-with-a-long-name", "games", "card-games-2026",
                                 "thirteen", "resources", "help", "help.html"}) {
    path += "/" + part;
  }
  const TextLayout layout = TextLayout::of("In " + path, box);
  EXPECT_GE(layout.fontSize, 9);
  ASSERT_GE(layout.lines.size(), 3u);
  std::string joined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 200) << line.text;
    // The first line holds "In" and the last ends with the path, so neither has to end with a
    // slash.
    const bool withinThePath = &line != &layout.lines.front() && &line != &layout.lines.back();
    EXPECT_TRUE(!withinThePath || line.text.ends_with("/")) << line.text;
    joined += line.text;
  }
  // The space after "In" goes with the break; no character of the path may be lost or doubled.
  EXPECT_EQ(joined, "In" + path);
}

TEST_F(Labels, AWordLongerThanTheLineFillsLinesThatEachFit) {
  const std::string word(20'000, 'm');
  const TextStyle narrow{.fontSize = 20, .area = {300, 0}};
  const TextLayout layout = TextLayout::of(word + " ok", narrow);
  std::string joined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 300);
    joined += line.text;
  }
  // The space before "ok" is gone because the line breaks there.
  EXPECT_EQ(joined, word + "ok");
  EXPECT_GT(layout.lines.front().width, 280) << "a broken word's lines are full";

  // Shrinking lands within half a point of the largest size at which nothing breaks.
  const TextStyle box{.fontSize = 40, .area = {300, 60}, .overflow = Overflow::Shrink};
  const std::string text = "Tiến lên một ván nữa đi nào, bàn này còn rộng lắm";
  const float size = TextLayout::of(text, box).fontSize;
  EXPECT_LT(size, 40);
  // Laid out here without Overflow::Shrink, so that the size given is the size used: it must fit,
  // and half a point more must not.
  EXPECT_LE(TextLayout::of(text, {.fontSize = size, .area = box.area}).extent.size.height, 60);
  const TextLayout larger = TextLayout::of(text, {.fontSize = size + 0.5f, .area = box.area});
  EXPECT_GT(larger.extent.size.height, 60);
}

TEST_F(Labels, ACutTextIsWhatItsAreaShowsWithAnEllipsis) {
  const TextStyle notice{.fontSize = 14, .area = {232, 100}, .overflow = Overflow::Shrink};
  // The same area at exactly 9 points and without shrinking, to see what a cut text really fills.
  const TextStyle atNine{.fontSize = 9, .area = notice.area};
  const auto showsAtNine = [&](const std::string& text) {
    const TextLayout layout = TextLayout::of(text, atNine);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 232) << line.text;
    return layout.extent.size.height <= 100;
  };
  const std::string ellipsis = "…";
  // Far more text than the area can show, so cut() has to find its place in a long input.
  std::string words;
  while (words.size() < 600'000) words += "lá bài ";
  // Spaces where a line breaks take no room, however many of them.
  const std::string gap(40'000, ' ');
  for (const std::string& text :
       {words, std::string(20'000, 'W'), words + "\n\n\n", "first" + gap + words}) {
    SCOPED_TRACE(text.substr(0, 10));
    const std::string cut = TextLayout::cut(text, notice, 9);
    const std::vector<std::string> shown = linesOf(cut, atNine);
    const std::vector<std::string> whole = linesOf(text, atNine);
    ASSERT_FALSE(shown.empty());
    ASSERT_LE(shown.size(), whole.size());
    // The lines before the last must be those of the uncut text. The last, without its ellipsis,
    // must be the beginning of the line at the same place. The ellipsis is several bytes long, so
    // its size() is taken off and not 1.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], whole[i]);
    ASSERT_TRUE(shown.back().ends_with(ellipsis));
    EXPECT_TRUE(whole[shown.size() - 1].starts_with(
        shown.back().substr(0, shown.back().size() - ellipsis.size())));
    EXPECT_TRUE(showsAtNine(cut));
    // A few more characters must overflow the area, or the text was cut too early.
    EXPECT_FALSE(showsAtNine(cut + " more")) << "the cut leaves room unused";
  }
  // A text that fits comes back as it was, without an ellipsis. So does the next one, whose 40,000
  // spaces vanish at the line break.
  EXPECT_EQ(TextLayout::cut("Giải đấu tối nay", notice, 9), "Giải đấu tối nay");
  EXPECT_THAT(linesOf(TextLayout::cut("first" + gap + "second", notice, 9), atNine),
              ElementsAre("first", "second"));
}

TEST_F(Labels, ALabelIsRasterisedAgainOnlyWhenItChangesOrRestsAtANewScale) {
  Label* label = show("150K");
  const auto rasterisations = [&](int frames) {
    // The count covers all textures, so the label must be the only thing on show that could upload
    // one.
    const std::size_t before = Texture::uploadCount();
    for (int i = 0; i < frames; ++i) {
      step();
      director().render();
    }
    return Texture::uploadCount() - before;
  };
  EXPECT_EQ(rasterisations(3), 1u);
  // Setting the same text again counts as no change, and moving or fading can use the picture that
  // is already there.
  label->setString("150K");
  label->runAction(actions::spawn({actions::moveBy(0.1f, {9, 3}), actions::fadeTo(0.1f, 9)}));
  EXPECT_EQ(rasterisations(10), 0u);
  label->runAction(actions::scaleTo(0.2f, 2));
  // The scale differs from frame to frame while the action runs, but the text is rasterised once,
  // when it comes to rest.
  EXPECT_EQ(rasterisations(20), 1u);
  label->setString("151K");
  EXPECT_EQ(rasterisations(3), 1u);
}

TEST_F(Labels, ARunOfSpacesWidensItsLineAndGoesWhereTheLineBreaks) {
  const TextStyle narrow{.fontSize = 20, .area = {80, 0}};
  EXPECT_THAT(linesOf("Tiến lên     một ván", narrow), ElementsAre("Tiến lên", "một ván"));
  // Spaces at the end of a line go, and a line of nothing but spaces becomes an empty one; those
  // at the start or between words stay.
  EXPECT_THAT(linesOf("  ok   \n   \nTiến  lên", {.fontSize = 20}),
              ElementsAre("  ok", "", "Tiến  lên"));
  const auto widthOf = [](const char* text) {
    return TextLayout::of(text, {.fontSize = 20}).lines.front().width;
  };
  const float space = widthOf("a b") - widthOf("ab");
  EXPECT_GT(space, 2);
  // Four spaces are three more than the one in "a b", and each must add the same width.
  EXPECT_NEAR(widthOf("a    b"), widthOf("a b") + 3 * space, 0.01);
}

// As a text typed on some keyboards comes: each accent a character of its own after the letter.
TEST_F(Labels, ALetterWithDecomposedAccentsLooksAndBreaksAsTheComposedOne) {
  show("E");
  const Rect plain = inked();
  show("Ể");
  const Image composed = screenshot();
  const Rect accented = inked();
  show("E\u0302\u0309");
  // Makes sure that the composed letter does show its accents; without them the two pictures could
  // match and prove nothing.
  EXPECT_GT(accented.top(), plain.top() + 4);
  EXPECT_EQ(inked(), accented);
  EXPECT_TRUE(screenshot() == composed);

  const TextStyle narrow{.fontSize = 20, .area = {80, 0}};
  // The lines break as the composed text does but keep the characters as they were given, accents
  // apart.
  EXPECT_THAT(linesOf("Tie\u0302\u0301n le\u0302n mo\u0323\u0302t", narrow),
              ElementsAre("Tie\u0302\u0301n le\u0302n", "mo\u0323\u0302t"));
  EXPECT_EQ(TextLayout::of("mo\u0323\u0302t", narrow).lines.front().width,
            TextLayout::of("một", narrow).lines.front().width);
}

}  // namespace
