// The interface of everything the record encoding writes and reads: records and their fields.
#pragma once

#include "wire/coding.h"
#include "wire/wire_type.h"

namespace Tavik {
class Serializer;
}

namespace trivem {

class SerializableObject {
 public:
  virtual ~SerializableObject() = default;

  virtual void Clear() = 0;
  virtual WireType GetWireType() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual bool IsPrimitive() const = 0;
  // Bytes of the value without a tag.
  virtual int GetSerializedSize() const = 0;
  // Sizes the value, makes room at the serializer's write position and writes it there; false when a borrowed
  // buffer has too little room.
  virtual bool SerializeWithSR(Tavik::Serializer& out) const;
  // Decodes from the serializer's read position to its end; on success the position moves past what was read.
  virtual bool UnserializeWithSR(Tavik::Serializer& in, WireType wire);
  // Writes the value at out and returns the position after it; the room was sized by GetSerializedSize.
  virtual unsigned char* Serialize(unsigned char* out) const = 0;
  virtual bool Unserialize(Cursor& cursor, Cursor end, WireType wire) = 0;

 protected:
  SerializableObject() = default;
  SerializableObject(const SerializableObject&) = default;
  SerializableObject& operator=(const SerializableObject&) = default;
};

// One protocol field of a record.
class MessageField : public SerializableObject {
 public:
  virtual int GetSerializedSizeWithTag(int fieldNumber) const;
  virtual unsigned char* SerializeWithTag(unsigned char* out, int fieldNumber) const;

 protected:
  MessageField() = default;
  MessageField(const MessageField&) = default;
  MessageField& operator=(const MessageField&) = default;
};

// A wire type a value accepts when it is read: its own, or none given.
constexpr bool Accepts(WireType own, WireType given) {
  return given == own || given == kWireUnchecked;
}

}  // namespace trivem
