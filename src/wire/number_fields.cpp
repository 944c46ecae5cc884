#include "wire/number_fields.h"

namespace trivem {

bool VariantIntT<int>::Unserialize(Cursor& cursor, Cursor end, WireType wire) {
  unsigned int v = 0;
  if (!Accepts(kWireVarint, wire) || !Coding_ReadVarint32(v, cursor, end)) {
    return false;
  }
  value_ = static_cast<int>(v);
  return true;
}

bool VariantIntT<bool>::Unserialize(Cursor& cursor, Cursor end, WireType wire) {
  unsigned int v = 0;
  if (!Accepts(kWireVarint, wire) || !Coding_ReadVarint32(v, cursor, end)) {
    return false;
  }
  value_ = (v & 0xff) != 0;
  return true;
}

bool ZigZagVariantIntT<int>::Unserialize(Cursor& cursor, Cursor end, WireType wire) {
  unsigned int v = 0;
  if (!Accepts(kWireVarint, wire) || !Coding_ReadVarint32(v, cursor, end)) {
    return false;
  }
  value_ = Decode(v);
  return true;
}

bool FixedNumberT<unsigned int>::Unserialize(Cursor& cursor, Cursor end, WireType wire) {
  return Accepts(kWireFixed32, wire) && Coding_ReadFixed32(value_, cursor, end);
}

}  // namespace trivem
