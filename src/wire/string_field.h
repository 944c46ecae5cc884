// A length-delimited byte string: text, cards, tiles, audio or an encoded record, never checked as UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/serializer.h"
#include "wire/serializable_object.h"

namespace trivem {

class StringField final : public MessageField {
 public:
  StringField() = default;
  StringField(const std::string& text) : text_(text) {}        // NOLINT(google-explicit-constructor)
  StringField(std::string&& text) : text_(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  StringField(const char* text) { *this = text; }              // NOLINT(google-explicit-constructor)
  StringField(std::string_view text) : text_(text) {}          // NOLINT(google-explicit-constructor)
  StringField(const StringField& other);
  StringField(StringField&& other) noexcept = default;
  ~StringField() override = default;

  // Every assignment discards the raw buffer; an empty source clears the field.
  StringField& operator=(const std::string& text);
  StringField& operator=(std::string&& text);
  StringField& operator=(const char* text);
  StringField& operator=(std::string_view text);
  StringField& operator=(const StringField& other);
  StringField& operator=(StringField&& other) noexcept;

  // The text as it was read or assigned.
  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  std::string& GetImpl() { return text_; }
  // The bytes the field writes: the raw buffer when it holds any, else the text.
  std::string_view bytes() const {
    if (HasRaw()) {
      return {reinterpret_cast<const char*>(raw_->begin()), static_cast<size_t>(raw_->offset())};
    }
    return text_;
  }
  int size() const { return static_cast<int>(bytes().size()); }
  bool empty() const { return IsEmpty(); }
  bool operator==(std::string_view other) const { return bytes() == other; }

  // A buffer in which a caller builds byte content directly; created empty on first use.
  Tavik::Serializer& FetchWriteBuffer();

  void Clear() override;
  static constexpr WireType kWireType = kWireLengthDelimited;
  WireType GetWireType() const override { return kWireType; }
  bool IsEmpty() const override { return text_.empty() && !HasRaw(); }
  bool IsPrimitive() const override { return false; }
  int GetSerializedSize() const override {
    const auto n = static_cast<unsigned int>(bytes().size());
    return Coding_CalcSizeOfVarint32(n) + static_cast<int>(n);
  }
  unsigned char* Serialize(unsigned char* out) const override {
    if (HasRaw()) {
      return Coding_WriteString(*raw_, out);
    }
    return Coding_WriteString(text_, out);
  }

  // As a member of a record, with a tag of tagSize bytes; nothing when empty. The bytes are empty exactly when the
  // field is, so one look at them serves both.
  int SizeWithTag(int tagSize) const {
    const auto n = static_cast<unsigned int>(bytes().size());
    if (n == 0) {
      return 0;
    }
    return tagSize + Coding_CalcSizeOfVarint32(n) + static_cast<int>(n);
  }
  unsigned char* WriteWithTag(unsigned char* out, unsigned int tag) const {
    const std::string_view b = bytes();
    if (b.empty()) {
      return out;
    }
    out = Coding_WriteVarint32(static_cast<unsigned int>(b.size()), Coding_WriteVarint32(tag, out));
    return Coding_WriteRawWithoutSize(b.data(), static_cast<int>(b.size()), out);
  }

  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    if (!Accepts(kWireLengthDelimited, wire) || !Coding_ReadString(text_, cursor, end)) {
      return false;
    }
    raw_.reset();
    return true;
  }

 private:
  bool HasRaw() const { return raw_ && raw_->offset() > 0; }

  std::string text_;
  std::unique_ptr<Tavik::Serializer> raw_;
};

}  // namespace trivem
