#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/serializer.h"
#include "wire/trivem.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A nested record with no opcode of its own, so its encoding starts directly with a field tag:
// 0x08 for number, 0x12 for text.
struct Inner final : trivem::Message {
  trivem::VariantIntT<int> number;
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &Inner::number>,
        trivem::Field<2, &Inner::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Number 9 is skipped and 11 must stay unused: the decoding cases for unknown fields use tags 0x58
// to 0x5d, which are field 11 with different wire types.
struct Outer final : trivem::OpcodeMessage<10030001> {
  trivem::VariantIntT<int> plain;
  trivem::ZigZagVariantIntT<int> zigzag;
  trivem::VariantIntT<bool> flag;
  trivem::FixedNumberT<unsigned int> fixed;
  trivem::ObjectFieldT<Inner> inner;
  trivem::VectorT<trivem::VariantIntT<int>> numbers;
  trivem::VectorT<Inner> records;
  trivem::MapT<trivem::VariantIntT<int>, trivem::VariantIntT<int>> counts;
  trivem::MapT<trivem::FixedNumberT<unsigned int>, Inner> byId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &Outer::plain>,   trivem::Field<2, &Outer::zigzag>, trivem::Field<3, &Outer::flag>,
        trivem::Field<4, &Outer::fixed>,   trivem::Field<5, &Outer::inner>,  trivem::Field<6, &Outer::numbers>,
        trivem::Field<7, &Outer::records>, trivem::Field<8, &Outer::counts>, trivem::Field<10, &Outer::byId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct Empty final : trivem::OpcodeMessage<10030012> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// The serializer's buffer is copied only up to offset(), the count of bytes written. The check is
// an EXPECT because ASSERT macros return void and cannot stand in a function with a result.
Bytes Encode(const trivem::SerializableObject& object) {
  Tavik::Serializer out;
  EXPECT_TRUE(object.SerializeWithSR(out));
  return {out.begin(), out.begin() + out.offset()};
}

// The fields after the 4-byte opcode.
Bytes Fields(const trivem::MessageWithOpcode& message) {
  Bytes bytes = Encode(message);
  return {bytes.begin() + 4, bytes.end()};
}

// The list is taken by value because the opcode bytes are inserted into it. They are not the
// opcode of Outer, yet the tests expect success, so Decode reads past the opcode without comparing
// it.
bool DecodeFields(Outer& outer, Bytes fields) {
  fields.insert(fields.begin(), {0x11, 0x22, 0x33, 0x44});
  return trivem::Decode(outer, fields.data(), static_cast<int>(fields.size()));
}

TEST(Message, EmptyRecordsWriteNothingButTheOpcode) {
  // The opcode is written low byte first: 10030012 is 0x00990bbc, hence bc 0b 99 00.
  EXPECT_EQ(Encode(Empty()), (Bytes{0xbc, 0x0b, 0x99, 0x00}));
  EXPECT_EQ(Encode(Outer()).size(), 4u);
  EXPECT_TRUE(Encode(Inner()).empty());
}

TEST(Message, EmptyNestedRecordIsLeftOutButEmptyListElementIsWritten) {
  Outer outer;
  // Reaching into the nested record and storing a default must not make it count as present; only
  // a value other than the default does.
  outer.inner->number = 0;
  outer.records.emplace_back();
  // 0x3a is field 7 with a length, and 0x00 is that length. Dropping an empty element would change
  // the size of the list, whereas a single empty record can be left out without loss.
  EXPECT_EQ(Fields(outer), (Bytes{0x3a, 0x00}));
}

// Sizes are kept between the sizing and the writing pass; a record changed between two encodings must not write
// the sizes or the emptiness of the first.
TEST(Message, EncodingAgainAfterAChangeWritesTheNewSizes) {
  Outer outer;
  outer.inner->text = "ab";
  outer.records.emplace_back().number = 1;
  EXPECT_EQ(Fields(outer), (Bytes{0x2a, 0x04, 0x12, 0x02, 'a', 'b', 0x3a, 0x02, 0x08, 0x01}));
  outer.inner->text = std::string(200, 'x');
  outer.records[0].number = 0;
  // 200 as a varint is c8 01. The nested body is one tag byte, two length bytes and 200 letters,
  // 203 in all, which is cb 01. Both lengths now need two bytes, so a size kept from the first
  // encoding would show at once.
  Bytes grown{0x2a, 0xcb, 0x01, 0x12, 0xc8, 0x01};
  grown.insert(grown.end(), 200, 'x');
  grown.insert(grown.end(), {0x3a, 0x00});
  EXPECT_EQ(Fields(outer), grown);
  // The number in the nested record was never set, so clearing the text makes the whole record
  // empty and field 5 disappears.
  outer.inner->text = "";
  EXPECT_EQ(Fields(outer), (Bytes{0x3a, 0x00}));
}

TEST(Message, NegativeNumbersBySignExtensionOrZigZag) {
  Outer outer;
  outer.plain = -5;
  // A negative plain int is widened to 64 bits and takes a ten-byte varint; with the tag that is
  // 11 bytes.
  EXPECT_EQ(Fields(outer).size(), 11u);
  outer.plain = 0;
  outer.zigzag = -5;
  // ZigZag maps -5 to 2 * 5 - 1 = 9, which fits in one byte.
  EXPECT_EQ(Fields(outer), (Bytes{0x10, 0x09}));
}

TEST(Message, MapEntriesAlwaysCarryKeyAndValueInKeyOrder) {
  Outer outer;
  outer.counts[7] = 1;
  outer.counts[0] = 0;
  outer.counts[-1] = 2;
  // Keys are ordered as signed numbers, so -1 comes first. Its entry is 13 bytes (0x0d): a tag and
  // ten bytes for the key, a tag and one byte for the value. The entry 0 to 0 still writes both
  // zeros, unlike a plain field holding 0.
  const Bytes expected{0x42, 0x0d, 0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                       0xff, 0x01, 0x10, 0x02, 0x42, 0x04, 0x08, 0x00, 0x10, 0x00,  //
                       0x42, 0x04, 0x08, 0x07, 0x10, 0x01};
  EXPECT_EQ(Fields(outer), expected);

  Outer records;
  records.byId[0xfffffffe].text = "a";
  // Indexing alone creates the entry, and its empty record is written as 0x12 0x00. Key 1 comes
  // before 0xfffffffe because these keys compare unsigned; as signed numbers the latter would be
  // -2 and come first.
  records.byId[1];
  const Bytes expectedRecords{0x52, 0x07, 0x0d, 1,    0,    0,    0,    0x12, 0x00,  //
                              0x52, 0x0a, 0x0d, 0xfe, 0xff, 0xff, 0xff, 0x12, 0x03, 0x12, 0x01, 'a'};
  EXPECT_EQ(Fields(records), expectedRecords);
}

TEST(Message, RoundTripOfEveryFieldClass) {
  Outer outer;
  outer.plain = -123456;
  outer.zigzag = -77;
  outer.flag = true;
  // The top bit is set, so the value exceeds the int range and reads back negative through
  // AsSigned.
  outer.fixed = 0x83031802u;
  outer.inner->number = 9;
  outer.inner->text = "中文";
  outer.numbers = {1, -1, 300};
  outer.records.emplace_back().text = "x";
  outer.records.emplace_back();
  outer.counts[3] = 4;
  outer.byId[5].number = 6;

  Outer back;
  const Bytes bytes = Encode(outer);
  ASSERT_TRUE(trivem::Decode(back, bytes.data(), static_cast<int>(bytes.size())));
  EXPECT_EQ(back.plain, -123456);
  EXPECT_EQ(back.zigzag, -77);
  EXPECT_TRUE(back.flag);
  EXPECT_EQ(back.fixed.AsSigned(), static_cast<int>(0x83031802u));
  EXPECT_EQ(back.inner->number, 9);
  EXPECT_EQ(back.inner->text, "中文");
  ASSERT_EQ(back.numbers.size(), 3u);
  EXPECT_EQ(back.numbers[1], -1);
  EXPECT_EQ(back.numbers[2], 300);
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[0].text, "x");
  EXPECT_TRUE(back.records[1].IsEmpty());
  EXPECT_EQ(back.counts[3], 4);
  EXPECT_EQ(back.byId[5].number, 6);
  // Encoding again compares every field at once, including those not checked above. The map
  // lookups before it use keys that exist; a lookup of a new key would add an entry and change
  // these bytes.
  EXPECT_EQ(Encode(back), bytes);
}

TEST(Message, DecodingFollowsTheRulesOfThisEncoding) {
  struct Case {
    const char* what;
    Bytes fields;
    bool ok;
  };
  // The order matters: the tag of ten bytes is picked by its index, 12, after the loop, so new
  // cases belong at the end.
  const Case cases[] = {
      {"unknown varint", {0x58, 0x01}, true},
      {"unknown fixed64", {0x59, 1, 2, 3, 4, 5, 6, 7, 8}, true},
      {"unknown bytes", {0x5a, 0x01, 0x00}, true},
      {"unknown fixed32", {0x5d, 1, 2, 3, 4}, true},
      {"unknown group", {0x5b, 0x5c}, false},
      {"field number 0 is skipped", {0x00, 0x01}, true},
      {"known varint as bytes", {0x0a, 0x01, 0x00}, false},
      {"packed list as fixed32", {0x35, 1, 0, 0, 0}, false},
      {"map key of the wrong type", {0x42, 0x03, 0x0a, 0x01, 0x00}, false},
      {"truncated nested record", {0x2a, 0x05, 0x08}, false},
      {"nested record overruns its length", {0x2a, 0x01, 0x08, 0x01}, false},
      {"eleven-byte varint", {0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, false},
      {"tag of ten bytes keeps its low 32 bits",
       {0x88, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x05},
       true},
      {"list element after a good one overruns", {0x3a, 0x02, 0x08, 0x01, 0x3a, 0x05, 0x08}, false},
      {"list of records element as a varint", {0x3a, 0x00, 0x38, 0x01}, false},
  };
  for (const Case& c : cases) {
    // Decoding merges into what a record holds, so each case starts with a fresh one.
    Outer outer;
    EXPECT_EQ(DecodeFields(outer, c.fields), c.ok) << c.what;
  }
  Outer outer;
  // The ten tag bytes carry 8 in the first and nothing in the others, which makes field 1 as a
  // varint, so the 5 lands in plain.
  ASSERT_TRUE(DecodeFields(outer, cases[12].fields));
  EXPECT_EQ(outer.plain, 5);
}

TEST(Message, ValuesMergeAppendAndOverwrite) {
  Outer outer;
  // A bool keeps the varint's low byte: 256 reads false, 257 true.
  ASSERT_TRUE(DecodeFields(outer, {0x18, 0x80, 0x02}));
  EXPECT_FALSE(outer.flag);
  ASSERT_TRUE(DecodeFields(outer, {0x18, 0x81, 0x02}));
  EXPECT_TRUE(outer.flag);

  // Unpacked list elements, appended to what the record already holds.
  outer.numbers = {9};
  ASSERT_TRUE(DecodeFields(outer, {0x30, 0x01, 0x30, 0x02, 0x30, 0x03}));
  ASSERT_EQ(outer.numbers.size(), 4u);
  EXPECT_EQ(outer.numbers[3], 3);

  // The second value of a map key wins; an entry without a key changes nothing, one without a value is the default.
  ASSERT_TRUE(DecodeFields(outer, {0x42, 0x04, 0x08, 0x01, 0x10, 0x05, 0x42, 0x04, 0x08, 0x01,
                                   0x10, 0x06, 0x42, 0x02, 0x10, 0x07, 0x42, 0x02, 0x08, 0x02}));
  // The size is checked before the lookups below, which would themselves insert a missing key.
  // Four entries came in: two for key 1, one without a key and one for key 2.
  EXPECT_EQ(outer.counts.size(), 2u);
  EXPECT_EQ(outer.counts[1], 6);
  EXPECT_EQ(outer.counts[2], 0);

  // A nested record that comes twice merges.
  ASSERT_TRUE(DecodeFields(outer, {0x2a, 0x02, 0x08, 0x03, 0x2a, 0x03, 0x12, 0x01, 'z'}));
  // Only the first occurrence carries the number and only the second the text, so replacing
  // instead of merging would lose the 3.
  EXPECT_EQ(outer.inner->number, 3);
  EXPECT_EQ(outer.inner->text, "z");
}

// List elements are appended in the order they come, whether one after another under their tag or with other fields
// between them, and a run of thousands is read whole.
TEST(Message, ListElementsAppendInTheirOrderTogetherOrApart) {
  Outer outer;
  // In order: record 1, an empty record, plain 5, record 3, number 7, plain 6, then numbers 8 and
  // 9. Both lists are interrupted and resumed, and the later value of plain replaces the earlier
  // one.
  ASSERT_TRUE(DecodeFields(outer, {0x3a, 0x02, 0x08, 0x01, 0x3a, 0x00, 0x08, 0x05, 0x3a, 0x02,
                                   0x08, 0x03, 0x30, 0x07, 0x08, 0x06, 0x30, 0x08, 0x30, 0x09}));
  ASSERT_EQ(outer.records.size(), 3u);
  EXPECT_EQ(outer.records[0].number, 1);
  EXPECT_TRUE(outer.records[1].IsEmpty());
  EXPECT_EQ(outer.records[2].number, 3);
  EXPECT_EQ(outer.plain, 6);
  ASSERT_EQ(outer.numbers.size(), 3u);
  EXPECT_EQ(outer.numbers[2], 9);

  Bytes run;
  for (int i = 0; i < 3000; ++i) {
    // Values stay within 1 to 100, so each fits in a one-byte varint and the fixed length of 2
    // holds for every element.
    run.insert(run.end(), {0x3a, 0x02, 0x08, static_cast<unsigned char>(i % 100 + 1)});
  }
  Outer many;
  ASSERT_TRUE(DecodeFields(many, run));
  ASSERT_EQ(many.records.size(), 3000u);
  EXPECT_EQ(many.records[2999].number, 2999 % 100 + 1);
}

TEST(Message, BodyShorterThanTheOpcodeFails) {
  const Bytes three{1, 2, 3};
  Outer outer;
  EXPECT_FALSE(trivem::Decode(outer, three.data(), 3));
}

TEST(Message, RawBufferIsWrittenInPlaceOfTheText) {
  Inner inner;
  inner.text = "ignored";
  const unsigned char raw[] = {0, 1, 2};
  // The raw bytes take precedence over the assigned text when writing, and the leading zero shows
  // that their length is counted, not found by a terminator.
  ASSERT_TRUE(inner.text.FetchWriteBuffer().Write(raw, 3));
  EXPECT_EQ(Encode(inner), (Bytes{0x12, 0x03, 0, 1, 2}));
  // Assigning text again drops the raw bytes, so the next encoding writes the text.
  inner.text = "t";
  EXPECT_EQ(Encode(inner), (Bytes{0x12, 0x01, 't'}));
}

}  // namespace
