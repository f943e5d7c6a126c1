/*
 * Writes XML layouts to the test's resources, reads them into node trees, and checks both the
 * nodes and the calls made on the way. Each Client made by ClientLoader adds what it is asked to
 * one story shared by the whole test, so the order of calls across nodes and files can be compared
 * as a list. A layout that cannot be read gives null and one logged complaint.
 */
#include "platform/stage/layout/LayoutReader.hpp"

#include "platform/stage/io/Value.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using testing::ElementsAre;
using testing::HasSubstr;
using Story = std::vector<std::string>;

// Tells what the reader asks of it.
class Client : public Node, public LayoutClient {
public:
  explicit Client(Story& story) : story_(story) {}

  bool assignMember(std::string_view name, Node*) override { return tell("gets", name); }
  bool assignCustomProperty(std::string_view name, const Value& value) override {
    return tell(value.isString() ? "text" : "value", std::string(name) + "=" + value.asString());
  }
  // An empty selector is how a client says that it does not know the name.
  Selector resolveSelector(std::string_view name) override {
    return tell("resolves", name) ? Selector([](Node*) {}) : Selector();
  }
  // Records when the selector runs, not when it is resolved. The name is copied because the view
  // may not outlast this call.
  Selector resolveControlSelector(std::string_view name) override {
    return [this, name = std::string(name)](Node*) { tell("hears", name); };
  }
  void onNodeLoaded() override { tell("is", "loaded"); }

  // Uses the node's name as it is at the time of the call. The name "stranger" stands for anything
  // unknown: it is recorded like the others but answered with false.
  bool tell(std::string_view verb, std::string_view what) {
    story_.push_back(getName() + " " + std::string(verb) + " " + std::string(what));
    return what != "stranger";
  }

private:
  Story& story_;
};

class ClientLoader : public NodeLoader {
public:
  explicit ClientLoader(Story& story) : story_(story) {}

  Node* createNode(Node*, LayoutReader&) override { return make<Client>(story_); }
  bool applyProperty(Node& node, const Property& property, LayoutReader& reader) override {
    // Only "block" is handled here; names, sizes and the rest must still reach the base loader, or
    // they would be refused as unknown.
    if (property.name != "block") return NodeLoader::applyProperty(node, property, reader);
    static_cast<Client&>(node).tell("takes", property.text);
    return true;
  }

private:
  Story& story_;
};

class Layouts : public support::StageTest {
protected:
  Node* read(const std::string& xml) {
    resources.write("screens/Main.xml", xml);
    // The reader is given the path without ".xml", which is how includes name their layouts too.
    return LayoutReader(LoaderLibrary().add("Client", make<ClientLoader>(story)))
        .read("screens/Main");
  }

  Story story;
};

TEST_F(Layouts, PropertiesAndStylesApplyInTheOrderWritten) {
  addFrame("panel.png", colors::Red);
  resources.write("photo.png", support::plainImage(8, 6, colors::Blue).encodePng());
  resources.write("Styles.xml", R"(<Styles>
      <faint opacity="40" color="#102030"/>
      <wide style="faint" size="100% - 20, 50%"/>
    </Styles>)");
  const Node* root = read(R"(<Node size="50%, 100">
      <Scale9Sprite frame="panel.png" style="wide" opacity="90" position="25% + 1, -3" z="2"/>
      <Sprite size="1, 1" frame="file:photo.png" anchor="0, 1" blend="additive" visible="false"/>
    </Node>)");
  ASSERT_NE(root, nullptr);
  // Children are sorted by z, so the photo comes first although the panel, with z 2, is written
  // before it.
  const auto& photo = dynamic_cast<Sprite&>(*root->getChildren()[0]);
  const auto& panel = dynamic_cast<Scale9Sprite&>(*root->getChildren()[1]);
  // The root is half of 480 wide, 240, and 100 high. The panel is therefore 240 - 20 = 220 by 50,
  // and stands at 60 + 1 = 61.
  EXPECT_EQ(panel.getContentSize(), (Size{220, 50}));
  EXPECT_EQ(panel.getPosition(), (Vec2{61, -3}));
  EXPECT_EQ(panel.getColor(), (Color{0x10, 0x20, 0x30}));
  // The style sets 40 first, through the style it includes, and the attribute written after it
  // wins.
  EXPECT_EQ(panel.getOpacity(), 90);
  // The frame comes after the size "1, 1" and replaces it with the picture's 8 by 6. Anchored at
  // its top, the box starts at -6.
  EXPECT_EQ(photo.getBoundingBox(), (Rect{{0, -6}, {8, 6}}));
  EXPECT_EQ(photo.getBlend(), Blend::Additive);
  EXPECT_FALSE(photo.isVisible());
}

