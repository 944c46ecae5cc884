/*
 * Turns message records into bodies and back. Each record with fields has one list naming them in
 * body order, and WriteBody and ReadBody run that list over an Out or an In, so both directions
 * share one layout. Open checks length and opcode once, before a field is read, since In itself
 * has no bounds check. Many of the Read methods then reject seats or pot counts out of range.
 * Result and PotValues carry a tail of variable length, which they read by hand after the fixed
 * head.
 */
#include "games/holdem/messages.h"

#include <cstring>

namespace Holdem {

namespace {

// Writes fields one after the other, little-endian, whatever the machine's own order.
class Out {
 public:
  // The opcode goes in first, so a body made through Out starts with the four bytes that OpcodeOf
  // and Open look at.
  explicit Out(std::uint32_t opcode) { U32(opcode); }
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U32(std::uint32_t value) {
    // Lowest byte first: 50080003 is 0x02FC2903 and goes out as 03 29 FC 02.
    for (int shift = 0; shift < 32; shift += 8) {
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  // The cast keeps the bit pattern, so -1 is written as four FF bytes and In::I32 turns it back
  // into -1.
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
  template <std::size_t N>
  void U32s(const std::array<std::uint32_t, N>& values) {
    for (const std::uint32_t value : values) {
      U32(value);
    }
  }
  // Moves the buffer out, so it is the last call on an Out.
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

// Reads fields one after the other from a body already known to hold them all; each call fills the field it is
// given, so that one list of a record's fields serves an Out and an In alike.
class In {
 public:
  // Borrows the body without copying it: the bytes must outlive the reader, and the caller must
  // have checked that they reach past the last field read.
  In(const void* body, int offset) : bytes_(static_cast<const std::uint8_t*>(body)), offset_(offset) {}
  void U8(std::uint8_t& value) { value = bytes_[offset_++]; }
  void U32(std::uint32_t& value) {
    value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      // Widened before the shift, because a plain byte would be promoted to int and a top byte of
      // 0x80 or more would be shifted into the sign bit.
      value |= static_cast<std::uint32_t>(bytes_[offset_++]) << shift;
    }
  }
  void I32(std::int32_t& value) {
    std::uint32_t bits = 0;
    U32(bits);
    value = static_cast<std::int32_t>(bits);
  }
  template <class T, std::size_t N>
  void U8s(std::array<T, N>& values) {
    for (T& value : values) {
      U8(value);
    }
  }
  template <std::size_t N>
  void I32s(std::array<std::int32_t, N>& values) {
    for (std::int32_t& value : values) {
      I32(value);
    }
  }
  template <std::size_t N>
  void U32s(std::array<std::uint32_t, N>& values) {
    for (std::uint32_t& value : values) {
      U32(value);
    }
  }

 private:
  const std::uint8_t* bytes_;
  int offset_;
};

// A reader past the opcode, or nothing when the body is shorter than size or carries another opcode.
std::optional<In> Open(const void* body, int length, int size, std::uint32_t opcode) {
  // Only a body that is too short fails on length; extra bytes pass, which the records with a tail
  // depend on. An empty result from OpcodeOf also compares unequal to the opcode.
  if (body == nullptr || length < size || OpcodeOf(body, length) != opcode) {
    return std::nullopt;
  }
  // Starts at byte 4, just after the opcode, where a record's first field lies.
  return In(body, 4);
}

// The record's body: its opcode, then the fields as its list names them.
template <class Record, class Fields>
Bytes WriteBody(std::uint32_t opcode, const Record& record, Fields fields) {
  // The record is const here, so a field list sees its members as const and can only hand them to
  // Out.
  Out out(opcode);
  fields(out, record);
  return out.Take();
}

// The record a body holds, or nothing when the body is shorter than size or carries another opcode.
template <class Record, class Fields>
std::optional<Record> ReadBody(const void* body, int length, int size, std::uint32_t opcode, Fields fields) {
  // The size passed in must cover the opcode and every byte the field list reads. It is the only
  // guard on the reads below, so a field added to a list has to be added to the record's kSize or
  // kHeadSize too.
  auto in = Open(body, length, size, opcode);
  if (!in) {
    return std::nullopt;
  }
  Record record;
  fields(*in, record);
  return record;
}

bool IsSeat(int seat) {
  // Seats run from 0 to 8, so kNoSeat (255) is refused, and a seat that passes can index a PerSeat
  // array.
  return seat >= 0 && seat < kSeats;
}

bool IsPotCount(int count) {
  // A count rather than an index, so 9 itself is allowed. Result::Payouts and PotValues::Pots use
  // it as their loop bound.
  return count >= 0 && count <= kMaxPots;
}

// Each record's fields in the order its body holds them, one list for both ways: `io` is an Out when the record is
// written and an In when it is read.
constexpr auto kSitDownFields = [](auto& io, auto& r) { io.U8(r.seat); };

constexpr auto kBuyChipsFields = [](auto& io, auto& r) {
  io.I32(r.amount);
  io.U8(r.source);
};

constexpr auto kReadyFields = [](auto& io, auto& r) { io.I32(r.stage); };

constexpr auto kActionFields = [](auto& io, auto& r) {
  io.I32(r.code);
  io.I32(r.amount);
};

// The order is the message layout: swapping two lines moves both fields in the body. With the
// opcode the fields add up to the 260 bytes of kSize. Reserved fields are carried along to keep
// those after them at their offsets.
constexpr auto kSnapshotFields = [](auto& io, auto& s) {
  io.I32(s.reserved1);
  io.I32(s.reserved2);
  io.I32(s.smallBlind);
  io.I32(s.bigBlind);
  io.U32s(s.userIds);
  io.U8s(s.inHand);
  io.I32s(s.chips);
  io.I32s(s.roundBets);
  io.I32s(s.lastActions);
  io.U8s(s.localCards);
  io.U8s(s.community);
  io.I32(s.stage);
  io.U32(s.dealerUserId);
  io.U32(s.actingUserId);
  io.I32(s.actingRoundBet);
  io.I32(s.highestRoundBet);
  io.I32(s.minimumRaise);
  io.I32(s.reserved3);
  io.I32s(s.potAmounts);
  io.I32(s.potCount);
  io.I32(s.minimumTakeIn);
  io.I32(s.maximumTakeIn);
  io.I32(s.reserved4);
};

// The sit answer and the stand notice: a result, whose seat it is and the seat.
constexpr auto kSeatNoticeFields = [](auto& io, auto& r) {
  io.I32(r.result);
  io.U32(r.userId);
  io.U8(r.seat);
};

constexpr auto kPurchaseFields = [](auto& io, auto& r) {
  // The first 13 bytes match a seat notice; the chip count follows and makes 17.
  kSeatNoticeFields(io, r);
  io.I32(r.chips);
};

constexpr auto kPreDealFields = [](auto& io, auto& p) {
  io.U8s(p.inHand);
  // Seat by seat, both cards of one seat before the next seat's: 18 bytes in all.
  for (auto& cards : p.holeCards) {
    io.U8s(cards);
  }
  io.U8(p.dealerSeat);
  io.U8(p.smallBlindSeat);
  io.U8(p.bigBlindSeat);
  io.I32(p.smallBlind);
  io.I32(p.bigBlind);
  io.I32(p.reserved);
  io.I32s(p.chips);
};

constexpr auto kDealFields = [](auto& io, auto& d) {
  io.I32(d.stage);
  io.U8s(d.cards);
  io.U8s(d.reserved1);
  io.I32(d.reserved2);
};

// The result's head; the payout list follows it to the body's end.
constexpr auto kResultHeadFields = [](auto& io, auto& r) {
  io.U8(r.endedByFolds);
  for (auto& cards : r.holeCards) {
    io.U8s(cards);
  }
  for (auto& cards : r.bestCards) {
    io.U8s(cards);
  }
  io.I32s(r.handTypes);
  // These 72 bytes have to be consumed so that potCount is read from offset 176, the last four
  // bytes of the 180-byte head.
  io.U8s(r.reserved);
  io.I32(r.potCount);
};

constexpr auto kNeedActionFields = [](auto& io, auto& n) {
  io.U32(n.actingUserId);
  io.U8(n.actingSeat);
  io.I32(n.ownRoundBet);
  io.I32(n.highestRoundBet);
  io.I32(n.minimumRaise);
  io.I32(n.reserved);
  io.I32s(n.chips);
};

constexpr auto kActionExecutedFields = [](auto& io, auto& a) {
  io.I32(a.result);
  io.U32(a.reserved);
  io.U8(a.seat);
  io.I32(a.code);
  io.I32(a.amount);
};

// The pot values' head; the seat lists follow it to the body's end.
constexpr auto kPotValuesHeadFields = [](auto& io, auto& p) {
  io.I32s(p.amounts);
  io.I32(p.potCount);
};

}  // namespace

std::optional<std::uint32_t> OpcodeOf(const void* body, int length) {
  if (body == nullptr || length < 4) {
    return std::nullopt;
  }
  std::uint32_t opcode = 0;
  // Reads from offset 0, unlike Open, which starts past the opcode.
  In(body, 0).U32(opcode);
  return opcode;
}

Bytes SitDownRequest::Write() const {
  return WriteBody(kSitDown, *this, kSitDownFields);
}

std::optional<SitDownRequest> SitDownRequest::Read(const void* body, int length) {
  return ReadBody<SitDownRequest>(body, length, kSize, kSitDown, kSitDownFields);
}

Bytes StandUpRequest::Write() const {
  // No fields follow, so the body is the opcode's four bytes alone.
  return Out(kStandUp).Take();
}

Bytes BuyChipsRequest::Write() const {
  return WriteBody(kBuyChips, *this, kBuyChipsFields);
}

std::optional<BuyChipsRequest> BuyChipsRequest::Read(const void* body, int length) {
  return ReadBody<BuyChipsRequest>(body, length, kSize, kBuyChips, kBuyChipsFields);
}

Bytes ReadyRequest::Write() const {
  return WriteBody(kReady, *this, kReadyFields);
}

std::optional<ReadyRequest> ReadyRequest::Read(const void* body, int length) {
  return ReadBody<ReadyRequest>(body, length, kSize, kReady, kReadyFields);
}

Bytes ActionRequest::Write() const {
  return WriteBody(kAction, *this, kActionFields);
}

std::optional<ActionRequest> ActionRequest::Read(const void* body, int length) {
  return ReadBody<ActionRequest>(body, length, kSize, kAction, kActionFields);
}

Bytes Snapshot::Write() const {
  return WriteBody(kSnapshot, *this, kSnapshotFields);
}

std::optional<Snapshot> Snapshot::Read(const void* body, int length) {
  auto s = ReadBody<Snapshot>(body, length, kSize, kSnapshot, kSnapshotFields);
  // Tested after the read, as the count lies near the end of the body: 9 is kept, while 10 or -1
  // discards the whole snapshot.
  if (s && !IsPotCount(s->potCount)) {
    return std::nullopt;
  }
  return s;
}

Bytes SitResponse::Write() const {
  return WriteBody(kSitResponse, *this, kSeatNoticeFields);
}

std::optional<SitResponse> SitResponse::Read(const void* body, int length) {
  auto r = ReadBody<SitResponse>(body, length, kSize, kSitResponse, kSeatNoticeFields);
  // Checked whatever the result code says, so a response that is returned has a seat fit for
  // indexing.
  if (r && !IsSeat(r->seat)) {
    return std::nullopt;
  }
  return r;
}

Bytes PurchaseResponse::Write() const {
  return WriteBody(kPurchaseResponse, *this, kPurchaseFields);
}

std::optional<PurchaseResponse> PurchaseResponse::Read(const void* body, int length) {
  auto r = ReadBody<PurchaseResponse>(body, length, kSize, kPurchaseResponse, kPurchaseFields);
  if (r && !IsSeat(r->seat)) {
    return std::nullopt;
  }
  return r;
}

Bytes StandNotice::Write() const {
  return WriteBody(kStandNotice, *this, kSeatNoticeFields);
}

std::optional<StandNotice> StandNotice::Read(const void* body, int length) {
  auto r = ReadBody<StandNotice>(body, length, kSize, kStandNotice, kSeatNoticeFields);
  if (r && !IsSeat(r->seat)) {
    return std::nullopt;
  }
  return r;
}

Bytes PreDeal::Write() const {
  return WriteBody(kPreDeal, *this, kPreDealFields);
}

std::optional<PreDeal> PreDeal::Read(const void* body, int length) {
  auto p = ReadBody<PreDeal>(body, length, kSize, kPreDeal, kPreDealFields);
  // One bad seat among the three is enough to discard the message.
  if (p && (!IsSeat(p->dealerSeat) || !IsSeat(p->smallBlindSeat) || !IsSeat(p->bigBlindSeat))) {
    return std::nullopt;
  }
  return p;
}

Bytes Deal::Write() const {
  return WriteBody(kDeal, *this, kDealFields);
}

std::optional<Deal> Deal::Read(const void* body, int length) {
  return ReadBody<Deal>(body, length, kSize, kDeal, kDealFields);
}

Bytes Result::Write() const {
  Out out(kResult);
  kResultHeadFields(out, *this);
  // The list goes out as it stands, without a count of its own: Read works out its length from the
  // body's, so three values make a body of 192 bytes.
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
  kResultHeadFields(*in, r);
  // Bounds the count before the tail is read; Payouts loops up to it.
  if (!IsPotCount(r.potCount)) {
    return std::nullopt;
  }
  // Whole values only: a trailing part of one is not read.
  r.payoutList.resize(static_cast<std::size_t>((length - kHeadSize) / 4));
  // The reader already stands at byte 180 after the head. A body of 190 bytes leaves 10, which
  // give two values and two unread bytes.
  for (std::int32_t& value : r.payoutList) {
    in->I32(value);
  }
  return r;
}

// Walks the flat list with one cursor. With potCount 2, the list 1, 501, 300, 2, 501, 50, 502, 50
// gives a first pot paying 300 to user 501 and a second paying 50 each to 501 and 502.
std::vector<PotPayout> Result::Payouts() const {
  std::vector<PotPayout> pots;
  std::size_t next = 0;
  bool cut = false;
  for (int pot = 0; pot < potCount && next < payoutList.size() && !cut; ++pot) {
    // The count is taken as sent. Zero or a negative number runs no inner step and yields a pot
    // without winners; one too large is stopped by the list's end.
    const std::int32_t winners = payoutList[next++];
    PotPayout payout;
    for (std::int32_t i = 0; i < winners; ++i) {
      // A winner needs two values. When fewer are left, cut ends the outer loop as well, since a
      // lone leftover would otherwise be taken for the next pot's winner count. Winners already
      // read for this pot are kept.
      if (next + 2 > payoutList.size()) {
        cut = true;
        break;
      }
      // User ids are unsigned but travel in a signed list; the cast restores their bits.
      payout.winners.push_back({static_cast<std::uint32_t>(payoutList[next]), payoutList[next + 1]});
      next += 2;
    }
    pots.push_back(std::move(payout));
  }
  return pots;
}

Bytes NeedAction::Write() const {
  return WriteBody(kNeedAction, *this, kNeedActionFields);
}

std::optional<NeedAction> NeedAction::Read(const void* body, int length) {
  auto n = ReadBody<NeedAction>(body, length, kSize, kNeedAction, kNeedActionFields);
  // Only the seat is range-checked; the bets, the chips and the user id are passed on as received.
  if (n && !IsSeat(n->actingSeat)) {
    return std::nullopt;
  }
  return n;
}

Bytes ActionExecuted::Write() const {
  return WriteBody(kActionExecuted, *this, kActionExecutedFields);
}

std::optional<ActionExecuted> ActionExecuted::Read(const void* body, int length) {
  auto a = ReadBody<ActionExecuted>(body, length, kSize, kActionExecuted, kActionExecutedFields);
  if (a && !IsSeat(a->seat)) {
    return std::nullopt;
  }
  return a;
}

Bytes PotValues::Write() const {
  Out out(kPotValues);
  kPotValuesHeadFields(out, *this);
  for (const auto& seats : seatLists) {
    // Each list is one count byte followed by that many seat bytes, the form Read takes apart.
    out.U8(static_cast<std::uint8_t>(seats.size()));
    for (const std::uint8_t seat : seats) {
      out.U8(seat);
    }
  }
  return out.Take();
}

std::optional<PotValues> PotValues::Read(const void* body, int length) {
  // Reads the fixed head only. The In used for it is gone afterwards, so the tail is walked with
  // an offset of its own.
  auto p = ReadBody<PotValues>(body, length, kHeadSize, kPotValues, kPotValuesHeadFields);
  if (!p || !IsPotCount(p->potCount)) {
    return std::nullopt;
  }
  // The seat lists are read byte by byte up to the message's end.
  int offset = kHeadSize;
  const auto* bytes = static_cast<const std::uint8_t*>(body);
  // With potCount 2, the tail 2, 0, 3, 1 gives the first pot seats 0 and 3. The second announces
  // one seat but the body ends, so an empty list is stored for it. Had the tail ended after the 3,
  // there would be only one list.
  for (int pot = 0; pot < p->potCount && offset < length; ++pot) {
    const int count = bytes[offset++];
    // More seats than the table has means a malformed message and discards it all, unlike a list
    // that merely runs out of bytes.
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
    p->seatLists.push_back(std::move(seats));
  }
  return p;
}

std::vector<PotValues::Pot> PotValues::Pots() const {
  std::vector<Pot> pots;
  // Indexes amounts by potCount, so the count must not exceed 9; Read ensures that, and a record
  // filled by hand has to keep to it.
  for (int i = 0; i < potCount; ++i) {
    // Skipping shifts later pots down: amounts 100, 0, 40 give two pots, and the second still
    // takes its seats from list 2 because i counts the original positions.
    if (amounts[i] == 0) {
      continue;
    }
    Pot pot;
    pot.amount = amounts[i];
    // Read may have stored fewer lists than potCount; such a pot keeps its amount and has no
    // seats.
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
  // Takes whatever opcode the body carries instead of expecting one, and ignores the bytes after
  // it. Only a null body or one under four bytes gives nothing.
  const auto opcode = OpcodeOf(body, length);
  if (!opcode) {
    return std::nullopt;
  }
  return OpcodeOnly{*opcode};
}

}  // namespace Holdem
