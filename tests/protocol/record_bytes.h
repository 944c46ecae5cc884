// What the record tests share: a record's encoding, hand-built length-delimited fields and decoding.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "util/serializer.h"
#include "wire/trivem.h"

namespace protocol_test {

using Bytes = std::vector<unsigned char>;

// What a record writes: a message body with its opcode, or a data record's fields.
inline Bytes Encode(const trivem::SerializableObject& record) {
  Tavik::Serializer out;
  EXPECT_TRUE(record.SerializeWithSR(out));
  return {out.begin(), out.begin() + out.offset()};
}

// Pieces joined into one run of bytes.
inline Bytes Join(std::initializer_list<Bytes> pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) {
    all.insert(all.end(), piece.begin(), piece.end());
  }
  return all;
}

// A length-delimited field with a one-byte tag and a one-byte length, as written by hand.
inline Bytes Nested(unsigned char tag, const Bytes& content) {
  EXPECT_LT(content.size(), 128u);
  return Join({{tag, static_cast<unsigned char>(content.size())}, content});
}

inline Bytes Text(std::string_view text) {
  return {text.begin(), text.end()};
}

// Decodes a message body; the record is only meaningful when this returns true.
template <class R>
bool DecodeBody(R& record, const Bytes& body) {
  return trivem::Decode(record, body.data(), static_cast<int>(body.size()));
}

// Encodes a message and decodes the bytes into a fresh record of its type.
template <class R>
R RoundTrip(const R& record) {
  R back;
  EXPECT_TRUE(DecodeBody(back, Encode(record)));
  return back;
}

}  // namespace protocol_test
