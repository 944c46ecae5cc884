// Result codes of the stand-in's refusals: a result with the high bit set. Those the client knows come first.
#pragma once

namespace standin {

inline constexpr unsigned kResultLoggedInElsewhere = 0x83031802;
inline constexpr unsigned kResultNotInRoom = 0x83031804;
inline constexpr unsigned kResultNotAtTable = 0x83031805;
inline constexpr unsigned kResultGameRunning = 0x83031806;
inline constexpr unsigned kResultAlreadySeated = 0x83031807;
inline constexpr unsigned kResultNotEnoughGold = 0x83031003;
inline constexpr unsigned kResultNotEnoughArenaCards = 0x83031002;
inline constexpr unsigned kResultGameNotFound = 0x8303100a;
inline constexpr unsigned kResultNoFreePrivateRoom = 0x8234003e;
inline constexpr unsigned kResultNoPrivateRooms = 0x83031c01;
inline constexpr unsigned kResultWrongOption = 0x83031c02;
inline constexpr unsigned kResultWrongLengthOption = 0x83031c03;

// The stand-in's own, in a range the client does not name.
inline constexpr unsigned kResultNoIdentity = 0x83030001;
inline constexpr unsigned kResultAlreadyDone = 0x83030002;
inline constexpr unsigned kResultNotReady = 0x83030003;
inline constexpr unsigned kResultUnknownTask = 0x83030004;
inline constexpr unsigned kResultNoTurnLeft = 0x83030005;

}  // namespace standin
