// A speech bubble holding a text, sized to it.
#pragma once

#include "engine/widget/label.h"
#include "ui/chat_bubble.h"

namespace ui {

class CTextChatBubble : public CChatBubble {
 public:
  static constexpr float kFontSize = 26;
  static constexpr engine::Color3B kTextColour{111, 42, 9};

  // Null when the text is null.
  static engine::Ref<CTextChatBubble> create(const ChatBubbleData& data, const char* text);

  using CChatBubble::init;
  virtual bool init(const ChatBubbleData& data, const char* text);
  engine::Label* label() const { return label_.get(); }

 private:
  engine::Ref<engine::Label> label_;
};

}  // namespace ui
