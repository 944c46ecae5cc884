#include "games/holdem/view/holdem_game.h"

#include "games/holdem/view/holdem_table_layers.h"
#include "games/holdem/view/texts.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"

namespace Holdem {

namespace {

// Chat bubbles beside a view: the shift from the view, the bubble's anchor, its pointer and the voice side.
struct BubblePlace {
  engine::Vec2 shift;
  engine::Vec2 anchor;
  int placement;
  int voiceSide;
};

BubblePlace BubbleFor(int view) {
  if (view == 2 || view == 3) {
    return {{65, 0}, {0, 0.5f}, 0, 0};
  }
  if (view == 4 || view == 5) {
    return {{0, -85}, {0.5f, 1}, 6, 2};
  }
  if (view == 6 || view == 7) {
    return {{-65, 0}, {1, 0.5f}, 3, 1};
  }
  return {{0, 85}, {0.5f, 0}, 9, 3};
}

}  // namespace

void CHoldemGame::PumpChatDlg() {
  CTableBase::PumpChatDlg(ui::NumberedPhrases(kPhrases));
}

void CHoldemGame::OnEventPhraseChat(ITablePlayer* player, int, const char* text) {
  CHoldemPlayer* view = player == nullptr ? nullptr : GetPlayerById(static_cast<std::uint32_t>(player->GetUserId()));
  if (view == nullptr || text == nullptr) {
    return;
  }
  const BubblePlace place = BubbleFor(view->GetViewId());
  const ui::ChatBubbleData data = ui::TablePhraseBubble(place.placement);
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    bubble->SetAnchorPoint(place.anchor);
    bubble->SetPosition(view->SeatPosition() + place.shift);
    AddChild(bubble.get(), kBubbleZ);
  }
}

void CHoldemGame::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  CHoldemPlayer* view = player == nullptr ? nullptr : GetPlayerById(static_cast<std::uint32_t>(player->GetUserId()));
  if (view == nullptr) {
    return;
  }
  const BubblePlace place = BubbleFor(view->GetViewId());
  ui::VoiceChatBubbleData data;
  data.side = place.voiceSide;
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    bubble->SetAnchorPoint(place.anchor);
    bubble->SetPosition(view->SeatPosition() + place.shift);
    AddChild(bubble.get(), kBubbleZ);
  }
}

}  // namespace Holdem
