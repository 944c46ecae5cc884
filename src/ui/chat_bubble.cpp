/*
 * Builds a nine-piece frame and a pointer sprite, and closes the bubble after a delay. The
 * placement number indexes two tables: one gives the pointer's anchor, mirroring and rotation
 * once, the other its position on every resize. init stores the data, creates both children and
 * then sets the size, which places the pointer.
 */
#include "ui/chat_bubble.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"

namespace ui {

namespace {

constexpr const char* kFolder = "game/common/TableChat";
constexpr std::array<const char*, 9> kPieces = {"chatBG1", "chatBG2", "chatBG3", "chatBG4", "chatBG5",
                                                "chatBG6", "chatBG7", "chatBG8", "chatBG9"};
constexpr float kFadeSeconds = 0.5f;
constexpr float kStaysOpen = 0.1f;

// How the pointer stands on its edge, by placement.
struct ArrowStand {
  engine::Vec2 anchor;
  bool mirrored;
  float rotation;
};
// Rows follow the placement numbers, three to an edge, and must stay in step with the positions in
// PlaceArrow. Rows 3 to 5 are rows 0 to 2 mirrored left to right.
constexpr std::array<ArrowStand, 12> kStands = {{
    {{1, 0.5f}, false, 0},
    {{1, 1}, false, 0},
    {{1, 0}, false, 0},
    {{0, 0.5f}, true, 0},
    {{0, 1}, true, 0},
    {{0, 0}, true, 0},
    {{1, 0.5f}, false, 90},
    {{1, 0}, false, 90},
    {{1, 1}, false, 90},
    {{1, 0.5f}, false, -90},
    {{1, 1}, false, -90},
    {{1, 0}, false, -90},
}};

// Guards both table lookups, since placement is a plain int: 0 to 11 pass, while -1 or 12 leaves
// the pointer without a stand or a position.
bool Placed(int placement) {
  return placement >= 0 && placement < static_cast<int>(kStands.size());
}

}  // namespace

bool CChatBubble::init(const ChatBubbleData& data) {
  // Stored first, because SetContentSize below reaches PlaceArrow, which reads the placement and
  // offset from data_.
  data_ = data;
  // Fading the bubble fades its frame, pointer and text.
  SetCascadeOpacityEnabled(true);
  const SPRITE9_INFO info = SPRITE9_INFO::FromFolder(kFolder, kPieces, kStartSize, kStartSize);
  background_ = CSprite9::create(&info);
  if (background_) {
    background_->SetAnchorPoint({0, 0});
    AddChild(background_);
  }
  arrow_ = engine::Sprite::Create(std::string(kFolder) + "/arraw.png");
  if (arrow_) {
    arrow_->SetVisible(data_.arrowShown);
    if (Placed(data_.placement)) {
      const ArrowStand& stand = kStands[data_.placement];
      arrow_->SetAnchorPoint(stand.anchor);
      arrow_->SetFlippedX(stand.mirrored);
      arrow_->SetRotation(stand.rotation);
    }
    AddChild(arrow_);
  }
  // Comes after both children exist, as it sizes the one and places the other: at 100 by 100,
  // placement 0 without offset puts the pointer at (16, 50).
  SetContentSize({kStartSize, kStartSize});
  // With TablePhraseBubble's data the bubble waits 1 s, fades for 0.5 s and calls OnCloseEvent at
  // about 1.5 s. Without fade the middle step takes no time.
  if (data_.closeDelay > kStaysOpen) {
    RunAction(engine::Sequence::Create({engine::Delay::Create(data_.closeDelay),
                                        engine::FadeOut::Create(data_.fade ? kFadeSeconds : 0),
                                        engine::Call::Create([this] { OnCloseEvent(); })}));
  }
  return true;
}

void CChatBubble::SetContentSize(engine::Size size) {
  engine::Sprite::SetContentSize(size);
  if (background_) {
    background_->SetContentSize(size);
  }
  PlaceArrow(size);
}

void CChatBubble::PlaceArrow(engine::Size size) {
  if (!arrow_ || !Placed(data_.placement)) {
    return;
  }
  const float w = size.width;
  const float h = size.height;
  const float d = data_.arrowOffset;
  // Middle placements add the offset to the edge's centre; the others measure it inwards from a
  // corner. For a 200 by 100 bubble and offset 10, placement 1 is (16, 90) and placement 8 is
  // (190, 84).
  const std::array<engine::Vec2, 12> positions = {{
      {kInset, d + h / 2},
      {kInset, h - d},
      {kInset, d},
      {w - kInset, d + h / 2},
      {w - kInset, h - d},
      {w - kInset, d},
      {d + w / 2, h - kInset},
      {d, h - kInset},
      {w - d, h - kInset},
      {d + w / 2, kInset},
      {d, kInset},
      {w - d, kInset},
  }};
  arrow_->SetPosition(positions[data_.placement]);
}

void CChatBubble::OnCloseEvent() {
  // The callback may drop the last other reference to the bubble; this one keeps it alive until
  // RemoveFromParent returns.
  engine::Ref<engine::Node> keep(this);
  if (closeCallback) {
    closeCallback();
  }
  RemoveFromParent(true);
}

}  // namespace ui
