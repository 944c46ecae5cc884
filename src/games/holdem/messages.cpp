#include "games/holdem/messages.h"

#include <cstring>

namespace Holdem {

namespace {

// Writes fields one after the other, little-endian, whatever the machine's own order.
class Out {
 public:
  explicit Out(std::uint32_t opcode) { U32(opcode); }
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  template <class T, std::size_t N>
  void U8s(const std::array<T, N>& values) {
    for (const T value : values) {
      U8(value);
    }
  }
  template <std::size_t N>
  void I32s(const std::array<std::int32_t, N>& values) {
    for (const std::int32_t value : values) {
      I32(value);
    }
  }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

// Reads fields one after the other from a body already known to hold them all.
class In {
 public:
  In(const void* body, int offset) : bytes_(static_cast<const std::uint8_t*>(body)), offset_(offset) {}
  std::uint8_t U8() { return bytes_[offset_++]; }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      value |= static_cast<std::uint32_t>(bytes_[offset_++]) << shift;
    }
    return value;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  template <class T, std::size_t N>
  void U8s(std::array<T, N>& values) {
    for (T& value : values) {
      value = U8();
    }
  }
  template <std::size_t N>
  void I32s(std::array<std::int32_t, N>& values) {
    for (std::int32_t& value : values) {
      value = I32();
    }
  }
  template <std::size_t N>
  void U32s(std::array<std::uint32_t, N>& values) {
    for (std::uint32_t& value : values) {
      value = U32();
    }
  }

 private:
  const std::uint8_t* bytes_;
  int offset_;
};

// A reader past the opcode, or nothing when the body is shorter than size or carries another opcode.
std::optional<In> Open(const void* body, int length, int size, std::uint32_t opcode) {
  if (body == nullptr || length < size || OpcodeOf(body, length) != opcode) {
    return std::nullopt;
  }
  return In(body, 4);
}

bool IsSeat(int seat) {
  return seat >= 0 && seat < kSeats;
}

bool IsPotCount(int count) {
  return count >= 0 && count <= kMaxPots;
}

}  // namespace

std::optional<std::uint32_t> OpcodeOf(const void* body, int length) {
  if (body == nullptr || length < 4) {
    return std::nullopt;
  }
  return In(body, 0).U32();
}

Bytes SitDownRequest::Write() const {
  Out out(kSitDown);
  out.U8(seat);
  return out.Take();
}

std::optional<SitDownRequest> SitDownRequest::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kSitDown);
  if (!in) {
    return std::nullopt;
  }
  SitDownRequest request;
  request.seat = in->U8();
  return request;
}

Bytes StandUpRequest::Write() const {
  return Out(kStandUp).Take();
}

Bytes BuyChipsRequest::Write() const {
  Out out(kBuyChips);
  out.I32(amount);
  out.U8(source);
  return out.Take();
}

std::optional<BuyChipsRequest> BuyChipsRequest::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kBuyChips);
  if (!in) {
    return std::nullopt;
  }
  BuyChipsRequest request;
  request.amount = in->I32();
  request.source = in->U8();
  return request;
}

Bytes ReadyRequest::Write() const {
  Out out(kReady);
  out.I32(stage);
  return out.Take();
}

std::optional<ReadyRequest> ReadyRequest::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kReady);
  if (!in) {
    return std::nullopt;
  }
  ReadyRequest request;
  request.stage = in->I32();
  return request;
}

Bytes ActionRequest::Write() const {
  Out out(kAction);
  out.I32(code);
  out.I32(amount);
  return out.Take();
}

std::optional<ActionRequest> ActionRequest::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kAction);
  if (!in) {
    return std::nullopt;
  }
  ActionRequest request;
  request.code = in->I32();
  request.amount = in->I32();
  return request;
}

Bytes Snapshot::Write() const {
  Out out(kSnapshot);
  out.I32(reserved1);
  out.I32(reserved2);
  out.I32(smallBlind);
  out.I32(bigBlind);
  for (const std::uint32_t id : userIds) {
    out.U32(id);
  }
  out.U8s(inHand);
  out.I32s(chips);
  out.I32s(roundBets);
  out.I32s(lastActions);
  out.U8s(localCards);
  out.U8s(community);
  out.I32(stage);
  out.U32(dealerUserId);
  out.U32(actingUserId);
  out.I32(actingRoundBet);
  out.I32(highestRoundBet);
  out.I32(minimumRaise);
  out.I32(reserved3);
  out.I32s(potAmounts);
  out.I32(potCount);
  out.I32(minimumTakeIn);
  out.I32(maximumTakeIn);
  out.I32(reserved4);
  return out.Take();
}

