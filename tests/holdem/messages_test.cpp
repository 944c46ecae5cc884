// The packed structures: sizes and offsets as the server lays them out, and the bodies a reader refuses.
#include <gtest/gtest.h>
#include <cstring>

#include "games/holdem/messages.h"

namespace Holdem {
namespace {

// Writes the value low byte first over four bytes already in the body; offset + 3 must lie inside
// it. The shift works on the unsigned value, so -1 becomes four bytes of 0xFF.
void PutI32(Bytes& bytes, int offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
  }
}

// Each request starts with its four-byte opcode, low byte first, and the fields follow without
// padding, so the first field is at index 4.
TEST(HoldemMessages, RequestsHaveTheirExactBytes) {
  EXPECT_EQ(SitDownRequest{7}.Write(), (Bytes{0x03, 0x29, 0xFC, 0x02, 7}));
  EXPECT_EQ(StandUpRequest{}.Write(), (Bytes{0x04, 0x29, 0xFC, 0x02}));
  // The amount goes out as 4 3 2 1 and the source takes a single byte, nine bytes in all.
  EXPECT_EQ((BuyChipsRequest{0x01020304, kBuyChosen}.Write()), (Bytes{0x05, 0x29, 0xFC, 0x02, 4, 3, 2, 1, 1}));
  EXPECT_EQ(ReadyRequest{1}.Write(), (Bytes{0x06, 0x29, 0xFC, 0x02, 1, 0, 0, 0}));
  // The amount is signed: -2 is written as FE FF FF FF.
  EXPECT_EQ((ActionRequest{kRaise, -2}.Write()), (Bytes{0x07, 0x29, 0xFC, 0x02, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(HoldemMessages, EveryStructureHasItsSizeAndReadsBackWhatWasWritten) {
  Snapshot snapshot;
  snapshot.smallBlind = 50;
  // The last seat, with an id whose top bit is set, shows both that the array is written to its
  // end and that ids stay unsigned.
  snapshot.userIds[8] = 0xFEDCBA98;
  snapshot.chips[0] = 123456;
  snapshot.lastActions[8] = kAllIn;
  snapshot.community = {141, 132, 0, 0, 0};
  snapshot.potAmounts[1] = 700;
  snapshot.potCount = 2;
  snapshot.maximumTakeIn = 40000;
  const Bytes bytes = snapshot.Write();
  // Stops the test here on a wrong size, since the lines below index into the body.
  ASSERT_EQ(bytes.size(), 260u);
  // Seat chips start at the odd offset 65: a field-by-field read finds them where an aligned load would not.
  EXPECT_EQ(bytes[65], 0x40);
  EXPECT_EQ(bytes[66], 0xE2);
  EXPECT_EQ(bytes[67], 0x01);
  EXPECT_EQ(bytes[175], 141);
  const auto read = Snapshot::Read(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->userIds[8], 0xFEDCBA98u);
  EXPECT_EQ(read->chips[0], 123456);
  EXPECT_EQ(read->lastActions[8], kAllIn);
  EXPECT_EQ(read->community[1], 132);
  EXPECT_EQ(read->potAmounts[1], 700);
  EXPECT_EQ(read->maximumTakeIn, 40000);

  // These are sizes of default structures. PotValues and Result carry lists after their fixed
  // part, so 44 and 180 are their heads alone.
  EXPECT_EQ(SitResponse{}.Write().size(), 13u);
  EXPECT_EQ(PurchaseResponse{}.Write().size(), 17u);
  EXPECT_EQ(StandNotice{}.Write().size(), 13u);
  EXPECT_EQ(PreDeal{}.Write().size(), 82u);
  EXPECT_EQ(Deal{}.Write().size(), 22u);
  EXPECT_EQ(Result{}.Write().size(), 180u);
  EXPECT_EQ(NeedAction{}.Write().size(), 61u);
  EXPECT_EQ(ActionExecuted{}.Write().size(), 21u);
  EXPECT_EQ(PotValues{}.Write().size(), 44u);

  PreDeal deal;
  deal.holeCards[4] = {141, 22};
  deal.dealerSeat = 3;
  deal.bigBlindSeat = 5;
  deal.chips[8] = -1;
  const Bytes dealBytes = deal.Write();
  // Hole cards start at 13 and take two bytes a seat: seat 4 begins at 13 + 2 * 4 = 21, and the
  // nine pairs end at 31, where the dealer's seat stands.
  EXPECT_EQ(dealBytes[13 + 8], 141);
  EXPECT_EQ(dealBytes[31], 3);
  const auto dealRead = PreDeal::Read(dealBytes.data(), 82);
  ASSERT_TRUE(dealRead);
  EXPECT_EQ(dealRead->holeCards[4][1], 22);
  EXPECT_EQ(dealRead->bigBlindSeat, 5);
  EXPECT_EQ(dealRead->chips[8], -1);

  NeedAction need;
  need.actingSeat = 2;
  need.minimumRaise = 200;
  need.chips[1] = 999;
  const Bytes needBytes = need.Write();
  const auto needRead = NeedAction::Read(needBytes.data(), 61);
  ASSERT_TRUE(needRead);
  EXPECT_EQ(needRead->minimumRaise, 200);
  EXPECT_EQ(needRead->chips[1], 999);
}

TEST(HoldemMessages, ShortBodiesOtherOpcodesAndSeatsOrPotCountsOutOfRangeAreRefused) {
  const Bytes snapshot = Snapshot{}.Write();
  // One byte less than the 260 of the structure is enough to refuse it.
  EXPECT_FALSE(Snapshot::Read(snapshot.data(), 259));
  EXPECT_FALSE(Snapshot::Read(nullptr, 260));
  const Bytes sit = SitResponse{}.Write();
  // Both structures are 13 bytes long, so the length cannot tell them apart and the opcode has to.
  EXPECT_FALSE(StandNotice::Read(sit.data(), 13)) << "another opcode";
  EXPECT_FALSE(SitResponse::Read(sit.data(), 12));
  // The temporary body lives until the end of the whole expression, so the pointer is still good
  // while Read runs.
  EXPECT_FALSE(Result::Read(Result{}.Write().data(), 179));
  EXPECT_FALSE(PotValues::Read(PotValues{}.Write().data(), 43));
  // Three bytes cannot hold even the opcode.
  EXPECT_FALSE(OpcodeOnly::Read(sit.data(), 3));

  // Seats run from 0 to 8, so 9 is the first value past the ring and 255 the largest a byte can
  // hold.
  for (const int seat : {9, 255}) {
    SitResponse response;
    response.seat = static_cast<std::uint8_t>(seat);
    EXPECT_FALSE(SitResponse::Read(response.Write().data(), 13)) << seat;
    ActionExecuted action;
    action.seat = static_cast<std::uint8_t>(seat);
    EXPECT_FALSE(ActionExecuted::Read(action.Write().data(), 21)) << seat;
    NeedAction need;
    need.actingSeat = static_cast<std::uint8_t>(seat);
    EXPECT_FALSE(NeedAction::Read(need.Write().data(), 61)) << seat;
    PreDeal deal;
    deal.dealerSeat = static_cast<std::uint8_t>(seat);
    EXPECT_FALSE(PreDeal::Read(deal.Write().data(), 82)) << seat;
  }
  // A count may be 0 to 9. The bad one is patched into bytes already written, so Write runs with
  // the default count and only Read meets the bad value.
  for (const int count : {-1, 10}) {
    Bytes bytes = Snapshot{}.Write();
    PutI32(bytes, 244, count);
    EXPECT_FALSE(Snapshot::Read(bytes.data(), 260)) << count;
    Bytes pots = PotValues{}.Write();
    // The count follows the opcode and nine four-byte amounts: 4 + 9 * 4 = 40.
    PutI32(pots, 40, count);
    EXPECT_FALSE(PotValues::Read(pots.data(), 44)) << count;
    Bytes result = Result{}.Write();
    PutI32(result, 176, count);
    EXPECT_FALSE(Result::Read(result.data(), 180)) << count;
  }
  // A longer body than the structure is read as far as the structure goes.
  Bytes longer = SitResponse{0, 77, 4}.Write();
  longer.push_back(0xAA);
  ASSERT_TRUE(SitResponse::Read(longer.data(), 14));
  EXPECT_EQ(SitResponse::Read(longer.data(), 14)->userId, 77u);
}

TEST(HoldemMessages, PotSeatListsAreBoundedByTheMessageAndEmptyPotsDropped) {
  PotValues pots;
  pots.amounts = {300, 0, 150};
  pots.potCount = 3;
  // One list for each counted pot, in pot order; the pot of 0 has a list too.
  pots.seatLists = {{0, 4, 8}, {2}, {4, 8}};
  Bytes bytes = pots.Write();
  auto read = PotValues::Read(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_TRUE(read);
  const auto kept = read->Pots();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].amount, 300);
  EXPECT_EQ(kept[0].seats, (std::vector<std::uint8_t>{0, 4, 8}));
  EXPECT_EQ(kept[1].amount, 150);
  // The list of the dropped pot is still read past. If it were not, the pot of 150 would get seat
  // 2 instead of seats 4 and 8.
  EXPECT_EQ(kept[1].seats, (std::vector<std::uint8_t>{4, 8}));

  // Cut inside the last list: what was there is kept, nothing past the end is read.
  read = PotValues::Read(bytes.data(), static_cast<int>(bytes.size()) - 1);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Pots()[1].seats, (std::vector<std::uint8_t>{4}));

  // A seat out of range or a list longer than the ring refuses the message.
  bytes.back() = 9;
  EXPECT_FALSE(PotValues::Read(bytes.data(), static_cast<int>(bytes.size())));
  PotValues crowded;
  crowded.potCount = 1;
  crowded.amounts[0] = 10;
  // Seat 1 is valid and the body is complete, so it is the length of ten on a ring of nine that
  // refuses this one.
  crowded.seatLists = {std::vector<std::uint8_t>(10, 1)};
  const Bytes crowdedBytes = crowded.Write();
  EXPECT_FALSE(PotValues::Read(crowdedBytes.data(), static_cast<int>(crowdedBytes.size())));

  PotValues none;
  const Bytes noneBytes = none.Write();
  EXPECT_TRUE(PotValues::Read(noneBytes.data(), 44)->Pots().empty()) << "a count of 0 clears all pots";
}

// The payout list has no fixed stride: each pot gives its number of winners, then a user id and an
// amount for each of them. A reader has to walk it from the start to find a later pot.
TEST(HoldemMessages, PayoutsFollowThePotCountAndStopWhereTheListEnds) {
  Result result;
  result.potCount = 2;
  // The first pot has one winner, 1001 with 500. The second has two, 1002 and 1003 with 75 each.
  // That makes eight values, the 32 bytes after the head.
  result.payoutList = {1, 1001, 500, 2, 1002, 75, 1003, 75};
  Bytes bytes = result.Write();
  ASSERT_EQ(bytes.size(), 180u + 32u);
  auto read = Result::Read(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_TRUE(read);
  auto pots = read->Payouts();
  ASSERT_EQ(pots.size(), 2u);
  ASSERT_EQ(pots[1].winners.size(), 2u);
  EXPECT_EQ(pots[1].winners[1].userId, 1003u);
  EXPECT_EQ(pots[1].winners[1].amount, 75);

  // Three bytes short: the last whole value is gone, and with it the last winner; the rest still pays.
  read = Result::Read(bytes.data(), static_cast<int>(bytes.size()) - 3);
  ASSERT_TRUE(read);
  // 29 bytes are left after the head, which is seven whole values and one byte that is dropped.
  EXPECT_EQ(read->payoutList.size(), 7u);
  pots = read->Payouts();
  ASSERT_EQ(pots.size(), 2u);
  // The second pot still announces two winners, but 1003 has lost its amount and is left out
  // rather than paid a partial value.
  EXPECT_EQ(pots[1].winners.size(), 1u);

  // A pot count larger than the list pays what the list holds, one past the nine pots is refused; a count of 0 pays
  // nothing.
  PutI32(bytes, 176, 9);
  EXPECT_EQ(Result::Read(bytes.data(), static_cast<int>(bytes.size()))->Payouts().size(), 2u);
  PutI32(bytes, 176, 40);
  EXPECT_FALSE(Result::Read(bytes.data(), static_cast<int>(bytes.size())));
  // The list is still in the body; the count alone decides that nothing is paid.
  PutI32(bytes, 176, 0);
  EXPECT_TRUE(Result::Read(bytes.data(), static_cast<int>(bytes.size()))->Payouts().empty());
  // A head alone is a result without payouts.
  EXPECT_TRUE(Result::Read(bytes.data(), 180)->payoutList.empty());
}

}  // namespace
}  // namespace Holdem
