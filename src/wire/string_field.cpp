#include "wire/string_field.h"

namespace trivem {

StringField::StringField(const StringField& other) : MessageField(other), text_(other.bytes()) {}

StringField& StringField::operator=(const std::string& text) {
  raw_.reset();
  text_ = text;
  return *this;
}

StringField& StringField::operator=(std::string&& text) {
  raw_.reset();
  text_ = std::move(text);
  return *this;
}

StringField& StringField::operator=(const char* text) {
  raw_.reset();
  if (text == nullptr) {
    text_.clear();
  } else {
    text_ = text;
  }
  return *this;
}

StringField& StringField::operator=(std::string_view text) {
  raw_.reset();
  text_.assign(text);
  return *this;
}

StringField& StringField::operator=(const StringField& other) {
  if (this != &other) {
    *this = other.bytes();
  }
  return *this;
}

StringField& StringField::operator=(StringField&& other) noexcept {
  text_ = std::move(other.text_);
  raw_ = std::move(other.raw_);
  return *this;
}

Tavik::Serializer& StringField::FetchWriteBuffer() {
  if (!raw_) {
    raw_ = std::make_unique<Tavik::Serializer>();
  }
  return *raw_;
}

void StringField::Clear() {
  text_.clear();
  if (raw_) {
    raw_->Clear();
  }
}

}  // namespace trivem
