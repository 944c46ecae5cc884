// The number fields: signed and zigzag varints, booleans and fixed 32-bit values.
#pragma once

#include "wire/serializable_object.h"

namespace trivem {

template <class T>
class NumberT : public MessageField {
 public:
  using value_type = T;

  NumberT() = default;
  NumberT(T value) : value_(value) {}  // NOLINT(google-explicit-constructor): fields read like their values
  NumberT& operator=(T value) {
    value_ = value;
    return *this;
  }
  operator T() const { return value_; }  // NOLINT(google-explicit-constructor)
  T value() const { return value_; }

  void Clear() override { value_ = T{}; }
  bool IsEmpty() const override { return value_ == T{}; }
  bool IsPrimitive() const override { return true; }

 protected:
  T value_{};
};

template <class T>
class VariantIntT;

// A signed 32-bit varint; negative values take 10 bytes, sign-extended.
template <>
class VariantIntT<int> final : public NumberT<int> {
 public:
  using NumberT::NumberT;
  using NumberT::operator=;
  static constexpr WireType kWireType = kWireVarint;
  WireType GetWireType() const override { return kWireType; }
  int GetSerializedSize() const override { return Coding_CalcSizeOfVarint32WithSignExtended(value_); }
  unsigned char* Serialize(unsigned char* out) const override {
    return Coding_WriteVarint32WithSignExtended(value_, out);
  }
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    unsigned int v = 0;
    if (!Accepts(kWireVarint, wire) || !Coding_ReadVarint32(v, cursor, end)) {
      return false;
    }
    value_ = static_cast<int>(v);
    return true;
  }
};

// A boolean written as one byte; of a longer varint only the low byte counts.
template <>
class VariantIntT<bool> final : public NumberT<bool> {
 public:
  using NumberT::NumberT;
  using NumberT::operator=;
  static constexpr WireType kWireType = kWireVarint;
  WireType GetWireType() const override { return kWireType; }
  int GetSerializedSize() const override { return 1; }
  unsigned char* Serialize(unsigned char* out) const override {
    *out = value_ ? 1 : 0;
    return out + 1;
  }
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    unsigned int v = 0;
    if (!Accepts(kWireVarint, wire) || !Coding_ReadVarint32(v, cursor, end)) {
      return false;
    }
    value_ = (v & 0xff) != 0;
    return true;
  }
};

template <class T>
class ZigZagVariantIntT;

// A signed 32-bit varint in the zigzag form, so small negative values stay short.
template <>
class ZigZagVariantIntT<int> final : public NumberT<int> {
 public:
  using NumberT::NumberT;
  using NumberT::operator=;
  static constexpr WireType kWireType = kWireVarint;
  WireType GetWireType() const override { return kWireType; }
  int GetSerializedSize() const override { return Coding_CalcSizeOfVarint32(Encode(value_)); }
  unsigned char* Serialize(unsigned char* out) const override { return Coding_WriteVarint32(Encode(value_), out); }
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    unsigned int v = 0;
    if (!Accepts(kWireVarint, wire) || !Coding_ReadVarint32(v, cursor, end)) {
      return false;
    }
    value_ = Decode(v);
    return true;
  }

  static unsigned int Encode(int v) { return (static_cast<unsigned int>(v) << 1) ^ static_cast<unsigned int>(v >> 31); }
  static int Decode(unsigned int u) { return static_cast<int>((u >> 1) ^ (0u - (u & 1))); }
};

template <class T>
class FixedNumberT;

// An unsigned 32-bit value in four little-endian bytes; results are read as signed by their users.
template <>
class FixedNumberT<unsigned int> final : public NumberT<unsigned int> {
 public:
  using NumberT::NumberT;
  using NumberT::operator=;
  static constexpr WireType kWireType = kWireFixed32;
  WireType GetWireType() const override { return kWireType; }
  int GetSerializedSize() const override { return 4; }
  unsigned char* Serialize(unsigned char* out) const override { return Coding_WriteFixed32(value_, out); }
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    return Accepts(kWireFixed32, wire) && Coding_ReadFixed32(value_, cursor, end);
  }

  // The value as a signed result code: negative means refused.
  int AsSigned() const { return static_cast<int>(value_); }
};

}  // namespace trivem
