#include "wire/serializable_object.h"

#include "util/serializer.h"

namespace trivem {

bool SerializableObject::SerializeWithSR(Tavik::Serializer& out) const {
  const int size = GetSerializedSize();
  if (!out.Reserve(size)) {
    return false;
  }
  unsigned char* start = out.position();
  out.Advance(static_cast<int>(Serialize(start) - start));
  return true;
}

bool SerializableObject::UnserializeWithSR(Tavik::Serializer& in, WireType wire) {
  Cursor cursor = in.position();
  const Cursor end = in.begin() + in.capacity();
  if (cursor == nullptr) {
    cursor = end;
  }
  if (!Unserialize(cursor, end, wire)) {
    return false;
  }
  in.Advance(static_cast<int>(cursor - in.position()));
  return true;
}

int MessageField::GetSerializedSizeWithTag(int fieldNumber) const {
  return Coding_CalcSizeOfVarint32(MakeTag(fieldNumber, GetWireType())) + GetSerializedSize();
}

unsigned char* MessageField::SerializeWithTag(unsigned char* out, int fieldNumber) const {
  out = Coding_WriteVarint32(MakeTag(fieldNumber, GetWireType()), out);
  return Serialize(out);
}

}  // namespace trivem
