// The wire types of the record encoding, and the tag that joins a field number to one.
#pragma once

namespace trivem {

enum WireType : int {
  kWireUnchecked = -1,  // no type given: a value read alone takes the bytes as its own type
  kWireVarint = 0,
  kWireFixed64 = 1,
  kWireLengthDelimited = 2,
  kWireFixed32 = 5,
};

constexpr unsigned int MakeTag(int fieldNumber, WireType wire) {
  return static_cast<unsigned int>(fieldNumber) << 3 | static_cast<unsigned int>(wire);
}

}  // namespace trivem
