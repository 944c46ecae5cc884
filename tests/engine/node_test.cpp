#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/layer.h"
#include "engine/testing/test_host.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Node, TransformsPlaceChildrenFromTheParentsLowerLeftCorner) {
  testing::TestHost host;
  auto parent = Sprite::Create();
  parent->SetContentSize({100, 50});
  parent->SetPosition(200, 300);  // centre anchor: lower-left corner at (150, 275)
  auto child = Node::Create();
  parent->AddChild(child);
  child->SetPosition(10, 20);
  ExpectNear(child->ConvertToWorldSpace({0, 0}), {160, 295});

  // Rotation is clockwise: a point to the right of the centre moves down.
  parent->SetRotation(90);
  ExpectNear(parent->ConvertToWorldSpace({100, 25}), {200, 250});
  ExpectNear(parent->ConvertToNodeSpace({200, 250}), {100, 25});

  parent->SetRotation(0);
  parent->SetScale(2, 3);
  ExpectNear(parent->ConvertToWorldSpace({0, 0}), {100, 225});
  const Rect box = parent->BoundingBox();
  EXPECT_FLOAT_EQ(box.size.width, 200);
  EXPECT_FLOAT_EQ(box.size.height, 150);
}

TEST(Node, LayersArePlacedByTheirCornerAndScaledAboutTheirCentre) {
  testing::TestHost host({1000, 600});
  auto layer = Layer::Create();
  EXPECT_EQ(layer->ContentSize(), Size(1000, 600));
  layer->SetPosition(10, 20);
  ExpectNear(layer->ConvertToWorldSpace({0, 0}), {10, 20});
  layer->SetScale(0.5f);
  ExpectNear(layer->ConvertToWorldSpace({500, 300}), {510, 320});
  layer->SetIgnoreAnchorPointForPosition(false);
  ExpectNear(layer->ConvertToWorldSpace({500, 300}), {10, 20});

  EXPECT_EQ(Node::Create()->AnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(Sprite::Create()->AnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST(Node, DrawOrderIsZThenArrivalAndReaddingRaises) {
  testing::TestHost host;
  auto parent = Node::Create();
  auto a = Node::Create();
  auto b = Node::Create();
  auto c = Node::Create();
  auto behind = Node::Create();
  parent->AddChild(a);
  parent->AddChild(b);
  parent->AddChild(c, 5);
  parent->AddChild(behind, -1);
  auto order = [&] {
    std::vector<Node*> nodes;
    for (const auto& child : parent->Children()) {
      nodes.push_back(child.get());
    }
    return nodes;
  };
  EXPECT_EQ(order(), (std::vector<Node*>{behind, a, b, c}));
  EXPECT_EQ(b->IndexInParent(), 2);

  // Removing and re-adding a card raises it among equals and does not free it.
  Node* raw = a.get();
  a.reset();
  host.Step();
  parent->RemoveChild(raw, false);
  parent->AddChild(raw);
  EXPECT_EQ(order(), (std::vector<Node*>{behind, b, raw, c}));
  parent->ReorderChild(c, 0);
  EXPECT_EQ(order(), (std::vector<Node*>{behind, b, raw, c}));
  EXPECT_GT(c->OrderOfArrival(), raw->OrderOfArrival());
  parent->ReorderChild(c, -2);
  EXPECT_EQ(order().front(), c.get());

  // Null children are harmless.
  parent->AddChild(nullptr);
  parent->RemoveChild(nullptr);
  EXPECT_EQ(parent->ChildCount(), 4u);
}

TEST(Node, OpacityCascadesOnlyWhenAskedAndColourMultiplies) {
  testing::TestHost host;
  auto parent = Node::Create();
  auto child = Node::Create();
  parent->AddChild(child);
  parent->SetOpacity(128);
  child->SetOpacity(255);
  EXPECT_EQ(child->DisplayedOpacity(), 255);
  parent->SetCascadeOpacityEnabled(true);
  EXPECT_EQ(child->DisplayedOpacity(), 128);
  parent->SetColor({255, 0, 0});
  parent->SetCascadeColorEnabled(true);
  child->SetColor({128, 255, 255});
  EXPECT_EQ(child->DisplayedColor(), (Color3B{128, 0, 0}));
}

TEST(Node, EnterAndExitReachTheWholeSubtreeAndRefsFollowLifetime) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  auto parent = Node::Create();
  auto child = Node::Create();
  parent->AddChild(child);
  WeakRef<Node> weak(child.get());
  EXPECT_FALSE(child->IsRunning());
  scene->AddChild(parent);
  EXPECT_TRUE(child->IsRunning());
  parent->RemoveFromParent();
  EXPECT_FALSE(child->IsRunning());
  parent.reset();
  child.reset();
  // Still alive in this frame: whatever removed it may still be using it.
  EXPECT_TRUE(weak);
  host.Step();
  EXPECT_FALSE(weak);
}

// A board that empties a layer of many thousands of chips must not search the layer for each chip: emptying takes
// about as long as filling, not a hundred times as long.
TEST(Node, EmptyingANodeOfManyChildrenTakesLinearTime) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  auto parent = Node::Create();
  scene->AddChild(parent);
  constexpr int kChildren = 300000;
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  for (int i = 0; i < kChildren; ++i) {
    parent->AddChild(Node::Create());
  }
  const auto filled = Clock::now();
  parent->RemoveAllChildren();
  const std::chrono::duration<double> filling = filled - started;
  const std::chrono::duration<double> emptying = Clock::now() - filled;
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_LT(emptying.count(), 10 * filling.count() + 0.1) << "filled in " << filling.count() << " s";
  host.Step();
}

TEST(Sprite, AMissingPictureOrFrameGivesNull) {
  testing::TestHost host;
  EXPECT_FALSE(Sprite::Create("no/such/picture.png"));
  EXPECT_FALSE(Sprite::CreateWithFrameName("no_such_frame.png"));
  const auto missing = host.MissingResources();
  EXPECT_NE(std::find(missing.begin(), missing.end(), "no/such/picture.png"), missing.end());
}

TEST(Label, SizeIsKnownAtOnceAndLinesStack) {
  testing::TestHost host;
  auto one = Label::Create("中文 abc", "arial", 24);
  ASSERT_TRUE(one);
  const Size single = one->ContentSize();
  EXPECT_GT(single.width, 40);
  EXPECT_GT(single.height, 20);
  for (const char* font : {"", " ", "arial"}) {
    EXPECT_EQ(Label::Create("中文 abc", font, 24)->ContentSize(), single) << '"' << font << '"';
  }
  auto two = Label::Create("中文\r\nabc", "arial", 24);
  EXPECT_NEAR(two->ContentSize().height, 2 * single.height, 2);
  auto wrapped = Label::Create("一二三四五六七八九十", "arial", 24, {60, 0});
  EXPECT_EQ(wrapped->ContentSize().width, 60);
  EXPECT_GT(wrapped->ContentSize().height, 3 * single.height - 3);
  one->SetFontSize(48.5f);
  EXPECT_GT(one->ContentSize().width, 1.8f * single.width);
  EXPECT_EQ(one->Text(), "中文 abc");
  // Many sizes and outlines of one font keep one font open, and a size asked again draws as it did the first time.
  const std::size_t fonts = TextRenderer::instance().OpenFonts();
  TextStyle style;
  style.size = 20;
  const Image first = TextRenderer::instance().Render("字A", style);
  for (int size = 10; size < 40; ++size) {
    style.size = static_cast<float>(size);
    style.outline = size % 3;
    Label::Create("字", "arial", static_cast<float>(size));
    TextRenderer::instance().Render("字A", style);
  }
  EXPECT_EQ(TextRenderer::instance().OpenFonts(), fonts);
  style.size = 20;
  style.outline = 0;
  const Image again = TextRenderer::instance().Render("字A", style);
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(again.height, first.height);
  EXPECT_EQ(again.rgba, first.rgba);
}

// A text of any length (a server's, say) makes a picture no larger than a side of 4096 pixels: what lies beyond is
// cut, and the lines that fit are drawn as usual.
TEST(Label, AnyTextMakesAPictureOfBoundedSize) {
  testing::TestHost host;
  const std::string line(100000, 'W');
  auto wide = Label::Create(line, "arial", 24);
  EXPECT_LE(wide->ContentSize().width, 4096);
  EXPECT_GT(wide->ContentSize().width, 4000) << "cut where the picture ends, not before";
  auto wrapped = Label::Create(line, "arial", 24, {200, 0});
  EXPECT_EQ(wrapped->ContentSize().width, 200);
  EXPECT_LE(wrapped->ContentSize().height, 4096);
  EXPECT_GT(wrapped->ContentSize().height, 4000);
  auto tall = Label::Create(std::string(50000, '\n') + "end", "arial", 24);
  EXPECT_LE(tall->ContentSize().height, 4096);
  // Cut in the middle of a character, the text keeps only whole ones.
  std::string chinese;
  for (int i = 0; i < 20000; ++i) {
    chinese += "中";
  }
  EXPECT_LE(Label::Create(chinese, "arial", 24)->ContentSize().width, 4096);
}

}  // namespace
}  // namespace engine
