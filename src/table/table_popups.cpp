/*
 * Opens the table's settings dialog and user card as children at the popup z order and touch
 * priority. A card starts from the figures the table already holds, then a request goes out whose
 * reply the card itself listens for.
 */
#include "protocol/role.h"
#include "services/net_manage_interface.h"
#include "table/table_base.h"
#include "table/table_setting.h"
#include "table/table_user_card.h"

namespace {

constexpr int kRoleService = 1013;

}  // namespace

void CTableBase::PumpSettingDlg() {
  if (auto dialog = CTableSetting::create()) {
    dialog->setTouchPriority(kPopupTouchPriority);
    AddChild(dialog, kPopupZOrder);
  }
}

void CTableBase::PumpUserInfo(int viewSeat, engine::Vec2 position, bool dim) {
  // An empty seat opens nothing.
  if (const CTablePlayer* player = GetTablePlayerByViewId(viewSeat)) {
    PumpUserInfoByUserId(player->GetUserId(), position, dim);
  }
}

bool CTableBase::PumpUserInfoByUserId(int userId, engine::Vec2 position, bool dim) {
  const CTablePlayer* player = GetTablePlayerById(static_cast<unsigned>(userId));
  if (player == nullptr) {
    return false;
  }
  TableUserData data;
  // The card gets a copy of the figures, so it doesn't depend on the player staying at the table.
  data.userId = player->GetUserId();
  data.vip = player->IsVip();
  data.male = player->IsMale();
  data.nickName = player->GetNickName();
  data.head = player->GetHead();
  data.localHead = player->GetLocalHead();
  data.gold = player->GetGold();
  data.score = player->GetQipaiScore();
  data.innings = player->GetQipaiInnings();
  data.wins = player->GetQipaiWin();
  data.losses = player->GetQipaiLose();
  data.draws = player->GetQipaiDraw();
  auto card = CTableUserCard::create(data, position, dim);
  if (!card) {
    return false;
  }
  card->SetTouchPriority(kPopupTouchPriority);
  AddChild(card, kPopupZOrder);
  // Sent after the card exists, since the card starts listening in its constructor; without a card
  // nothing is asked.
  plovex::MSG_ROLE_CARD_REQUEST request;
  request.userId = static_cast<unsigned>(userId);
  INetManage::shareNetMgr()->Send(kRoleService, request);
  return true;
}
