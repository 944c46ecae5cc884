// The Hold'em messages: packed little-endian structures, not records, read and written field by field. A reader
// gives nothing for a body shorter than its structure or naming a seat or a pot count out of range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/holdem/rules/card.h"

namespace Holdem {

inline constexpr int kSeats = 9;
inline constexpr int kNoSeat = 255;
inline constexpr int kCommunityCards = 5;
inline constexpr int kMaxPots = 9;

// Opcodes: 5008 x 10000 + n.
enum Opcode : std::uint32_t {
  kSitDown = 50080003,
  kStandUp = 50080004,
  kBuyChips = 50080005,
  kReady = 50080006,
  kAction = 50080007,
  kSnapshot = 50080103,
  kSitResponse = 50080105,
  kPurchaseAsk = 50080106,
  kPurchaseResponse = 50080107,
  kStandNotice = 50080108,
  kPreDeal = 50080109,
  kDeal = 50080110,
  kResult = 50080111,
  kNeedAction = 50080112,
  kActionExecuted = 50080113,
  kPotValues = 50080114,
  kInHandChipSync = 50080115,
  kBestCardType = 50080116,
  kProbabilityResponse = 50080117,
  kFoldGoldTotal = 50080118,
  kNextHandCountdown = 50080119,
  kTestDataResponse = 50080120,
};

// What a player does on his turn.
enum ClientActionCode : int {
  kCheck = 1,
  kRaise = 2,  // also the first bet of a round
  kCall = 3,
  kFold = 4,
  kAllIn = 5,
};

// Where a buy-in came from.
enum BuySource : std::uint8_t {
  kBuyAutomatic = 0,
  kBuyChosen = 1,
};

// Stages of a hand; a deal message carries the stage it opens.
enum Stage : int {
  kNoHand = 0,
  kPreFlop = 1,
  kFlop = 2,
  kTurn = 3,
  kRiver = 4,
  kAllRemaining = 5,
};

template <class T>
using PerSeat = std::array<T, kSeats>;
using HoleCards = std::array<Card, 2>;

using Bytes = std::vector<std::uint8_t>;

// The opcode of a body, or nothing when it is shorter than one.
std::optional<std::uint32_t> OpcodeOf(const void* body, int length);

// Requests, client to server.
struct SitDownRequest {
  static constexpr int kSize = 5;
  std::uint8_t seat = 0;
  Bytes Write() const;
  static std::optional<SitDownRequest> Read(const void* body, int length);
};

struct StandUpRequest {
  static constexpr int kSize = 4;
  Bytes Write() const;
};

struct BuyChipsRequest {
  static constexpr int kSize = 9;
  std::int32_t amount = 0;
  std::uint8_t source = kBuyAutomatic;
  Bytes Write() const;
  static std::optional<BuyChipsRequest> Read(const void* body, int length);
};

struct ReadyRequest {
  static constexpr int kSize = 8;
  std::int32_t stage = 0;
  Bytes Write() const;
  static std::optional<ReadyRequest> Read(const void* body, int length);
};

struct ActionRequest {
  static constexpr int kSize = 12;
  std::int32_t code = 0;    // a ClientActionCode
  std::int32_t amount = 0;  // 0 for check, fold and all-in
  Bytes Write() const;
  static std::optional<ActionRequest> Read(const void* body, int length);
};

// Server messages.
struct Snapshot {
  static constexpr int kSize = 260;
  std::int32_t reserved1 = 0;
  std::int32_t reserved2 = 0;
  std::int32_t smallBlind = 0;
  std::int32_t bigBlind = 0;
  PerSeat<std::uint32_t> userIds{};  // 0 = empty
  PerSeat<std::uint8_t> inHand{};
  PerSeat<std::int32_t> chips{};
  PerSeat<std::int32_t> roundBets{};
  PerSeat<std::int32_t> lastActions{};  // ClientActionCode values
  HoleCards localCards{};
  std::array<Card, kCommunityCards> community{};  // 0 = not dealt
  std::int32_t stage = 0;                         // 0 = no hand running
  std::uint32_t dealerUserId = 0;
  std::uint32_t actingUserId = 0;
  std::int32_t actingRoundBet = 0;
  std::int32_t highestRoundBet = 0;
  std::int32_t minimumRaise = 0;
  std::int32_t reserved3 = 0;
  PerSeat<std::int32_t> potAmounts{};
  std::int32_t potCount = 0;  // 0-9
  std::int32_t minimumTakeIn = 0;
  std::int32_t maximumTakeIn = 0;
  std::int32_t reserved4 = 0;
  Bytes Write() const;
  static std::optional<Snapshot> Read(const void* body, int length);
};

// The answer to a sit request, and the notice that somebody sat.
struct SitResponse {
  static constexpr int kSize = 13;
  std::int32_t result = 0;  // 0 seated, 1 seat taken, other refused
  std::uint32_t userId = 0;
  std::uint8_t seat = 0;
  Bytes Write() const;
  static std::optional<SitResponse> Read(const void* body, int length);
};

struct PurchaseResponse {
  static constexpr int kSize = 17;
  std::int32_t result = 0;  // 0 = done
  std::uint32_t userId = 0;
  std::uint8_t seat = 0;
  std::int32_t chips = 0;  // the seat's new chip count
  Bytes Write() const;
  static std::optional<PurchaseResponse> Read(const void* body, int length);
};

struct StandNotice {
  static constexpr int kSize = 13;
  static constexpr int kIgnore = 3;
  std::int32_t result = 0;
  std::uint32_t userId = 0;
  std::uint8_t seat = 0;
  Bytes Write() const;
  static std::optional<StandNotice> Read(const void* body, int length);
};

// The start of a hand; chips are after the blinds were taken.
struct PreDeal {
  static constexpr int kSize = 82;
  PerSeat<std::uint8_t> inHand{};
  PerSeat<HoleCards> holeCards{};  // 0 where the receiver may not see them
  std::uint8_t dealerSeat = 0;
  std::uint8_t smallBlindSeat = 0;
  std::uint8_t bigBlindSeat = 0;
  std::int32_t smallBlind = 0;
  std::int32_t bigBlind = 0;
  std::int32_t reserved = 0;
  PerSeat<std::int32_t> chips{};
  Bytes Write() const;
  static std::optional<PreDeal> Read(const void* body, int length);
};

// Community cards: three for the flop, one for turn or river, all still missing for stage 5, in order.
struct Deal {
  static constexpr int kSize = 22;
  std::int32_t stage = 0;
  std::array<Card, kCommunityCards> cards{};
  std::array<std::uint8_t, 5> reserved1{};
  std::int32_t reserved2 = 0;
  Bytes Write() const;
  static std::optional<Deal> Read(const void* body, int length);
};

// One pot's winners as the result's payout list gives them.
struct PotPayout {
  struct Winner {
    std::uint32_t userId = 0;
    std::int32_t amount = 0;
  };
  std::vector<Winner> winners;
};

struct Result {
  static constexpr int kHeadSize = 180;
  std::uint8_t endedByFolds = 0;  // nonzero: no showdown, the cards stay hidden
  PerSeat<HoleCards> holeCards{};
  PerSeat<std::array<Card, 5>> bestCards{};
  PerSeat<std::int32_t> handTypes{};  // 1-10
  std::array<std::uint8_t, 72> reserved{};
  std::int32_t potCount = 0;
  // (length - 180) / 4 values: per pot the winner count n, then n pairs of user id and amount won.
  std::vector<std::int32_t> payoutList;
  Bytes Write() const;
  static std::optional<Result> Read(const void* body, int length);
  // The pots paid, in order, up to the pot count; paying stops where the list ends.
  std::vector<PotPayout> Payouts() const;
};

struct NeedAction {
  static constexpr int kSize = 61;
  std::uint32_t actingUserId = 0;
  std::uint8_t actingSeat = 0;
  std::int32_t ownRoundBet = 0;
  std::int32_t highestRoundBet = 0;
  std::int32_t minimumRaise = 0;
  std::int32_t reserved = 0;
  PerSeat<std::int32_t> chips{};
  Bytes Write() const;
  static std::optional<NeedAction> Read(const void* body, int length);
};

struct ActionExecuted {
  static constexpr int kSize = 21;
  std::int32_t result = 0;  // nonzero: ignore the message
  std::uint32_t reserved = 0;
  std::uint8_t seat = 0;
  std::int32_t code = 0;    // a ClientActionCode
  std::int32_t amount = 0;  // moved into the round bet
  Bytes Write() const;
  static std::optional<ActionExecuted> Read(const void* body, int length);
};

struct PotValues {
  static constexpr int kHeadSize = 44;
  struct Pot {
    std::int32_t amount = 0;
    std::vector<std::uint8_t> seats;
  };
  PerSeat<std::int32_t> amounts{};
  std::int32_t potCount = 0;  // 0-9
  // The seat lists that followed the head, one per pot; a list cut short by the message's end is kept as read.
  std::vector<std::vector<std::uint8_t>> seatLists;
  Bytes Write() const;
  static std::optional<PotValues> Read(const void* body, int length);
  // The pots in order with their seats, those of amount 0 dropped.
  std::vector<Pot> Pots() const;
};

// A message whose body is only its opcode as far as the client is concerned (the purchase ask, the countdown).
struct OpcodeOnly {
  static constexpr int kSize = 4;
  std::uint32_t opcode = 0;
  Bytes Write() const;
  static std::optional<OpcodeOnly> Read(const void* body, int length);
};

}  // namespace Holdem
