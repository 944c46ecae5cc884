// What the record tests share: a record's encoding, hand-built fields and bodies, and decoding.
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

// A message body: the opcode, little-endian, then the fields.
inline Bytes Body(unsigned int opcode, const Bytes& fields) {
  return Join({{static_cast<unsigned char>(opcode), static_cast<unsigned char>(opcode >> 8),
                static_cast<unsigned char>(opcode >> 16), static_cast<unsigned char>(opcode >> 24)},
               fields});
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
inline bool Decode(trivem::MessageWithOpcode& message, const Bytes& body) {
  return trivem::Decode(message, body.data(), static_cast<int>(body.size()));
}

// Decodes bytes that hold the fields of a data record, as the receiver of a role-data notice does.
inline bool DecodeValue(trivem::Message& record, const trivem::StringField& value) {
  Tavik::Serializer in(value.str().data(), value.size());
  return record.UnserializeWithSR(in, trivem::kWireUnchecked);
}

// Encodes a message and decodes the bytes into a fresh record of its type.
template <class R>
R RoundTrip(const R& record) {
  R back;
  EXPECT_TRUE(Decode(back, Encode(record)));
  return back;
}

}  // namespace protocol_test
