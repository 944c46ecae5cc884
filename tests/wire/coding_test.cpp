#include "wire/coding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes WriteSigned(int v) {
  Bytes out(10);
  out.resize(trivem::Coding_WriteVarint32WithSignExtended(v, out.data()) - out.data());
  return out;
}

TEST(Coding, VarintSizes) {
  struct Case {
    unsigned int value;
    int size;
  };
  for (const Case c : {Case{0, 1},
                       {127, 1},
                       {128, 2},
                       {(1u << 14) - 1, 2},
                       {1u << 14, 3},
                       {(1u << 21) - 1, 3},
                       {1u << 21, 4},
                       {(1u << 28) - 1, 4},
                       {1u << 28, 5},
                       {0xffffffffu, 5}}) {
    EXPECT_EQ(trivem::Coding_CalcSizeOfVarint32(c.value), c.size) << c.value;
  }
  EXPECT_EQ(trivem::Coding_CalcSizeOfVarint32WithSignExtended(-1), 10);
  EXPECT_EQ(trivem::Coding_CalcSizeOfVarint64(1ull << 63), 10);
  EXPECT_EQ(trivem::Coding_CalcSizeOfVarint64(0), 1);
}

TEST(Coding, SignExtendedNegativeRoundTrips) {
  const Bytes minusOne = WriteSigned(-1);
  EXPECT_EQ(minusOne, (Bytes{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}));
  EXPECT_EQ(WriteSigned(300), (Bytes{0xac, 0x02}));
  for (int v : {-1, -5, -2147483647 - 1, 0, 1, 127, 128, 300, 16383, 16384, 2147483647}) {
    const Bytes bytes = WriteSigned(v);
    trivem::Cursor cursor = bytes.data();
    unsigned int read = 0;
    ASSERT_TRUE(trivem::Coding_ReadVarint32(read, cursor, bytes.data() + bytes.size()));
    EXPECT_EQ(static_cast<int>(read), v);
    EXPECT_EQ(cursor, bytes.data() + bytes.size());
  }
}

TEST(Coding, ElevenByteOrTruncatedVarintFails) {
  Bytes eleven(11, 0x80);
  eleven.back() = 0x01;
  Bytes padded = eleven;
  padded.insert(padded.end(), 20, 0);  // far from the end of the range too
  for (const Bytes& bytes : {eleven, padded}) {
    trivem::Cursor cursor = bytes.data();
    unsigned long long v = 0;
    EXPECT_FALSE(trivem::Coding_ReadVarint64(v, cursor, bytes.data() + bytes.size()));
  }
  const Bytes cut{0x80, 0x80};
  trivem::Cursor cursor = cut.data();
  unsigned int v = 0;
  EXPECT_FALSE(trivem::Coding_ReadVarint32(v, cursor, cut.data() + cut.size()));
  // The range ends inside a two-byte varint whose second byte lies in memory beyond it.
  const Bytes twoBytes{0xac, 0x02};
  cursor = twoBytes.data();
  EXPECT_FALSE(trivem::Coding_ReadVarint32(v, cursor, twoBytes.data() + 1));
  EXPECT_EQ(cursor, twoBytes.data());
}

// Every length of varint, ending at the end of the range or well before it, reads back; cut short by a byte, it
// fails and leaves the cursor where it was.
TEST(Coding, VarintsOfEveryLengthReadNearAndFarFromTheEnd) {
  for (int bits = 0; bits < 64; bits += 3) {
    const unsigned long long value = (1ull << bits) | 1u;
    Bytes bytes(10);
    bytes.resize(trivem::Coding_WriteVarint64(value, bytes.data()) - bytes.data());
    const std::size_t size = bytes.size();
    for (const std::size_t padding : {std::size_t{0}, std::size_t{3}, std::size_t{12}}) {
      Bytes padded = bytes;
      padded.insert(padded.end(), padding, 0x80);
      trivem::Cursor cursor = padded.data();
      unsigned long long read = 0;
      ASSERT_TRUE(trivem::Coding_ReadVarint64(read, cursor, padded.data() + padded.size())) << bits << "+" << padding;
      EXPECT_EQ(read, value) << bits << "+" << padding;
      EXPECT_EQ(cursor, padded.data() + size);
      cursor = padded.data();
      unsigned int low = 0;
      ASSERT_TRUE(trivem::Coding_ReadVarint32(low, cursor, padded.data() + padded.size()));
      EXPECT_EQ(low, static_cast<unsigned int>(value)) << bits << "+" << padding;
    }
    if (size > 1) {
      trivem::Cursor cursor = bytes.data();
      unsigned long long read = 0;
      EXPECT_FALSE(trivem::Coding_ReadVarint64(read, cursor, bytes.data() + size - 1)) << bits;
      EXPECT_EQ(cursor, bytes.data());
    }
  }
}

TEST(Coding, StringNeedsAllItsBytes) {
  const Bytes bytes{5, 'a', 'b', 'c', 'd'};
  std::string s = "keep";
  trivem::Cursor cursor = bytes.data();
  EXPECT_FALSE(trivem::Coding_ReadString(s, cursor, bytes.data() + bytes.size()));
  EXPECT_EQ(s, "keep");
  EXPECT_EQ(cursor, bytes.data());

  // A length that would wrap the cursor fails before anything is read.
  const Bytes huge{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 'x'};
  cursor = huge.data();
  EXPECT_FALSE(trivem::Coding_ReadString(s, cursor, huge.data() + huge.size()));
}

TEST(Coding, FixedWidthNeedsItsBytes) {
  const Bytes three{1, 2, 3};
  trivem::Cursor cursor = three.data();
  unsigned int v = 0;
  EXPECT_FALSE(trivem::Coding_ReadFixed32(v, cursor, three.data() + 3));
  const Bytes four{0x78, 0x56, 0x34, 0x12};
  cursor = four.data();
  ASSERT_TRUE(trivem::Coding_ReadFixed32(v, cursor, four.data() + 4));
  EXPECT_EQ(v, 0x12345678u);
}

TEST(Coding, SkipsEveryKnownTypeAndRefusesGroups) {
  const Bytes values{0x96, 0x01, 1, 2, 3, 4, 5, 6, 7, 8, 2, 'h', 'i', 9, 9, 9, 9};
  trivem::Cursor cursor = values.data();
  const trivem::Cursor end = values.data() + values.size();
  EXPECT_EQ(trivem::Coding_PopField(cursor, end, trivem::kWireVarint), 2);
  EXPECT_EQ(trivem::Coding_PopField(cursor, end, trivem::kWireFixed64), 8);
  EXPECT_EQ(trivem::Coding_PopField(cursor, end, trivem::kWireLengthDelimited), 3);
  EXPECT_EQ(trivem::Coding_PopField(cursor, end, trivem::kWireFixed32), 4);
  EXPECT_EQ(cursor, end);
  for (int wire : {3, 4, 6, 7}) {
    cursor = values.data();
    EXPECT_FALSE(trivem::Coding_SkipField(cursor, end, static_cast<trivem::WireType>(wire)));
    EXPECT_EQ(cursor, values.data());
  }
  cursor = values.data();
  EXPECT_EQ(trivem::Coding_PopField(cursor, values.data() + 5, trivem::kWireFixed64), -1);
}

}  // namespace
