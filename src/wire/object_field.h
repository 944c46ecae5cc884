// A singular nested record; left out when every field of the record is empty.
#pragma once

#include <utility>

#include "wire/message.h"

namespace trivem {

template <class R>
class ObjectFieldT final : public MessageField {
 public:
  ObjectFieldT() = default;
  ObjectFieldT(const R& record) : record_(record) {}        // NOLINT(google-explicit-constructor)
  ObjectFieldT(R&& record) : record_(std::move(record)) {}  // NOLINT(google-explicit-constructor)
  ObjectFieldT& operator=(const R& record) {
    record_ = record;
    return *this;
  }
  ObjectFieldT& operator=(R&& record) {
    record_ = std::move(record);
    return *this;
  }

  R& get() { return record_; }
  const R& get() const { return record_; }
  R* operator->() { return &record_; }
  const R* operator->() const { return &record_; }
  R& operator*() { return record_; }
  const R& operator*() const { return record_; }

  void Clear() override { record_.Clear(); }
  static constexpr WireType kWireType = kWireLengthDelimited;
  WireType GetWireType() const override { return kWireType; }
  bool IsEmpty() const override { return record_.IsEmpty(TableOf(record_)); }
  bool IsPrimitive() const override { return false; }
  int GetSerializedSize() const override { return SizeOfLengthPrefixed(record_, TableOf(record_)); }
  unsigned char* Serialize(unsigned char* out) const override {
    return WriteLengthPrefixed(record_, TableOf(record_), out);
  }

  // As a member of a record, with a tag of tagSize bytes. A record is empty exactly when its fields take no bytes, so
  // the sizing pass tells emptiness from the size alone; writing asks again, as the record may have changed since.
  int SizeWithTag(int tagSize) const {
    const int size = record_.SizeOfFields(TableOf(record_));
    if (size == 0) {
      return 0;
    }
    return tagSize + Coding_CalcSizeOfVarint32(static_cast<unsigned int>(size)) + size;
  }
  unsigned char* WriteWithTag(unsigned char* out, unsigned int tag) const {
    if (IsEmpty()) {
      return out;
    }
    return WriteLengthPrefixed(record_, TableOf(record_), Coding_WriteVarint32(tag, out));
  }
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    return ReadLengthPrefixed(record_, TableOf(record_), cursor, end, wire);
  }

 private:
  R record_;
};

}  // namespace trivem
