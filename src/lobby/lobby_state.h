// The lobby's pages and the buttons that lead to them.
#pragma once

#include "services/global_data_interface.h"

namespace lobby {

// The pages beyond home; the value is what the global state keeps.
inline constexpr LobbyState kLobbyStateMahjong = static_cast<LobbyState>(1);
inline constexpr LobbyState kLobbyStatePoker = static_cast<LobbyState>(2);
inline constexpr LobbyState kLobbyStateCasino = static_cast<LobbyState>(3);
inline constexpr LobbyState kLobbyStateRoom = static_cast<LobbyState>(4);

}  // namespace lobby

// What a page change asks for: a kind page, home, or the room page of the lobby game.
enum RoomBtnType : int {
  kRoomBtnMahjong = 0,
  kRoomBtnPoker = 1,
  kRoomBtnCasino = 2,
  kRoomBtnHome = 3,
  kRoomBtnGame = 4,
};
