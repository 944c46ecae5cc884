#include "ui/eface_chat_bubble.h"
#include "ui/base_layer.h"

namespace ui {

engine::Ref<CEFaceChatBubble> CEFaceChatBubble::create(const CChatBubble& like, int face) {
  return CreateInitialised<CEFaceChatBubble>(like, face);
}

bool CEFaceChatBubble::init(const CChatBubble&, int) {
  return true;
}

}  // namespace ui
