/*
 * Builds a bubble around a text label: init sets up the base bubble, adds the label and then sizes
 * the node from it.
 */
#include "ui/text_chat_bubble.h"

namespace ui {

engine::Ref<CTextChatBubble> CTextChatBubble::create(const ChatBubbleData& data, const char* text) {
  auto bubble = engine::MakeRef<CTextChatBubble>();
  if (!bubble->init(data, text)) {
    return nullptr;
  }
  return bubble;
}

bool CTextChatBubble::init(const ChatBubbleData& data, const char* text) {
  if (text == nullptr || !CChatBubble::init(data)) {
    return false;
  }
  label_ = engine::Label::Create(text, "arial", kFontSize, {}, engine::TextAlignment::kLeft,
                                 engine::VerticalAlignment::kTop);
  if (!label_) {
    return false;
  }
  label_->SetColor(kTextColour);
  label_->SetAnchorPoint({0, 0});
  label_->SetPosition(kInset, kInset);
  AddChild(label_);
  const engine::Size shown = label_->ContentSize();
  // The label starts kInset in from the lower left corner, so twice that leaves the same margin on
  // the far sides.
  SetContentSize({shown.width + 2 * kInset, shown.height + 2 * kInset});
  return true;
}

}  // namespace ui
