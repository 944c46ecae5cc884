/*
 * Keeps what was typed apart from what the label draws: edits change typed_ or placeholder_, and
 * Show then picks which of the two is displayed. Input comes in through insertText and
 * deleteBackward, which ask the delegate before touching typed_, so a refusal leaves the field
 * unchanged. Ime refers to the field by address, so both OnExit and the destructor detach it.
 */
#include "engine/widget/text_field.h"

namespace engine {
namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): the bytes 0xC3 0xA9 count as
// one.
std::size_t Codepoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
      ++count;
    }
  }
  return count;
}

}  // namespace

Ref<TextField> TextField::Create(std::string_view placeholder, std::string_view font, float size) {
  auto field = MakeRef<TextField>();
  field->placeholder_ = placeholder;
  field->SetFontName(font);
  field->SetFontSize(size);
  field->Show();
  return field;
}

TextField::~TextField() {
  Ime::instance().Detach(this);
}

bool TextField::AttachWithIME() {
  Ime::instance().Attach(this);
  return true;
}

bool TextField::DetachWithIME() {
  return Ime::instance().Detach(this);
}

bool TextField::IsAttached() const {
  return Ime::instance().Attached() == this;
}

void TextField::OnExit() {
  Ime::instance().Detach(this);
  Label::OnExit();
}

void TextField::SetTyped(std::string_view text) {
  typed_ = text;
  Show();
}

void TextField::SetPlaceholder(std::string_view text) {
  placeholder_ = text;
  Show();
}

void TextField::insertText(std::string_view text) {
  if (delegate_ != nullptr && delegate_->onTextFieldInsertText(this, text)) {
    return;
  }
  std::string kept;
  for (const char c : text) {
    if (c != '\n' && c != '\r') {
      kept.push_back(c);
    }
  }
  // Too long an insertion is dropped whole, not cut: with a limit of 10 and 8 typed, three more
  // characters add nothing. A limit of 0 means none.
  if (kept.empty() || (maxLength_ > 0 && Codepoints(typed_) + Codepoints(kept) > maxLength_)) {
    return;
  }
  typed_ += kept;
  Show();
}

void TextField::deleteBackward() {
  if (typed_.empty()) {
    return;
  }
  // Back to the start of the last UTF-8 sequence.
  std::size_t start = typed_.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(typed_[start]) & 0xc0) == 0x80) {
    --start;
  }
  // The view points into typed_, so a delegate that keeps the text must copy it.
  if (delegate_ != nullptr && delegate_->onTextFieldDeleteBackward(this, std::string_view(typed_).substr(start))) {
    return;
  }
  typed_.erase(start);
  Show();
}

void TextField::Show() {
  SetString(typed_.empty() ? placeholder_ : typed_);
}

}  // namespace engine