TEST_F(Layouts, EachFilesRootGetsItsOwnMembersAndSelectorsAndChildrenAreLoadedFirst) {
  resources.write("Seat.xml", R"(<Node size="10, 10" name="seat">
      <Client name="card" member="card" block="onCard" size="100%, 100%"/>
    </Node>)");
  const Node* root = read(R"(<Client name="table">
      <Include layout="Seat" class="Client" member="seat" size="60, 80" custom.seat="2" custom.key="a">
        <Client name="pass" block="onPass"/>
      </Include>
    </Client>)");
  // The card belongs to the root of its own file, the seat. The pass hangs below the seat but is
  // written in the main file, so the table is asked for its handler.
  EXPECT_THAT(story, ElementsAre("table gets seat", "seat value seat=2", "seat text key=a",
                                 "seat gets card", "seat resolves onCard", "card takes onCard",
                                 "table resolves onPass", "pass takes onPass", "card is loaded",
                                 "pass is loaded", "seat is loaded", "table is loaded"));
  // The size on the include replaces the 10 by 10 of the included root before the card takes 100%
  // of it.
  EXPECT_EQ(root->getChildByName("seat")->getChildByName("card")->getContentSize(), (Size{60, 80}));
}

TEST_F(Layouts, AControlButtonRunsTheHandlerThatItNames) {
  scene().addChild(read(R"(<Client name="home">
      <ControlButton member="promotion" size="30, 30" position="50, 50" controlBlock="onPromotion"/>
    </Client>)"));
  tap("promotion");
  EXPECT_EQ(story.back(), "home hears onPromotion");
}

TEST_F(Layouts, ABrokenLayoutGivesNullAndSaysWhere) {
  // The style names itself, on the second line of its file, which one of the cases expects to see
  // reported.
  resources.write("Styles.xml", "<Styles>\n<loop style='loop'/></Styles>");
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Node>\n</Nod>", "screens/Main.xml:3: Start-end tags mismatch"},
      {"<Node>\n<Gizmo/></Node>", "screens/Main.xml:2: cannot make Gizmo"},
      {"<Node>\n\n<Node width='3'/></Node>", "Main.xml:3: width=\"3\" is no property"},
      {"<Node size='3'/>", "Main.xml:1: size=\"3\" is not two lengths"},
      {"<Node opacity='256'/>", "from 0 to 255"},
      {"<Node scale='2x'/>", "is not a number"},
      {"<Node color='#fff'/>", "is not a colour"},
      {"<Node visible='yes'/>", "is none of: false true"},
      {"<Node style='absent'/>", "unknown style absent"},
      {"<Node style='loop'/>", "Styles.xml:2: style=\"loop\" includes itself"},
      {"<Node><Include layout='screens/Main'/></Node>", "includes itself"},
      {"<Include layout='Absent'/>", "Absent.xml: cannot be read"},
  };
  for (const auto& [xml, complaint] : cases) {
    EXPECT_EQ(read(xml), nullptr) << xml;
    // Taking the complaints also clears them, so each case sees just its own.
    EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr(complaint)));
  }
}

TEST_F(Layouts, AnUnknownMemberOrHandlerIsReportedAndTheReadingGoesOn) {
  // The root refuses both names, yet the tree is returned: these two are reported without giving
  // up the layout.
  EXPECT_NE(read("<Client>\n<Client member='stranger' block='stranger'/></Client>"), nullptr);
  EXPECT_THAT(log.takeAssertions(),
              ElementsAre(HasSubstr("Main.xml:2: nobody knows the member stranger"),
                          HasSubstr("Main.xml:2: nobody knows the block stranger")));
}

}  // namespace