std::optional<Snapshot> Snapshot::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kSnapshot);
  if (!in) {
    return std::nullopt;
  }
  Snapshot s;
  s.reserved1 = in->I32();
  s.reserved2 = in->I32();
  s.smallBlind = in->I32();
  s.bigBlind = in->I32();
  in->U32s(s.userIds);
  in->U8s(s.inHand);
  in->I32s(s.chips);
  in->I32s(s.roundBets);
  in->I32s(s.lastActions);
  in->U8s(s.localCards);
  in->U8s(s.community);
  s.stage = in->I32();
  s.dealerUserId = in->U32();
  s.actingUserId = in->U32();
  s.actingRoundBet = in->I32();
  s.highestRoundBet = in->I32();
  s.minimumRaise = in->I32();
  s.reserved3 = in->I32();
  in->I32s(s.potAmounts);
  s.potCount = in->I32();
  s.minimumTakeIn = in->I32();
  s.maximumTakeIn = in->I32();
  s.reserved4 = in->I32();
  if (!IsPotCount(s.potCount)) {
    return std::nullopt;
  }
  return s;
}

Bytes SitResponse::Write() const {
  Out out(kSitResponse);
  out.I32(result);
  out.U32(userId);
  out.U8(seat);
  return out.Take();
}

std::optional<SitResponse> SitResponse::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kSitResponse);
  if (!in) {
    return std::nullopt;
  }
  SitResponse r;
  r.result = in->I32();
  r.userId = in->U32();
  r.seat = in->U8();
  if (!IsSeat(r.seat)) {
    return std::nullopt;
  }
  return r;
}

Bytes PurchaseResponse::Write() const {
  Out out(kPurchaseResponse);
  out.I32(result);
  out.U32(userId);
  out.U8(seat);
  out.I32(chips);
  return out.Take();
}

std::optional<PurchaseResponse> PurchaseResponse::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kPurchaseResponse);
  if (!in) {
    return std::nullopt;
  }
  PurchaseResponse r;
  r.result = in->I32();
  r.userId = in->U32();
  r.seat = in->U8();
  r.chips = in->I32();
  if (!IsSeat(r.seat)) {
    return std::nullopt;
  }
  return r;
}

Bytes StandNotice::Write() const {
  Out out(kStandNotice);
  out.I32(result);
  out.U32(userId);
  out.U8(seat);
  return out.Take();
}

std::optional<StandNotice> StandNotice::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kStandNotice);
  if (!in) {
    return std::nullopt;
  }
  StandNotice r;
  r.result = in->I32();
  r.userId = in->U32();
  r.seat = in->U8();
  if (!IsSeat(r.seat)) {
    return std::nullopt;
  }
  return r;
}

Bytes PreDeal::Write() const {
  Out out(kPreDeal);
  out.U8s(inHand);
  for (const HoleCards& cards : holeCards) {
    out.U8s(cards);
  }
  out.U8(dealerSeat);
  out.U8(smallBlindSeat);
  out.U8(bigBlindSeat);
  out.I32(smallBlind);
  out.I32(bigBlind);
  out.I32(reserved);
  out.I32s(chips);
  return out.Take();
}

std::optional<PreDeal> PreDeal::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kPreDeal);
  if (!in) {
    return std::nullopt;
  }
  PreDeal p;
  in->U8s(p.inHand);
  for (HoleCards& cards : p.holeCards) {
    in->U8s(cards);
  }
  p.dealerSeat = in->U8();
  p.smallBlindSeat = in->U8();
  p.bigBlindSeat = in->U8();
  p.smallBlind = in->I32();
  p.bigBlind = in->I32();
  p.reserved = in->I32();
  in->I32s(p.chips);
  if (!IsSeat(p.dealerSeat) || !IsSeat(p.smallBlindSeat) || !IsSeat(p.bigBlindSeat)) {
    return std::nullopt;
  }
  return p;
}

Bytes Deal::Write() const {
  Out out(kDeal);
  out.I32(stage);
  out.U8s(cards);
  out.U8s(reserved1);
  out.I32(reserved2);
  return out.Take();
}

std::optional<Deal> Deal::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kDeal);
  if (!in) {
    return std::nullopt;
  }
  Deal d;
  d.stage = in->I32();
  in->U8s(d.cards);
  in->U8s(d.reserved1);
  d.reserved2 = in->I32();
  return d;
}

Bytes Result::Write() const {
  Out out(kResult);
  out.U8(endedByFolds);
  for (const HoleCards& cards : holeCards) {
    out.U8s(cards);
  }
  for (const auto& cards : bestCards) {
    out.U8s(cards);
  }
  out.I32s(handTypes);
  out.U8s(reserved);
  out.I32(potCount);
  for (const std::int32_t value : payoutList) {
    out.I32(value);
  }
  return out.Take();
}

