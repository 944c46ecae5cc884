/*
 * Covers a frame built from nine pictures and a shake action. The frame keeps its corners at
 * picture size and fills the space between them by repeating the edge and centre textures, and a
 * new content size lays it out again. The shake test samples a node's position step by step while
 * the action runs.
 */
#include "ui/sprite9.h"

#include "ui/shake.h"
#include "ui_fixture.h"

namespace ui {
namespace {

class Sprite9Test : public testing::UiTest {
 protected:
  // Corners are 30 wide and the other pieces 32 on purpose: expected sizes then show whether the
  // layout used the corner's measure or the piece's own.
  static SPRITE9_INFO Frame(float width, float height) {
    const std::array<const char*, 9> pieces = {"tl", "tm", "tr", "ml", "c", "mr", "bl", "bm", "br"};
    for (const char* corner : {"tl", "tr", "bl", "br"}) {
      Picture(std::string("f/") + corner + ".png", 30, 30);
    }
    for (const char* edge : {"tm", "ml", "c", "mr", "bm"}) {
      Picture(std::string("f/") + edge + ".png", 32, 32);
    }
    return SPRITE9_INFO::FromFolder("f", pieces, width, height);
  }
};

TEST_F(Sprite9Test, EdgesAndCentreAreTiledBetweenCornersOfTheirOwnSize) {
  SPRITE9_INFO info = Frame(400, 200);
  auto frame = CSprite9::create(&info);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->ContentSize(), engine::Size(400, 200));
  engine::Sprite* bottom = frame->piece(CSprite9::kBottomMiddle);
  // 400 - 2 * 30 = 340 wide, and 30 high like the corners, not 32. The texture repeats along the
  // edge and clamps across it.
  EXPECT_EQ(bottom->TextureRect(), engine::Rect(0, 0, 340, 30));
  EXPECT_EQ(bottom->Position(), engine::Vec2(30, 0));
  EXPECT_EQ(bottom->GetTexture()->HorizontalWrap(), engine::Texture::Wrap::kRepeat);
  EXPECT_EQ(bottom->GetTexture()->VerticalWrap(), engine::Texture::Wrap::kClamp);
  EXPECT_EQ(frame->piece(CSprite9::kMiddleRight)->TextureRect(), engine::Rect(0, 0, 30, 140));
  EXPECT_EQ(frame->piece(CSprite9::kMiddleRight)->GetTexture()->VerticalWrap(), engine::Texture::Wrap::kRepeat);
  EXPECT_EQ(frame->piece(CSprite9::kCentre)->TextureRect(), engine::Rect(0, 0, 340, 140));
  EXPECT_EQ(frame->piece(CSprite9::kTopRight)->Position(), engine::Vec2(400, 200));
  EXPECT_EQ(frame->piece(CSprite9::kTopRight)->AnchorPoint(), engine::Vec2(1, 1));
  EXPECT_EQ(frame->piece(CSprite9::kTopLeft)->ContentSize(), engine::Size(30, 30));

  frame->SetContentSize({100, 100});
  // 100 - 2 * 30 = 40. The position (30, 100) is on the frame's top edge, so the piece hangs down
  // from it.
  EXPECT_EQ(frame->piece(CSprite9::kTopMiddle)->TextureRect(), engine::Rect(0, 0, 40, 30));
  EXPECT_EQ(frame->piece(CSprite9::kTopMiddle)->Position(), engine::Vec2(30, 100));

  // Another mode, or a missing piece, lays nothing out.
  info.mode = 1;
  auto other = CSprite9::create(&info);
  EXPECT_EQ(other->piece(CSprite9::kCentre)->TextureRect(), engine::Rect(0, 0, 32, 32));
  info.mode = 0;
  info.centre = "f/none.png";
  auto broken = CSprite9::create(&info);
  ASSERT_TRUE(broken);
  // Creation succeeds without the centre, but that piece is null and must be checked before use.
  // The other pieces stay at the origin.
  EXPECT_EQ(broken->piece(CSprite9::kCentre), nullptr);
  EXPECT_EQ(broken->piece(CSprite9::kTopRight)->Position(), engine::Vec2(0, 0));
}

TEST_F(Sprite9Test, ShakeStaysWithinItsMaximaAndPutsTheTargetBack) {
  auto node = engine::Node::Create();
  node->SetPosition(100, 100);
  scene_->AddChild(node);
  node->RunAction(CShake::create(0.5f, 4, 2));
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    host_.Step(1);
    const engine::Vec2 p = node->Position();
    EXPECT_LE(std::abs(p.x - 100), 4);
    EXPECT_LE(std::abs(p.y - 100), 2);
    // Collected over all steps, since a single step may happen to have no offset.
    moved = moved || p != engine::Vec2(100, 100);
  }
  EXPECT_TRUE(moved);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(node->Position(), engine::Vec2(100, 100));
  EXPECT_EQ(node->NumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace ui
