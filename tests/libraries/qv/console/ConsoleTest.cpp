/*
 * Types lines into a console and checks which command runs, then drags it about. The commands add
 * to `story`, so the text shows which of them ran and with what value.
 */
#include "libraries/qv-library/src/Classes/console/Console.hpp"

#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;

// The pools are asked in the order in which they were added, and so are the commands within one.
// "SAY %" therefore hides "SAY 7" after it and the "SAY %" of the second pool.
class Consoles : public support::StageTest {
protected:
  Consoles() {
    auto plain = std::make_unique<qv::CommandPool<>>();
    plain->addCommand({"SAY", "%"}, [this] { story += "said"; });
    plain->addCommand({"SAY", "7"}, [this] { story += "never"; });
    auto numbered = std::make_unique<qv::CommandPool<int>>();
    // "BARE" has no "%" to take the number from, so the line "bare" runs nothing.
    for (const qv::Words& pattern : {qv::Words{"ADD", "%"}, {"SAY", "%"}, {"BARE"}}) {
      numbered->addCommand(pattern, [this](int value) { story += std::to_string(value); });
    }
    console->addCommandPool(std::move(plain))->addCommandPool(std::move(numbered));
    console->setPosition({240, 200});
    console->setLocalZOrder(std::numeric_limits<int>::max());
  }

  std::string story;
  qv::Console* console = add<qv::Console>();
};

TEST_F(Consoles, ALineRunsTheFirstCommandThatItMatchesEvenUnderADialog) {
  make<qv::dialog::Dialog>()->show();
  // Case and spare blanks do not matter, and a number may have letters after it. A word without a
  // number, a value beyond `int` or a word too many matches nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"  add\t-500 ", "-500"}, {"Add 12ab", "12"}, {"add abc", ""}, {"add 99999999999", ""},
      {"add 1 2", ""},          {"say 7", "said"},  {"bare", ""},    {"   ", ""}};
  for (const auto& [line, expected] : cases) {
    story.clear();
    tap(console);
    type(line);
    pressKey(Key::Enter);
    EXPECT_EQ(story, expected) << line;
    EXPECT_EQ(find<EditBox>()->getText(), "");
  }
}

TEST_F(Consoles, DraggingMovesItWithoutStartingToEdit) {
  drag({240, 200}, {240, 100});
  EXPECT_THAT(console->getPosition(), support::IsNear(240, 100));
  EXPECT_FALSE(find<EditBox>()->isEditing());
  // Two points are still a tap, which starts editing.
  drag({240, 100}, {242, 100});
  EXPECT_TRUE(find<EditBox>()->isEditing());
}

}  // namespace
