// The emoticon bubble: an empty bubble, kept for callers of the chat kit; the games draw emoticons themselves.
#pragma once

#include "ui/chat_bubble.h"

namespace ui {

class CEFaceChatBubble : public CChatBubble {
 public:
  static engine::Ref<CEFaceChatBubble> create(const CChatBubble& like, int face);

  using CChatBubble::init;
  virtual bool init(const CChatBubble& like, int face);
};

}  // namespace ui