std::optional<Result> Result::Read(const void* body, int length) {
  auto in = Open(body, length, kHeadSize, kResult);
  if (!in) {
    return std::nullopt;
  }
  Result r;
  r.endedByFolds = in->U8();
  for (HoleCards& cards : r.holeCards) {
    in->U8s(cards);
  }
  for (auto& cards : r.bestCards) {
    in->U8s(cards);
  }
  in->I32s(r.handTypes);
  in->U8s(r.reserved);
  r.potCount = in->I32();
  if (!IsPotCount(r.potCount)) {
    return std::nullopt;
  }
  // Whole values only: a trailing part of one is not read.
  r.payoutList.resize(static_cast<std::size_t>((length - kHeadSize) / 4));
  for (std::int32_t& value : r.payoutList) {
    value = in->I32();
  }
  return r;
}

std::vector<PotPayout> Result::Payouts() const {
  std::vector<PotPayout> pots;
  std::size_t next = 0;
  bool cut = false;
  for (int pot = 0; pot < potCount && next < payoutList.size() && !cut; ++pot) {
    const std::int32_t winners = payoutList[next++];
    PotPayout payout;
    for (std::int32_t i = 0; i < winners; ++i) {
      if (next + 2 > payoutList.size()) {
        cut = true;
        break;
      }
      payout.winners.push_back({static_cast<std::uint32_t>(payoutList[next]), payoutList[next + 1]});
      next += 2;
    }
    pots.push_back(std::move(payout));
  }
  return pots;
}

Bytes NeedAction::Write() const {
  Out out(kNeedAction);
  out.U32(actingUserId);
  out.U8(actingSeat);
  out.I32(ownRoundBet);
  out.I32(highestRoundBet);
  out.I32(minimumRaise);
  out.I32(reserved);
  out.I32s(chips);
  return out.Take();
}

std::optional<NeedAction> NeedAction::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kNeedAction);
  if (!in) {
    return std::nullopt;
  }
  NeedAction n;
  n.actingUserId = in->U32();
  n.actingSeat = in->U8();
  n.ownRoundBet = in->I32();
  n.highestRoundBet = in->I32();
  n.minimumRaise = in->I32();
  n.reserved = in->I32();
  in->I32s(n.chips);
  if (!IsSeat(n.actingSeat)) {
    return std::nullopt;
  }
  return n;
}

Bytes ActionExecuted::Write() const {
  Out out(kActionExecuted);
  out.I32(result);
  out.U32(reserved);
  out.U8(seat);
  out.I32(code);
  out.I32(amount);
  return out.Take();
}

std::optional<ActionExecuted> ActionExecuted::Read(const void* body, int length) {
  auto in = Open(body, length, kSize, kActionExecuted);
  if (!in) {
    return std::nullopt;
  }
  ActionExecuted a;
  a.result = in->I32();
  a.reserved = in->U32();
  a.seat = in->U8();
  a.code = in->I32();
  a.amount = in->I32();
  if (!IsSeat(a.seat)) {
    return std::nullopt;
  }
  return a;
}

Bytes PotValues::Write() const {
  Out out(kPotValues);
  out.I32s(amounts);
  out.I32(potCount);
  for (const auto& seats : seatLists) {
    out.U8(static_cast<std::uint8_t>(seats.size()));
    for (const std::uint8_t seat : seats) {
      out.U8(seat);
    }
  }
  return out.Take();
}

std::optional<PotValues> PotValues::Read(const void* body, int length) {
  auto in = Open(body, length, kHeadSize, kPotValues);
  if (!in) {
    return std::nullopt;
  }
  PotValues p;
  in->I32s(p.amounts);
  p.potCount = in->I32();
  if (!IsPotCount(p.potCount)) {
    return std::nullopt;
  }
  // The seat lists are read byte by byte up to the message's end.
  int offset = kHeadSize;
  const auto* bytes = static_cast<const std::uint8_t*>(body);
  for (int pot = 0; pot < p.potCount && offset < length; ++pot) {
    const int count = bytes[offset++];
    if (count > kSeats) {
      return std::nullopt;
    }
    std::vector<std::uint8_t> seats;
    for (int i = 0; i < count && offset < length; ++i) {
      const std::uint8_t seat = bytes[offset++];
      if (!IsSeat(seat)) {
        return std::nullopt;
      }
      seats.push_back(seat);
    }
    p.seatLists.push_back(std::move(seats));
  }
  return p;
}

std::vector<PotValues::Pot> PotValues::Pots() const {
  std::vector<Pot> pots;
  for (int i = 0; i < potCount; ++i) {
    if (amounts[i] == 0) {
      continue;
    }
    Pot pot;
    pot.amount = amounts[i];
    if (i < static_cast<int>(seatLists.size())) {
      pot.seats = seatLists[i];
    }
    pots.push_back(std::move(pot));
  }
  return pots;
}

Bytes OpcodeOnly::Write() const {
  return Out(opcode).Take();
}

std::optional<OpcodeOnly> OpcodeOnly::Read(const void* body, int length) {
  const auto opcode = OpcodeOf(body, length);
  if (!opcode) {
    return std::nullopt;
  }
  return OpcodeOnly{*opcode};
}

}  // namespace Holdem
