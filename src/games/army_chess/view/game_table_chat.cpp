// The army chess table's chat: its quick phrases with their voices, and the bubbles beside a player's head.
#include <array>

#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/res.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
// The order is fixed by the phrase ids, which count from 1: the first entry is phrase 1, with the
// voice phrase_1_1.mp3 or phrase_2_1.mp3. Moving an entry would part its text from its recording.
constexpr std::array<const char*, 10> kPhrases{
    "首长好，很高兴见到各位!",
    "快点吧，坦克没油了吗？",
    "打的真好，你的军队出神入化！",
    "我们联盟吧，能告诉我你的联系方式吗？",
    "不好意思，后勤除了问题我要离开一会儿。",
    "又断线了，雷达信号怎么这么差啊！",
    "你是女兵，还是男兵？",
    "下次再战吧，我要撤兵了。",
    "再见了，我的战友。",
    "不要走打光最后一颗子弹！",
};
}  // namespace

void GameTable::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases, 1))) {
    AddChild(dialog, kPopupZOrder);
  }
}

bool GameTable::placeBubble(engine::Node* bubble, int view) {
  PlayerNode* node = panel(view);
  // A panel off the screen counts as none. The callers ignore the false, and the bubble is simply
  // not shown.
  if (node == nullptr || node->Parent() == nullptr) {
    return false;
  }
  // The bubble is anchored on the edge that faces the head, so long texts grow away from it:
  // rightwards for view 0, leftwards for view 1. A frame 80 wide puts that edge 15 + 40 = 55 from
  // the head's position.
  const float side = 15 + node->headFrame()->ContentSize().width / 2;
  const engine::Vec2 head = ConvertToNodeSpace(node->getHeadPosition());
  bubble->SetAnchorPoint({view == 0 ? 0.0f : 1.0f, 0.5f});
  bubble->SetPosition(view == 0 ? head.x + side : head.x - side, head.y);
  AddChild(bubble, kEffectZ);
  return true;
}

void GameTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (!IsView(view)) {
    return;
  }
  const ui::ChatBubbleData data = ui::TablePhraseBubble(view == 1 ? 3 : 0);
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    placeBubble(bubble, view);
  }
  // An id outside 1 to 10 still shows its text but plays no voice.
  if (phraseId >= 1 && phraseId <= static_cast<int>(kPhrases.size())) {
    sound_play(Tavik::string_format2_t("phrase_%d_%d.mp3", player->IsMale() ? 2 : 1, phraseId).c_str());
  }
}

void GameTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (!IsView(view)) {
    return;
  }
  ui::VoiceChatBubbleData data;
  data.side = view == 1 ? 1 : 0;
  // The cast comes before the division to keep the fraction: 2500 ms gives 2.5 s, not 2.
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    placeBubble(bubble, view);
  }
}

}  // namespace Kardombel
