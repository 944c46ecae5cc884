#include "util/serializer.h"

#include <gtest/gtest.h>

namespace {

TEST(Serializer, GrowsByHalfWithinBounds) {
  Tavik::Serializer empty;
  ASSERT_TRUE(empty.Reserve(5));
  EXPECT_EQ(empty.capacity(), 8);

  Tavik::Serializer full;
  ASSERT_TRUE(full.Reserve(100));
  ASSERT_EQ(full.capacity(), 108);  // 0 grows by 8, still short: 100 + 8
  full.Advance(100);
  ASSERT_TRUE(full.Reserve(8));  // fits
  EXPECT_EQ(full.capacity(), 108);
}

TEST(Serializer, FullBufferOfHundredTakingTwoHundredMoreGives308) {
  Tavik::Serializer s;
  ASSERT_TRUE(s.Reserve(92));  // 0 + 8 is short: 92 + 8 = 100
  ASSERT_EQ(s.capacity(), 100);
  s.Advance(100);
  ASSERT_TRUE(s.Reserve(200));
  EXPECT_EQ(s.capacity(), 308);
  EXPECT_EQ(s.offset(), 100);
}

TEST(Serializer, BorrowedBufferIsNeverGrown) {
  unsigned char bytes[4] = {1, 2, 3, 4};
  Tavik::Serializer reader(bytes, 4);
  EXPECT_TRUE(reader.borrowed());
  EXPECT_FALSE(reader.Reserve(5));
  EXPECT_TRUE(reader.Reserve(4));
}

TEST(Serializer, SafeReadElementNeedsTheWholeElement) {
  Tavik::Serializer none;
  unsigned char byte = 0;
  EXPECT_FALSE(none.SafeReadElement(&byte));

  const unsigned char bytes[3] = {0x11, 0x22, 0x33};
  Tavik::Serializer reader(bytes, 3);
  unsigned short pair = 0;
  ASSERT_TRUE(reader.SafeReadElement(&pair));
  EXPECT_EQ(pair, 0x2211);
  EXPECT_FALSE(reader.SafeReadElement(&pair));  // one byte left
  EXPECT_EQ(reader.remaining(), 1);
  ASSERT_TRUE(reader.SafeReadElement(&byte));
  EXPECT_EQ(byte, 0x33);
}

}  // namespace
