/*
 * Shows incoming phrase and voice messages as bubbles placed by the sender's view, through
 * AddBubble, and opens the dialog for picking a phrase.
 */
#include "games/xiangqi/view/chess_game.h"

#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/sounds.h"
#include "games/xiangqi/view/texts.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"

namespace CCHESS {

void CChessGame::AddBubble(const engine::Ref<engine::Node>& bubble, int view) {
  const engine::Size w = Win();
  bubble->SetScale(S());
  if (view == 0) {
    bubble->SetAnchorPoint({0, 0});
    bubble->SetPosition(130, 120);
  } else {
    // Anchored by its bottom right corner, so a wider bubble grows to the left, away from the
    // window's edge.
    bubble->SetAnchorPoint({1, 0});
    bubble->SetPosition(w.width - 139, w.height - 230 * S());
  }
  // One step below the popups, so that an open dialog covers the bubbles.
  AddChild(bubble, kPopupZ - 1);
}

void CChessGame::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kViews || text == nullptr) {
    return;
  }
  PlaySound(PhraseVoice(player->IsMale(), phraseId));
  const ui::ChatBubbleData data = ui::TablePhraseBubble(view == 1 ? 3 : 0);
  // The phrase is spoken even when no bubble can be created.
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    AddBubble(bubble, view);
  }
}

void CChessGame::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kViews) {
    return;
  }
  ui::VoiceChatBubbleData data;
  data.side = view == 1 ? 1 : 0;
  // The cast comes before the division and keeps the fraction: 2500 ms becomes 2.5 s, not 2.
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    AddBubble(bubble, view);
  }
}

void CChessGame::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases))) {
    AddChild(dialog, kPopupZ);
  }
}

}  // namespace CCHESS
