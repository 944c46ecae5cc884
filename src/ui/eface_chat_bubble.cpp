/*
 * Makes a bubble whose init ignores both arguments and skips the base init, so frame and pointer
 * stay null.
 */
#include "ui/eface_chat_bubble.h"

namespace ui {

engine::Ref<CEFaceChatBubble> CEFaceChatBubble::create(const CChatBubble& like, int face) {
  auto bubble = engine::MakeRef<CEFaceChatBubble>();
  if (!bubble->init(like, face)) {
    return nullptr;
  }
  return bubble;
}

bool CEFaceChatBubble::init(const CChatBubble&, int) {
  return true;
}

}  // namespace ui
