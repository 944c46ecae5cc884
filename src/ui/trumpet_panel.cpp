/*
 * Runs a clipped strip that takes broadcasts from the queue and shows each for a time that depends
 * on its width. Update looks at the queue only while the strip is idle and calls start when
 * something waits. From then on each item's own action sequence ends in CheckNext, which either
 * switches to the next item or stops. createItem turns a record into a node whose content size
 * tells start and switchToNext how far to scroll. init must come first, since it builds the board
 * and the text area they use.
 */
#include "ui/trumpet_panel.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/hyper_text.h"
#include "ui/trumpet_queue.h"
#include "ui/ui_assert.h"

namespace ui {

namespace {

constexpr const char* kMask = "common/trumpet/mask.png";
constexpr const char* kFont = "arial";
constexpr float kFontSize = 24;
constexpr engine::Color3B kAnnounceColor{255, 240, 190};
constexpr engine::Color3B kSenderColor{255, 255, 0};

// A broken expectation is logged under the strip's own name and the strip goes on.
void Check(bool ok, const char* function, int line) {
  if (!ok) {
    UiAssertFailed("TrumpetPanel", function, line);
  }
}

engine::Ref<engine::Sprite> Mask(float width, float height) {
  auto mask = engine::Sprite::Create(kMask);
  if (mask) {
    // The scale factors are the width and height themselves, so the stencil covers exactly that
    // area when the image measures one unit a side.
    mask->SetScale(width, height);
    mask->SetAnchorPoint({0, 0});
  }
  return mask;
}

engine::Ref<engine::Label> TextLabel(const std::string& text, float size, engine::Color3B color, float x, float y) {
  auto label = engine::Label::Create(text, kFont, size);
  if (label) {
    label->SetColor(color);
    label->SetAnchorPoint({0, 0.5f});
    label->SetPosition(x, y);
  }
  return label;
}

float Width(const engine::Node* node) {
  return node != nullptr ? node->ContentSize().width : 0;
}

// How long an item scrolls, and how long it then stays, for d units that do not fit.
float ScrollTime(float overflow) {
  return overflow / TrumpetPanel::kScrollSpeed;
}
// With no overflow the item rests 2 s; 50 units scroll for 0.5 s and rest 1.5 s; 300 units scroll
// for 3 s and rest the minimum of 1 s.
float RestTime(float overflow) {
  return std::max(1.0f, 2 - overflow / TrumpetPanel::kScrollSpeed);
}

}  // namespace

engine::Ref<TrumpetPanel> TrumpetPanel::create(engine::Size size) {
  auto panel = engine::MakeRef<TrumpetPanel>();
  if (!panel->init(size)) {
    return nullptr;
  }
  return panel;
}

bool TrumpetPanel::init(engine::Size size) {
  // The first strip brings the queue to life; it then outlives every strip.
  __TrumpetQueue.CheckExists();
  const float w = size.width;
  const float h = size.height;
  ScheduleUpdate();
  SetContentSize(size);
  SetAnchorPoint({0.5f, 0.5f});
  SetStencil(Mask(w, h));

  board_ = engine::Node::Create();
  board_->SetContentSize(size);
  board_->SetPosition(0, h + 2);
  // Out of sight the board is also hidden: where the window's scale rounds the clip to whole pixels, an edge of it
  // would otherwise show as a dark line above the strip.
  board_->SetVisible(false);
  AddChild(board_);

  auto left = engine::Sprite::Create("common/trumpet/bg_left.png");
  auto right = engine::Sprite::Create("common/trumpet/bg_right.png");
  const float leftWidth = left ? left->ContentSize().width : 0;
  const float rightWidth = right ? right->ContentSize().width : 0;
  if (left && left->ContentSize().height > 0) {
    // The left piece sets the scale for all the art and the label font: a strip 40 high and an
    // image 80 high give 0.5. Without that image it stays 1.
    scale_ = h / left->ContentSize().height;
    left->SetScale(scale_);
    left->SetAnchorPoint({0, 0});
    board_->AddChild(left);
  }
  const float s = scale_;
  if (right) {
    right->SetScale(s);
    right->SetAnchorPoint({1, 0});
    right->SetPosition(w, 0);
    board_->AddChild(right);
  }
  const float middleWidth = w - (leftWidth + rightWidth) * s;
  if (middleWidth > 0) {
    auto middle = engine::Sprite::Create("common/trumpet/bg_middile.png");
    if (middle && middle->ContentSize().width > 0) {
      middle->SetScale(middleWidth / middle->ContentSize().width, s);
      middle->SetPosition(w / 2, h / 2);
      board_->AddChild(middle);
    }
  }
  if (auto icon = engine::Sprite::Create("common/trumpet/trumpet.png")) {
    icon->SetScale(s);
    icon->SetAnchorPoint({0, 0.5f});
    icon->SetPosition(15 * s, h / 2);
    board_->AddChild(icon);
  }
  // The text runs from 60 * s to the right piece: a width of 400, a scale of 0.5 and a right image
  // 40 wide leave 400 - 30 - 20 = 350.
  textAreaWidth_ = w - 60 * s - rightWidth * s;
  textArea_ = engine::ClippingNode::Create(Mask(textAreaWidth_, h));
  textArea_->SetPosition(60 * s, 0);
  board_->AddChild(textArea_);
  return true;
}

void TrumpetPanel::Update(float dt) {
  if (!running_ && !__TrumpetQueue.CheckExists().empty()) {
    start();
  }
}

engine::Ref<engine::Node> TrumpetPanel::createItem() {
  auto node = engine::Node::Create();
  TRUMPET_DATA data;
  // Popping takes the record out of the queue, so with several strips each broadcast goes to one
  // of them.
  if (!__TrumpetQueue.CheckExists().popItem(data)) {
    return node;
  }
  const float h = ContentSize().height;
  const float size = kFontSize * scale_;
  switch (data.kind) {
    case TRUMPET_DATA::kAnnounce:
      if (auto label = TextLabel(data.content, size, kAnnounceColor, 0, h / 2)) {
        node->SetContentSize(label->ContentSize());
        node->AddChild(label);
      }
      break;
    case TRUMPET_DATA::kRichAnnounce:
      if (auto text = CHyperText::create(data.content.data(), data.content.size())) {
        text->SetAnchorPoint({0, 0.5f});
        text->SetPosition(0, h / 2);
        node->SetContentSize(text->ContentSize());
        node->AddChild(text);
      }
      break;
    case TRUMPET_DATA::kTrumpet: {
      auto sender = TextLabel(data.sender + "：", size, kSenderColor, 0, h / 2);
      // The content starts where the sender ends: widths of 80 and 200 make a node 280 wide.
      const float senderWidth = Width(sender);
      auto content = TextLabel(data.content, size, engine::kWhite, senderWidth, h / 2);
      node->AddChild(sender);
      node->AddChild(content);
      node->SetContentSize({senderWidth + Width(content), content ? content->ContentSize().height : 0});
      break;
    }
    default:
      break;
  }
  return node;
}

void TrumpetPanel::start() {
  Check(!running_ && !__TrumpetQueue.CheckExists().empty(), "start", 137);
  // stop leaves its last item in place to slide away with the board, so it is taken out here.
  if (currentItem_) {
    currentItem_->RemoveFromParent();
  }
  running_ = true;
  auto item = createItem();
  currentItem_ = item;
  item->SetPosition(0, 0);
  textArea_->AddChild(item);

  const float d = std::max(0.0f, Width(item) - textAreaWidth_);
  // The first 2 s cover the board's slide of 1 s and 1 s of standing still. A text 150 units too
  // wide then scrolls 1.5 s and rests 1 s, so CheckNext comes after 4.5 s.
  item->RunAction(engine::Sequence::Create({
      engine::Delay::Create(2),
      engine::MoveTo::Create(ScrollTime(d), {-d, 0}),
      engine::Delay::Create(RestTime(d)),
      engine::Call::Create([this] { CheckNext(); }),
  }));
  // A slide-out begun by stop may still be running, and its closing Hide would make the board
  // vanish again.
  board_->StopAllActions();
  board_->SetVisible(true);
  board_->RunAction(engine::MoveTo::Create(1, {0, 0}));
}

void TrumpetPanel::CheckNext() {
  if (__TrumpetQueue.CheckExists().empty()) {
    stop();
  } else {
    switchToNext();
  }
}

void TrumpetPanel::switchToNext() {
  Check(running_, "switchToNext", 181);
  Check(currentItem_ != nullptr, "switchToNext", 182);
  const float rise = ContentSize().height - 2;
  if (currentItem_) {
    currentItem_->RunAction(engine::Sequence::Create({
        engine::MoveBy::Create(1, {0, rise}),
        engine::RemoveNode::Create(),
    }));
  }
  auto item = createItem();
  currentItem_ = item;
  // For a height of 40 the new item climbs from -38 to 0 in the same second in which the old one
  // climbs from 0 to 38.
  item->SetPosition(0, -rise);
  textArea_->AddChild(item);

  const float d = std::max(0.0f, Width(item) - textAreaWidth_);
  item->RunAction(engine::Sequence::Create({
      engine::MoveBy::Create(1, {0, rise}),
      engine::Delay::Create(1),
      engine::MoveBy::Create(ScrollTime(d), {-d, 0}),
      engine::Delay::Create(RestTime(d)),
      engine::Call::Create([this] { CheckNext(); }),
  }));
}

void TrumpetPanel::stop() {
  Check(running_, "stop", 168);
  Check(currentItem_ != nullptr, "stop", 169);
  // Cleared at once, not when the slide ends, so a broadcast arriving during that second lets
  // Update call start again.
  running_ = false;
  board_->RunAction(
      engine::Sequence::Create({engine::MoveTo::Create(1, {0, ContentSize().height + 1}), engine::Hide::Create()}));
}

}  // namespace ui
