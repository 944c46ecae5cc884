/*
 * Builds small scenes on a 400 x 300 host that can draw, then checks the engine by reading colours
 * back from the finished frame, from saved pictures or from render targets. The tests share the
 * Drawing fixture, which owns the host and the running scene, and they make their textures in
 * memory with Solid, so a wrong pixel points at drawing rather than at a picture file. Expected
 * colours come from plain geometry: a sprite's centre and size tell which pixels it covers.
 * Director, the caches, FileUtils, Ime and EventPump are shared by the whole process, so tests
 * that change their settings or register something there mostly put it back before they end.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/event_pump.h"
#include "engine/input/ime.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "engine/widget/clipping_node.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/nine_slice.h"
#include "engine/widget/progress_timer.h"
#include "engine/widget/shape_node.h"
#include "engine/widget/sprite.h"
#include "scratch_folder.h"

namespace engine {
namespace {

// A texture of one colour, or of two halves (left, right).
Ref<Texture> Solid(int w, int h, Color4B left, Color4B right) {
  // Four bytes a pixel in the order r, g, b, a, row after row. The cast to size_t comes first so
  // that the product is not worked out in int.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The halves split at w / 2 in whole numbers: a width of 2 gives one left and one right
      // pixel, a width of 20 gives ten of each. A width of 1 would give only the right colour.
      const Color4B c = x < w / 2 ? left : right;
      std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return Texture::FromPixels(w, h, std::move(pixels));
}

// Both halves get the same colour, so the split does not show.
Ref<Texture> Solid(int w, int h, Color4B c) {
  return Solid(w, h, c, c);
}

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
// Differs from opaque black only in alpha, which is what the stencil test needs.
constexpr Color4B kClear{0, 0, 0, 0};

// Compares red, green and blue only; alpha is ignored, so a wrong alpha shows just through its
// effect on blending. The tolerance leaves room for rounding when translucent colours are mixed.
void ExpectColour(Color4B actual, Color4B expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// The members are built before SetUp runs and in the order they are declared: scene is taken from
// host, so host must stay above it.
class Drawing : public ::testing::Test {
 protected:
  // Skipping here keeps the test body from running at all, so the tests need no check of their own
  // for a context.
  void SetUp() override {
    if (!host.CanDraw()) {
      GTEST_SKIP() << "no GL ES 2 context";
    }
  }
  // `at` is where the sprite's centre goes, in the parent's space, whose origin is the parent's
  // lower-left corner. The parent must not be null. The returned Ref lets a test change the sprite
  // after it was added.
  Ref<Sprite> Add(Node* parent, Ref<Texture> texture, Vec2 at, int z = 0) {
    auto sprite = Sprite::CreateWithTexture(texture.get());
    sprite->SetPosition(at);
    parent->AddChild(sprite, z);
    return sprite;
  }
  testing::TestHost host{{400, 300}, true};
  Scene* scene = host.RunScene();
};

TEST_F(Drawing, DrawOrderTranslucencyAndTransforms) {
  // Covers (0, 0) to (100, 100) from the lower-left corner, behind both squares.
  scene->AddChild(ColorLayer::Create(kRed, 100, 100));
  // Green is added before blue but has the higher z, so seeing green at (50, 50) proves that z
  // beats order of arrival.
  auto green = Add(scene, Solid(40, 40, kGreen), {50, 50}, 2);
  auto blue = Add(scene, Solid(40, 40, kBlue), {50, 50}, 1);
  auto half = Add(scene, Solid(40, 40, {255, 255, 255, 255}), {300, 200});
  // White at opacity 128 over the black background gives 128 in each channel.
  half->SetOpacity(128);
  auto turned = Add(scene, Solid(100, 10, kBlue), {300, 80});
  // Before the turn the strip covers x 250 to 350 and y 75 to 85; after it, x 295 to 305 and y 30
  // to 130. So (300, 120) becomes blue and (330, 80) is left black.
  turned->SetRotation(90);
  ExpectColour(host.PixelAt({50, 50}), kGreen);
  ExpectColour(host.PixelAt({90, 90}), kRed);
  ExpectColour(host.PixelAt({200, 150}), {0, 0, 0, 255});
  ExpectColour(host.PixelAt({300, 200}), {128, 128, 128, 255});
  // Turned a quarter: tall now.
  ExpectColour(host.PixelAt({300, 120}), kBlue);
  ExpectColour(host.PixelAt({330, 80}), {0, 0, 0, 255});
  // Green drops from z 2 to 0, below blue's 1. The next pixel read must see the new order although
  // a frame was already drawn with the old one.
  green->SetLocalZOrder(0);
  ExpectColour(host.PixelAt({50, 50}), kBlue);
}

TEST_F(Drawing, SpritesOfOneTextureDrawInOneCall) {
  auto texture = Solid(8, 8, kGreen);
  for (int i = 0; i < 200; ++i) {
    // Twenty to a row, 20 apart, rows 30 apart; i / 20 is a whole-number division, so sprite 45 is
    // at (100, 60). Each sprite gets its own rotation, which must not split the batch.
    auto sprite = Add(scene, texture, {static_cast<float>(i % 20) * 20, static_cast<float>(i / 20) * 30});
    sprite->SetRotation(static_cast<float>(i));
    sprite->SetOpacity(200);
  }
  // The count of draw calls belongs to a drawn frame, so one has to be drawn before it is read.
  host.Capture();
  EXPECT_EQ(Director::instance().GetRenderer()->DrawCalls(), 1);
}

TEST_F(Drawing, DrawsTakingTurnsBetweenTexturesShareCallsUnlessTheyOverlap) {
  auto plates = Solid(40, 40, kRed);
  auto labels = Solid(10, 10, kGreen);
  // Four plates, each with its label: plate, label, plate, label... in two calls.
  for (int i = 0; i < 4; ++i) {
    // Plates cover 40 pixels around x 50, 150, 250 and 350, so none touches another plate's label.
    // That is what allows the later plates to be drawn ahead of the earlier labels.
    auto plate = Add(scene, plates, {50 + 100.0f * static_cast<float>(i), 50});
    // (20, 20) in the plate's space is its centre, so the label covers the middle 10 x 10 and (40,
    // 40) in the world still shows the first plate.
    Add(plate.get(), labels, {20, 20});
  }
  // Below them: a plate, a picture of a third texture over it and a plate over that, which must stay on top: the
  // first plate joins the plates' call, the picture and the last plate take one each.
  Ref<Texture> big = Solid(60, 60, kGreen);
  // The three cover x 80 to 120, 100 to 160 and 140 to 180. At 112 the picture lies over the first
  // plate, at 148 the last plate lies over the picture. Merging the last plate into the plates'
  // call would turn 148 green.
  Add(scene, plates, {100, 200}, 1);
  Add(scene, big, {130, 200}, 2);
  Add(scene, plates, {160, 200}, 3);
  // Wholly off the screen: no call at all.
  Add(scene, Solid(20, 20, kBlue), {-50, 100}, 4);
  // Covers y 320 to 340, above the 300-high frame, as the one before it lies left of x 0.
  Add(scene, Solid(20, 20, kBlue), {200, 330}, 5);
  ExpectColour(host.PixelAt({50, 50}), kGreen);
  ExpectColour(host.PixelAt({40, 40}), kRed);
  ExpectColour(host.PixelAt({350, 50}), kGreen);
  ExpectColour(host.PixelAt({112, 200}), kGreen);
  ExpectColour(host.PixelAt({148, 200}), kRed);
  ExpectColour(host.PixelAt({175, 200}), kRed);
  // One call for the five plates that can share, one for the four labels, one for the big picture
  // and one for the last plate.
  EXPECT_EQ(Director::instance().GetRenderer()->DrawCalls(), 4);
}

TEST_F(Drawing, NestedStencilClippingAndAlphaThreshold) {
  auto outer = ClippingNode::Create(Sprite::CreateWithTexture(Solid(100, 100, kRed)));
  // The clipping nodes stay at the origin, so stencil positions read as world positions: this one
  // covers x 50 to 150, the inner one x 100 to 200.
  outer->Stencil()->SetPosition(100, 150);
  scene->AddChild(outer);
  auto inner = ClippingNode::Create(Sprite::CreateWithTexture(Solid(100, 100, kRed)));
  inner->Stencil()->SetPosition(150, 150);
  outer->AddChild(inner);
  // The layer is larger than both stencils and covers each point checked below, so only the
  // clipping can leave a point black.
  inner->AddChild(ColorLayer::Create(kBlue));
  // The intersection (100..150) shows; each stencil alone does not.
  ExpectColour(host.PixelAt({125, 150}), kBlue);
  ExpectColour(host.PixelAt({75, 150}), {0, 0, 0, 255});
  ExpectColour(host.PixelAt({175, 150}), {0, 0, 0, 255});

  // At threshold 0, the stencil's transparent half clips too.
  auto cut = ClippingNode::Create(Sprite::CreateWithTexture(Solid(100, 100, kClear, kRed)));
  // The stencil covers x 250 to 350 and its left half, up to 300, has alpha 0. Hence green at 325
  // and black at 275.
  cut->Stencil()->SetPosition(300, 150);
  cut->SetAlphaThreshold(0);
  cut->AddChild(ColorLayer::Create(kGreen));
  scene->AddChild(cut);
  ExpectColour(host.PixelAt({325, 150}), kGreen);
  ExpectColour(host.PixelAt({275, 150}), {0, 0, 0, 255});
}

TEST_F(Drawing, GreyRepeatedTextureRectAndRadialProgress) {
  auto grey = Add(scene, Solid(40, 40, kRed), {50, 250});
  grey->SetGrey(true);
  // The grey is weighted by channel: pure red comes out at about 0.3 of 255. A plain average would
  // give 85, outside the tolerance.
  ExpectColour(host.PixelAt({50, 250}), {76, 76, 76, 255});

  // A rectangle four times the texture: red, green, red, green across.
  auto texture = Solid(2, 1, kRed, kGreen);
  // The rectangle below runs past the texture's edge, so the texture has to repeat. OpenGL ES 2
  // guarantees repeating only for sides that are powers of two, which 2 x 1 keeps to.
  texture->SetWrap(Texture::Wrap::kRepeat, Texture::Wrap::kRepeat);
  // With linear filtering, texels stretched to 20 pixels would blend into each other and the
  // colours would not be pure.
  texture->SetLinearFilter(false);
  auto tiles = Sprite::CreateWithTexture(texture.get(), {0, 0, 8, 1});
  tiles->SetAnchorPoint({0, 0});
  // Eight texels at 20 pixels each cover x 100 to 260. A point at x shows texel (x - 100) / 20:
  // 110 is texel 0, red; 130 is 1, green; 190 is 4, red; 250 is 7, green.
  tiles->SetScale(20, 40);
  tiles->SetPosition(100, 100);
  scene->AddChild(tiles);
  ExpectColour(host.PixelAt({110, 120}), kRed);
  ExpectColour(host.PixelAt({130, 120}), kGreen);
  ExpectColour(host.PixelAt({190, 120}), kRed);
  ExpectColour(host.PixelAt({250, 120}), kGreen);

  // A quarter, clockwise from the top: the upper-right quadrant only.
  auto timer = ProgressTimer::Create(Sprite::CreateWithTexture(Solid(60, 60, kBlue)).get());
  timer->SetPercentage(25);
  timer->SetPosition(330, 230);
  scene->AddChild(timer);
  ExpectColour(host.PixelAt({345, 245}), kBlue);
  ExpectColour(host.PixelAt({315, 245}), {0, 0, 0, 255});
  // Running the other way, the same quarter from the top is the upper-left quadrant, so the two
  // checked points swap colours.
  timer->SetReverseDirection(true);
  ExpectColour(host.PixelAt({315, 245}), kBlue);
  ExpectColour(host.PixelAt({345, 245}), {0, 0, 0, 255});
}

TEST_F(Drawing, RenderTextureAndScreenshotsSaveWhatWasDrawn) {
  const engine_test::ScratchFolder scratch("engine_render_test");
  const auto& folder = scratch.path();
  auto target = RenderTarget::Create(64, 32);
  ASSERT_TRUE(target);
  auto red = Sprite::CreateWithTexture(Solid(32, 32, kRed).get());
  red->SetPosition(16, 16);
  // The colour given to Begin fills the target, so the right half, which the red sprite does not
  // cover, stays blue.
  target->Begin({0, 0, 255, 255});
  target->Render(red);
  target->End();
  const std::string jpeg = (folder / "target.jpg").string();
  ASSERT_TRUE(target->SaveToFile(jpeg));
  const Image saved = Image::Load(jpeg);
  // Must hold before the pixels are indexed below: a picture that failed to load or has another
  // size could be too small for them.
  ASSERT_EQ(saved.width, 64);
  EXPECT_GT(saved.rgba[0], 200);             // top-left: red
  // Pixel 63 ends the first row, and + 2 picks its blue byte. JPEG is lossy, so the checks ask for
  // a strong channel instead of an exact colour.
  EXPECT_GT(saved.rgba[(63) * 4 + 2], 200);  // top-right: blue
  // Clipping works inside a target too: only the left half of a green square shows.
  auto clip = ClippingNode::Create(Sprite::CreateWithTexture(Solid(16, 32, kRed).get()));
  // The stencil covers x 32 to 48 of the target and the green square 32 to 64, so green may show
  // only up to 48.
  clip->Stencil()->SetPosition(40, 16);
  auto green = Sprite::CreateWithTexture(Solid(32, 32, kGreen).get());
  green->SetPosition(48, 16);
  clip->AddChild(green);
  target->Begin({0, 0, 255, 255});
  target->Render(red);
  target->Render(clip);
  target->End();
  // Centred at x 200, the 64-wide target begins at x 168. The points 180, 210 and 225 are its
  // columns 12, 42 and 57: red sprite, clipped green, blue fill.
  target->GetSprite()->SetPosition(200, 150);
  scene->AddChild(target->GetSprite());
  ExpectColour(host.PixelAt({180, 150}), kRed);
  ExpectColour(host.PixelAt({210, 150}), kGreen);
  ExpectColour(host.PixelAt({225, 150}), kBlue);

  scene->AddChild(Label::Create("截图 ok", "arial", 30));
  const std::string png = (folder / "screen.png").string();
  ASSERT_TRUE(host.Screenshot(png));
  const Image shot = Image::Load(png);
  EXPECT_EQ(shot.width, 400);
  EXPECT_EQ(shot.height, 300);
}

// Draws one of each kind of widget and saves the frame for a person to look at; checks that text shows.
TEST_F(Drawing, ChineseTextAndWidgetsShowUp) {
  auto back = ColorLayer::Create({40, 60, 90, 255});
  scene->AddChild(back);
  auto title = Label::Create("中文标签\n第二行 ok", "arial", 28, {}, TextAlignment::kCenter);
  title->SetPosition(200, 240);
  title->SetColor({255, 240, 190});
  scene->AddChild(title);
  auto bar = ProgressTimer::Create(Sprite::CreateWithTexture(Solid(120, 20, kGreen)).get());
  bar->SetType(ProgressTimer::Type::kBar);
  // A midpoint at the left edge and a change rate along x alone make the bar grow from left to
  // right. At 50 percent it fills x 140 to 200 of 140 to 260, so 150 is green and 250 shows the
  // background.
  bar->SetMidpoint({0, 0.5f});
  bar->SetBarChangeRate({1, 0});
  bar->SetPercentage(50);
  bar->SetPosition(200, 150);
  scene->AddChild(bar);
  for (int i = 0; i < 5; ++i) {
    auto card = Sprite::CreateWithTexture(Solid(40, 52, {255, 255, 255, 255}, kRed).get());
    card->SetPosition(60 + 70 * i, 60);
    card->SetRotation(15.0f * i);
    card->SetOpacity(180);
    scene->AddChild(card);
  }
  // Kept where a person finds it; the host makes the folder.
  ASSERT_TRUE(
      host.Screenshot((std::filesystem::temp_directory_path() / "engine_render_test" / "widgets.png").string()));
  // Many pixels in the text's box are lighter than the background.
  const Image image = host.Capture();
  const Rect box = title->BoundingBox();
  int lit = 0;
  for (float y = box.MinY(); y < box.MaxY(); ++y) {
    for (float x = box.MinX(); x < box.MaxX(); ++x) {
      // The box is in world space with y up, while the picture's rows count from the top, so each
      // point is converted before it is used as row and column.
      const Vec2 at = Director::instance().WorldToScreen({x, y});
      const auto index = (static_cast<std::size_t>(at.y) * image.width + static_cast<std::size_t>(at.x)) * 4;
      // The bound on index keeps a box that reaches past the picture's end from being read out of
      // range. Red alone is enough to tell text from background: the title has 255, the background
      // 40.
      lit += index < image.rgba.size() && image.rgba[index] > 200 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 100);
  ExpectColour(host.PixelAt({150, 150}), kGreen);
  ExpectColour(host.PixelAt({250, 150}), {40, 60, 90, 255});
}

TEST_F(Drawing, NineSliceDigitAtlasAndPolygon) {
  // A 30 x 30 picture: a red border of 10 around a green centre, stretched to 200 x 60.
  std::vector<std::uint8_t> pixels(30 * 30 * 4);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Columns and rows 10 to 19 are the centre. Blue is never written, as the vector starts out
      // zeroed.
      const bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
      std::uint8_t* p = pixels.data() + (y * 30 + x) * 4;
      p[0] = centre ? 0 : 255;
      p[1] = centre ? 255 : 0;
      p[3] = 255;
    }
  }
  auto frame = MakeRef<NineSlice>(Texture::FromPixels(30, 30, std::move(pixels)).get(), Rect{0, 0, 30, 30},
                                  Rect{10, 10, 10, 10}, "frame.png");
  // The frame covers x 20 to 220 and y 210 to 270 with its border still 10 wide, so (40, 240) is
  // already green. Stretching the whole picture evenly would widen the side border to about 67 and
  // make that point red.
  frame->SetPreferredSize({200, 60});
  frame->SetPosition(120, 240);
  scene->AddChild(frame);
  ExpectColour(host.PixelAt({120, 240}), kGreen);
  ExpectColour(host.PixelAt({40, 240}), kGreen);
  ExpectColour(host.PixelAt({25, 240}), kRed);
  ExpectColour(host.PixelAt({120, 265}), kRed);

  // Cells of 10 x 10: '0' red, '1' blue.
  auto digits = Solid(20, 10, kRed, kBlue);
  // Put in the cache under a name, the texture is found by DigitLabel as if it had been loaded,
  // without a file.
  TextureCache::instance().Add("digits.png", digits);
  auto number = DigitLabel::Create("101", "digits.png", 10, 10, '0');
  ASSERT_TRUE(number);
  EXPECT_EQ(number->ContentSize(), Size(30, 10));
  // The label is placed by its lower-left corner. At scale 4 each cell is 40 wide, so "101" covers
  // 240 to 280 blue, 280 to 320 red and 320 to 360 blue.
  number->SetScale(4);
  number->SetPosition(240, 60);
  scene->AddChild(number);
  ExpectColour(host.PixelAt({260, 80}), kBlue);
  ExpectColour(host.PixelAt({300, 80}), kRed);
  ExpectColour(host.PixelAt({340, 80}), kBlue);
  // The cache outlives this test, and a later one could otherwise find this texture under the same
  // name.
  TextureCache::instance().Remove("digits.png");

  auto shape = ShapeNode::Create();
  // A right triangle whose long side is the line x + y = 60. (30, 30) is (10, 10) in its space and
  // inside; (70, 70) is (50, 50), inside the bounding box but beyond that line.
  shape->DrawPolygon({{0, 0}, {60, 0}, {0, 60}}, {255, 255, 255, 128});
  shape->SetPosition(20, 20);
  scene->AddChild(shape);
  ExpectColour(host.PixelAt({30, 30}), {128, 128, 128, 255});
  ExpectColour(host.PixelAt({70, 70}), {0, 0, 0, 255});
}

TEST_F(Drawing, SheetsLoadFromFilesAndUnloadingSparesLiveSprites) {
  const engine_test::ScratchFolder scratch("engine_sheet_test");
  const auto& folder = scratch.path();
  std::filesystem::create_directories(folder / "pack/cards");
  Image picture;
  picture.width = 20;
  picture.height = 10;
  picture.rgba.resize(20 * 10 * 4);
  for (int i = 0; i < 200; ++i) {
    // The left ten columns are red and the right ten blue, matching the two frames the sheet names
    // below.
    const bool left = i % 20 < 10;
    picture.rgba[i * 4] = left ? 255 : 0;
    picture.rgba[i * 4 + 2] = left ? 0 : 255;
    picture.rgba[i * 4 + 3] = 255;
  }
  ASSERT_TRUE(picture.Save((folder / "pack/cards/cards.png").string()));
  {
    std::FILE* sheet = std::fopen((folder / "pack/cards/cards.plist").string().c_str(), "w");
    ASSERT_NE(sheet, nullptr);
    std::fputs(R"(<sheet texture="cards/cards.png">
  <frame name="red.png" x="0" y="0" w="10" h="10"/>
  <frame name="blue.png" x="10" y="0" w="10" h="10"/>
</sheet>)",
               sheet);
    // Closing writes out what is still buffered; the sheet has to be complete on disk before
    // AddSheet reads it.
    std::fclose(sheet);
  }
  // The search paths are shared by the process, so they are kept here and put back at the end.
  const auto saved = FileUtils::instance().SearchPaths();
  FileUtils::instance().SetSearchPaths({(folder / "pack").string()});
  auto& frames = SpriteFrameCache::instance();
  // Removing a sheet that was never loaded must do nothing.
  frames.RemoveSheet("never/loaded.plist");
  ASSERT_TRUE(frames.AddSheet("cards/cards.plist"));
  auto blue = Sprite::CreateWithFrameName("blue.png");
  ASSERT_TRUE(blue);
  blue->SetScale(5);
  blue->SetPosition(100, 100);
  scene->AddChild(blue);
  // Unloading takes away the frame's name, so no new sprite can be made from it, while the sprite
  // already in the scene goes on drawing.
  frames.RemoveSheet("cards/cards.plist");
  EXPECT_FALSE(Sprite::CreateWithFrameName("blue.png"));
  ExpectColour(host.PixelAt({100, 100}), kBlue);
  EXPECT_FALSE(frames.AddSheet("cards/missing.plist"));

  // The texture stays cached while the sprite uses it, and goes with a purge once nothing does.
  host.Step();
  TextureCache::instance().RemoveUnused();
  EXPECT_NE(TextureCache::instance().Find("cards/cards.png"), nullptr);
  blue->RemoveFromParent();
  blue.reset();
  // A removed node lives until the frame ends, so the texture counts as used until this step.
  // Purging before it would leave the texture in the cache.
  host.Step();
  TextureCache::instance().RemoveUnused();
  EXPECT_EQ(TextureCache::instance().Find("cards/cards.png"), nullptr);
  FileUtils::instance().SetSearchPaths(saved);
}

// Several sheets at once decode their pictures side by side and end as one at a time would; a bad one among them
// fails alone.
TEST_F(Drawing, SheetsLoadedTogetherMatchSheetsLoadedOneByOne) {
  const engine_test::ScratchFolder scratch("engine_sheets_test");
  const auto& folder = scratch.path();
  std::filesystem::create_directories(folder / "pack");
  constexpr int kSheets = 6;
  std::vector<std::string> names;
  for (int n = 0; n < kSheets; ++n) {
    Image picture;
    // Each picture gets its own width, 64 to 69, and its own red value, 0 to 200 in steps of 40.
    // If loading side by side mixed up two pictures, the checks below would show it.
    picture.width = 64 + n;
    picture.height = 32;
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 255);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
      picture.rgba[i] = static_cast<std::uint8_t>(40 * n);
    }
    const std::string stem = "sheet" + std::to_string(n);
    ASSERT_TRUE(picture.Save((folder / "pack" / (stem + ".png")).string()));
    // The unnamed stream is closed at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(folder / "pack" / (stem + ".plist")) << "<sheet texture=\"" << stem << ".png\"><frame name=\"" << stem
                                                       << "_a.png\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/>"
                                                       << "</sheet>";
    names.push_back(stem + ".plist");
  }
  // A sheet whose picture is not a picture.
  std::ofstream(folder / "pack" / "broken.png") << "not a picture";
  std::ofstream(folder / "pack" / "broken.plist") << R"(<sheet texture="broken.png"><frame name="b.png"/></sheet>)";
  names.emplace_back("broken.plist");
  // No file of this name is written, so this sheet fails at the first step and the broken one only
  // at its picture.
  names.emplace_back("absent.plist");

  const auto saved = FileUtils::instance().SearchPaths();
  FileUtils::instance().SetSearchPaths({(folder / "pack").string()});
  auto& frames = SpriteFrameCache::instance();
  // The views point into the strings in names, so names must not change or go away while they are
  // in use.
  const std::vector<std::string_view> views(names.begin(), names.end());
  // One failure makes the whole result false, but it must not keep the good sheets from loading,
  // as the loop below checks.
  EXPECT_FALSE(frames.AddSheets(views)) << "two of them fail";
  for (int n = 0; n < kSheets; ++n) {
    const std::string stem = "sheet" + std::to_string(n);
    EXPECT_TRUE(frames.IsSheetLoaded(stem + ".plist")) << stem;
    SpriteFrame* frame = frames.Find(stem + "_a.png");
    ASSERT_NE(frame, nullptr) << stem;
    EXPECT_EQ(frame->GetTexture(), TextureCache::instance().Find(stem + ".png"));
    EXPECT_EQ(frame->GetTexture()->Width(), 64 + n);
    EXPECT_EQ(frame->GetTexture()->Pixels().at(0), 40 * n);
  }
  EXPECT_FALSE(frames.IsSheetLoaded("broken.plist"));
  EXPECT_EQ(frames.Find("b.png"), nullptr);
  // Only the first kSheets names, leaving out the two bad ones at the end.
  EXPECT_TRUE(frames.AddSheets(std::vector<std::string_view>(views.begin(), views.begin() + kSheets)))
      << "loaded sheets load again as done";
  // Goes through the broken and absent sheets too, which were never loaded. The sheets must go
  // before RemoveUnused, since their frames hold on to the textures.
  for (const std::string& name : names) {
    frames.RemoveSheet(name);
  }
  TextureCache::instance().RemoveUnused();
  FileUtils::instance().SetSearchPaths(saved);
}

TEST_F(Drawing, NoBorderDesignFillsTheFrameAndCutsTheOverflow) {
  // A 200 x 200 design in a 400 x 300 frame: scale 2, and 50 pixels cut at the top and the bottom.
  Director::instance().SetDesignResolutionSize({200, 200});
  scene->AddChild(ColorLayer::Create(kRed, 100, 100));
  const Image image = host.Capture();
  auto at = [&](int x, int rowFromTop) {
    const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(rowFromTop) * image.width + x) * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
  };
  // Design y 50 is 100 pixels up, less the 50 cut at the bottom: 50 above the frame's lower edge,
  // which is row 250 from the top.
  ExpectColour(at(100, 250), kRed);  // design (50, 50)
  ExpectColour(at(195, 155), kRed);  // design (97.5, 97.5)
  // Design (102.5, 102.5), just past the layer's corner at (100, 100). Together with the point
  // before, it pins the edge to within 5 design units.
  ExpectColour(at(205, 145), {0, 0, 0, 255});
  // In design units: 300 pixels at scale 2 show 150 of the 200, starting 50 / 2 = 25 above the
  // design's lower edge.
  EXPECT_EQ(Director::instance().VisibleSize(), Size(200, 150));
  EXPECT_EQ(Director::instance().VisibleOrigin(), Vec2(0, 25));
}

TEST_F(Drawing, TheRunLoopStepsFramesUntilEnd) {
  int frames = 0;
  scene->Schedule("count", [&](float) {
    if (++frames == 3) {
      // Ends the loop from inside a frame; the count must stay at 3, so no further frame may call
      // this.
      Director::instance().End();
    }
  });
  Director::instance().SetAnimationInterval(0);
  Director::instance().Run();
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(Director::instance().RunningScene(), nullptr);
  // The interval belongs to the shared Director and would otherwise stay at 0 for later tests.
  Director::instance().SetAnimationInterval(1.0 / 60);
}

TEST_F(Drawing, WindowEventsBecomeTouchesBackKeyTextAndBackground) {
  struct Target : Layer {
    Target() {
      SetTouchEnabled(true);
      SetKeypadEnabled(true);
    }
    bool touchBegan(const Touch& touch) override {
      began = touch.Location();
      return true;
    }
    void touchEnded(const Touch& touch) override { ended = true; }
    void keyBackClicked() override { ++backs; }
    // No click in this test lands at (-1, -1), so a touch that never arrived cannot pass for one
    // that did.
    Vec2 began{-1, -1};
    bool ended = false;
    int backs = 0;
  };
  // Inserted text and deletions go into one string, so the check covers their order as well:
  // backspace, then the character, gives "<" followed by it.
  struct Typed : ImeReceiver {
    void ImeInsertText(std::string_view text) override { typed += text; }
    void ImeDeleteBackward() override { typed += "<"; }
    std::string typed;
  } typed;
  auto target = MakeRef<Target>();
  scene->AddChild(target);
  Ime::instance().Attach(&typed);
  bool background = false;
  EventPump::instance().SetBackgroundHandler([&] { background = true; });

  host.PostMouseButton(true, {100, 50});  // y down: world y 250 in a 300-high frame
  host.PostMouseButton(false, {100, 50});
  host.PostKey(testing::TestHost::Key::kEscape);
  host.PostKey(testing::TestHost::Key::kBackspace);
  host.PostText("好");
  host.PostMinimised(true);
  // The posted events are handled here, in the order they were posted; the checks have to come
  // after this call.
  EXPECT_TRUE(host.PumpEvents());

  EXPECT_NEAR(target->began.x, 100, 1);
  EXPECT_NEAR(target->began.y, 250, 1);
  EXPECT_TRUE(target->ended);
  // Escape alone counts as the back key. Backspace went to the text receiver and must not add a
  // second one.
  EXPECT_EQ(target->backs, 1);
  EXPECT_EQ(typed.typed, "<好");
  EXPECT_TRUE(background);
  EXPECT_FALSE(Director::instance().IsAnimating());
  // Both typed and background are locals of this test, so the receiver and the handler must be
  // taken off before they go out of scope.
  Ime::instance().Detach(&typed);
  EventPump::instance().SetBackgroundHandler(nullptr);
}

}  // namespace
}  // namespace engine
