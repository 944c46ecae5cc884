/*
 * Holds the fishing messages to bytes written out by hand, so that encoder and decoder are checked
 * against the wire format and not just against each other. Encode's output is compared with a Body
 * made of a message number and its fields, and Decode is given such a Body before the fields are
 * read. The add-fish message goes both ways through RoundTrip. Bodies that end too early must be
 * refused, and the last test pins the thresholds that pick the shots and the catch effects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/fish/messages.h"
#include "protocol/record_bytes.h"

namespace Fish {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;
using protocol_test::RoundTrip;

TEST(FishMessages, RequestsFromKnownBytes) {
  MSG_FISH_FIRE_REQUEST fire;
  fire.angle = -30;  // zigzag: 59
  // 0x08 is field 1 as a varint. Zigzag folds the sign into the lowest bit: -30 becomes 2 * 30 - 1
  // = 59 (0x3b), and 45 below becomes 90 (0x5a).
  EXPECT_EQ(Encode(fire), Body(50500004, {0x08, 0x3b}));
  fire.angle = 45;
  EXPECT_EQ(Encode(fire), Body(50500004, {0x08, 0x5a}));

  MSG_FISH_ADJUST_PAO_REQUEST adjust;
  adjust.size = 500;
  // 500 needs two varint bytes, low seven bits first: 0x74 + 3 * 128 = 116 + 384.
  EXPECT_EQ(Encode(adjust), Body(50500001, {0x08, 0xf4, 0x03}));

  MSG_FISH_CAPTURE_REQUEST capture;
  capture.bulletId = 7;
  capture.fishId = 300;
  EXPECT_EQ(Encode(capture), Body(50500007, {0x08, 0x07, 0x10, 0xac, 0x02}));

  // Releasing a lock and asking for the kinds carry no field at all.
  MSG_FISH_LOCK_REPORT unlock;
  EXPECT_EQ(Encode(unlock), Body(50500010, {}));
  MSG_FISH_KIND_LIST_REQUEST kinds;
  EXPECT_EQ(Encode(kinds), Body(50500012, {}));
}

TEST(FishMessages, WelcomeWithPackedSizesAndSeatMap) {
  MSG_FISH_NOTIFY_WELCOME welcome;
  // Field 2 packs the sizes 10, 20 and 50 into one run. Each field 3 is a map entry, with the seat
  // as its key in field 1 and a nested item of size and fish id in field 2.
  ASSERT_TRUE(
      Decode(welcome, Body(50500101, Join({{0x08, 0x02},
                                           Nested(0x12, {0x0a, 0x14, 0x32}),
                                           Nested(0x1a, Join({{0x08, 0x03}, Nested(0x12, {0x08, 0x14, 0x10, 0x09})})),
                                           Nested(0x1a, Join({{0x08, 0x00}, Nested(0x12, {0x08, 0x0a})})),
                                           {0x28, 0x01}}))));  // field 5 is unknown, skipped
  EXPECT_EQ(welcome.stage, 2);
  ASSERT_EQ(welcome.sizes.size(), 3u);
  EXPECT_EQ(welcome.sizes[0], 10);
  EXPECT_EQ(welcome.sizes[2], 50);
  ASSERT_EQ(welcome.seats.size(), 2u);
  // 3 and 0 are keys here, not positions: the map holds two entries.
  EXPECT_EQ(welcome.seats[3].size, 20);
  EXPECT_EQ(welcome.seats[3].fishId, 9);
  EXPECT_EQ(welcome.seats[0].size, 10);
  // The entry for seat 0 has no fish id in its bytes, so the field keeps its default.
  EXPECT_EQ(welcome.seats[0].fishId, 0);

  MSG_FISH_NOTIFY_WELCOME bare;
  ASSERT_TRUE(Decode(bare, Body(50500101, {0x08, 0x01})));
  EXPECT_TRUE(bare.sizes.empty());
  EXPECT_TRUE(bare.seats.empty());
}

TEST(FishMessages, AddFishKeepsNegativeOffsetsAndEveryField) {
  MSG_FISH_NOTIFY_ADD_FISH add;
  // The reference points into add.fish, so the item is filled completely before the second
  // emplace_back, which may move the elements.
  MSG_FISH_NOTIFY_ADD_FISH_FishItem& item = add.fish.emplace_back();
  item.fishId = 41;
  item.kind = 25;
  item.variant = 2;
  item.value = 300;
  item.trackId = 12;
  item.delay = 40;
  item.speed = 90;
  item.flags = kMirrorX | kMirrorY;
  item.dx = -5;
  item.dy = 17;
  item.angle = -180;
  add.fish.emplace_back().fishId = 42;

  const Bytes bytes = Encode(add);
  // The first item's x offset: tag 11 zigzag, -5 as 9.
  const Bytes dx = {0x58, 0x09};
  // A round trip alone would also pass if both directions used the same wrong encoding for
  // negative numbers, so the bytes of one are looked for in the output.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), dx.begin(), dx.end()), bytes.end());

  const MSG_FISH_NOTIFY_ADD_FISH back = RoundTrip(add);
  ASSERT_EQ(back.fish.size(), 2u);
  const MSG_FISH_NOTIFY_ADD_FISH_FishItem& first = back.fish[0];
  EXPECT_EQ(first.fishId, 41);
  EXPECT_EQ(first.kind, 25);
  EXPECT_EQ(first.variant, 2);
  EXPECT_EQ(first.value, 300);
  EXPECT_EQ(first.trackId, 12);
  EXPECT_EQ(first.delay, 40);
  EXPECT_EQ(first.speed, 90);
  EXPECT_EQ(first.flags, 3);
  EXPECT_EQ(first.dx, -5);
  EXPECT_EQ(first.dy, 17);
  EXPECT_EQ(first.angle, -180);
  EXPECT_EQ(back.fish[1].fishId, 42);
  EXPECT_EQ(back.fish[1].kind, 0);
}

TEST(FishMessages, NoticesFromKnownBytes) {
  MSG_FISH_FIRE_NOTIFY fire;
  // The bullet id shows a two-byte varint: 0x81 0x01 is 1 + 1 * 128 = 129.
  ASSERT_TRUE(Decode(fire, Body(50500006, {0x08, 0x02, 0x10, 0x3b, 0x18, 0x32, 0x20, 0x81, 0x01})));
  EXPECT_EQ(fire.seat, 2);
  EXPECT_EQ(fire.angle, -30);
  EXPECT_EQ(fire.size, 50);
  EXPECT_EQ(fire.bulletId, 129);

  MSG_FISH_CAPTURE_NOTIFY capture;
  // Gold is 0xe8 0x07, that is 104 + 7 * 128 = 1000. Field 5 comes twice and each occurrence adds
  // one fish to the list; the second leaves out its gold.
  ASSERT_TRUE(Decode(capture, Body(50500009, Join({{0x08, 0x01, 0x10, 0x05, 0x18, 0xe8, 0x07, 0x20, 0x28},
                                                   Nested(0x2a, {0x08, 0x0b, 0x10, 0x03, 0x18, 0x64}),
                                                   Nested(0x2a, {0x08, 0x0c, 0x10, 0x64})}))));
  EXPECT_EQ(capture.seat, 1);
  EXPECT_EQ(capture.bulletId, 5);
  EXPECT_EQ(capture.gold, 1000);
  EXPECT_EQ(capture.multiplier, 40);
  ASSERT_EQ(capture.fish.size(), 2u);
  EXPECT_EQ(capture.fish[0].fishId, 11);
  EXPECT_EQ(capture.fish[0].kind, 3);
  EXPECT_EQ(capture.fish[0].gold, 100);
  EXPECT_EQ(capture.fish[1].kind, kBombKind);

  MSG_FISH_LOCK_NOTIFY lock;
  ASSERT_TRUE(Decode(lock, Body(50500011, {0x08, 0x03})));
  EXPECT_EQ(lock.seat, 3);
  // An absent fish id reads as 0, which is how a released lock arrives.
  EXPECT_EQ(lock.fishId, 0);

  MSG_FISH_KIND_LIST_REPLY kinds;
  ASSERT_TRUE(Decode(kinds, Body(50500013, Join({Nested(0x0a, {0x08, 0x01, 0x10, 0x02, 0x18, 0x05}),
                                                 Nested(0x0a, {0x08, 0x64, 0x10, 0x00})}))));
  ASSERT_EQ(kinds.kinds.size(), 2u);
  EXPECT_EQ(kinds.kinds[0].kind, 1);
  EXPECT_EQ(kinds.kinds[0].value, 2);
  EXPECT_EQ(kinds.kinds[1].kind, kBombKind);

  MSG_FISH_NOTIFY_STAGE_CHANGED stage;
  ASSERT_TRUE(Decode(stage, Body(50500102, {0x08, 0x04})));
  EXPECT_EQ(stage.stage, 4);
}

TEST(FishMessages, CutOrMistypedBodiesDoNotDecode) {
  MSG_FISH_CAPTURE_NOTIFY capture;
  // The item announces six bytes and two follow.
  EXPECT_FALSE(Decode(capture, Body(50500009, {0x08, 0x01, 0x2a, 0x06, 0x08, 0x0b})));  // item cut short
  MSG_FISH_FIRE_NOTIFY fire;
  // 0x80 has the continuation bit set, so another byte would have to follow.
  EXPECT_FALSE(Decode(fire, Body(50500006, {0x08, 0x80})));  // varint cut short
  MSG_FISH_NOTIFY_WELCOME welcome;
  // The entry's four bytes are all there, but the item inside announces five with none left. The
  // inner length has to be checked against the entry, not just against the whole body.
  EXPECT_FALSE(Decode(welcome, Body(50500101, {0x1a, 0x04, 0x08, 0x01, 0x12, 0x05})));  // seat item overruns its entry
}

TEST(FishMessages, ShotLooksAndCatchEffectsByThreshold) {
  struct Case {
    int size;
    int bullets;
  };
  // The sizes sit on both sides of each threshold: 49 and 50, 499 and 500.
  for (const Case& c : {Case{1, 1}, Case{49, 1}, Case{50, 2}, Case{499, 2}, Case{500, 3}, Case{9900, 3}}) {
    EXPECT_EQ(BulletsForCannonSize(c.size), c.bullets) << c.size;
  }

  MSG_FISH_CAPTURE_NOTIFY catchOf;
  // The tray needs a multiplier of at least 40 and some gold; the cases below break one condition
  // at a time.
  catchOf.multiplier = 39;
  catchOf.gold = 500;
  EXPECT_FALSE(catchOf.ShowsBonusTray());
  catchOf.multiplier = 40;
  EXPECT_TRUE(catchOf.ShowsBonusTray());
  EXPECT_FALSE(catchOf.ShakesScreen());
  catchOf.gold = 0;
  EXPECT_FALSE(catchOf.ShowsBonusTray());
  // The gold is still 0 here, so the shake depends on the multiplier and not on the winnings.
  catchOf.multiplier = 100;
  EXPECT_TRUE(catchOf.ShakesScreen());
}

}  // namespace
}  // namespace Fish
