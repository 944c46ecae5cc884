/*
 * Places chat bubbles beside the speaker's seat. The framework's player is matched to a seat view
 * by user id, and a player without a view gets no bubble. The place follows the view id rather
 * than the server seat, because the view id tells where the seat is drawn.
 */
#include "games/holdem/view/holdem_game.h"

#include "games/common/chat_bubbles.h"
#include "games/holdem/view/holdem_table_layers.h"
#include "games/holdem/view/texts.h"
#include "ui/phrase_chat_dlg.h"

namespace Holdem {

namespace {

// Chat bubbles beside a view: the shift from the view, the bubble's anchor, its pointer and the voice side.
struct BubblePlace {
  engine::Vec2 shift;
  engine::Vec2 anchor;
  int placement;
  int voiceSide;
};

// The anchor lies on the edge facing the seat, so a bubble of any size grows away from it: for
// views 2 and 3 it is shifted 65 to the right and held by its left edge. Views 0, 1 and 8 fall
// through to the place above.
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

games::BubbleSpot SpotOf(const CHoldemPlayer& seat) {
  const BubblePlace place = BubbleFor(seat.GetViewId());
  return {seat.SeatPosition() + place.shift, place.anchor, place.placement, place.voiceSide, std::nullopt, kBubbleZ};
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
  games::ShowPhraseBubble(*this, SpotOf(*view), text);
}

void CHoldemGame::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  CHoldemPlayer* view = player == nullptr ? nullptr : GetPlayerById(static_cast<std::uint32_t>(player->GetUserId()));
  if (view == nullptr) {
    return;
  }
  games::ShowVoiceBubble(*this, SpotOf(*view), durationMs);
}

}  // namespace Holdem
