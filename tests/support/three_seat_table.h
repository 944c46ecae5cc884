// What the widget tests of the three-seat card tables share: a platform agent that asks for nothing, the local user
// at a table of a first-grade scene, and the three players entering the table.
#pragma once

#include <array>
#include <string>

#include "services/agent_base.h"
#include "services/user_interface.h"
#include "table/table_player.h"

namespace support {

// Installs, once for the whole program, an agent that asks the platform for nothing.
inline void InstallQuietAgent() {
  class QuietAgent final : public CAgentBase {
   public:
    bool UpdatePlayerUserInfo() override { return false; }
    void AsynRequestHead(const std::string&) override {}
    void AsynRequestQRCode() override {}
    void Share(const char*, const char*) override {}
  };
  static QuietAgent* agent = [] {
    auto* made = new QuietAgent();
    IAgent::InstallSharedAgent(made);
    return made;
  }();
  (void)agent;
}

// The local user, id 500, at table 7 of a first-grade scene whose base is 20.
inline void SeatLocalUser() {
  IUser* user = IUser::shareLocalUser();
  user->setId(500);
  user->setTableId(7);
  user->setSceneCategory(1);
  user->setSceneTableBase(20);
}

// The three players entering `table`: view 0 is the local user on `localChair`, views 1 and 2 (ids 601, 602) sit on
// the chairs after it; each is named P and its view.
template <class Table>
void EnterThreePlayers(Table& table, std::array<CTablePlayer, 3>& players, int localChair) {
  for (int view = 0; view < 3; ++view) {
    players[view].SetUserId(view == 0 ? 500 : 600 + view);
    players[view].SetViewId(view);
    players[view].SetChairId((localChair + view) % 3);
    players[view].SetNickName(("P" + std::to_string(view)).c_str());
    players[view].SetSex(2);
    table.OnEventUserEnter(&players[view], false, true, false, view == 0);
  }
}

}  // namespace support
