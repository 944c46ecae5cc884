// The banker game's card knowledge as the board asks for it, and the two registries through which every part of the
// table finds a seated player by chair or by view seat. The registries do not own their players.
#pragma once

#include <array>
#include <string>

#include "games/common/request_sink.h"
#include "games/tyg/rules/card_logic.h"
#include "games/tyg/rules/round.h"
#include "table/table_player.h"
#include "wire/message.h"

namespace TYG {

class TYGLogic {
 public:
  static std::string getCard(int card) { return CardPicture(static_cast<Card>(card)); }
  static std::string getCardType(int type) { return std::string(TypeName(type)); }
  static std::string getCardPoint(int a, int b, int voice) {
    return CardPoint(static_cast<Card>(a), static_cast<Card>(b), voice);
  }
  static void setwinerdate(TrendFlags& flags, const TrendTable& types) { SetWinnerData(flags, types); }

  static void initPlayer();
  // Out of 0..29 a set does nothing and a get gives null.
  static void setIPlayer(ITablePlayer* player, int chair);
  static ITablePlayer* getIPlayer(int chair);
  static void setTestIPlayer(ITablePlayer* player, int viewSeat);
  static ITablePlayer* getTestIPlayer(int viewSeat);

 private:
  static std::array<ITablePlayer*, kChairs> m_player;
  static std::array<ITablePlayer*, kChairs> m_testPlayer;
};

// Every request of the game goes here: to the table's server, or to the sink a test installs.
using games::RequestSink;
inline void SetRequestSink(RequestSink sink) {
  games::SetTableRequestSink(std::move(sink));
}
inline void SendRequest(const trivem::MessageWithOpcode& request) {
  games::SendTableRequest(request);
}

// A sound effect, unless effects are muted.
void PlayEffect(const char* file);

}  // namespace TYG
