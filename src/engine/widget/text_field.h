// A one-field text input on a label: attached to the input method, UTF-8, with hooks that may refuse insertions.
#pragma once

#include <string>

#include "engine/input/ime.h"
#include "engine/widget/label.h"

namespace engine {

class TextField;

class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  // True refuses the text; "\n" (Return) comes here too.
  virtual bool onTextFieldInsertText(TextField* field, std::string_view text) { return false; }
  // True refuses the deletion.
  virtual bool onTextFieldDeleteBackward(TextField* field, std::string_view deleted) { return false; }
};

class TextField : public Label, public ImeReceiver {
 public:
  static Ref<TextField> Create(std::string_view placeholder, std::string_view font, float size);
  ~TextField() override;

  bool AttachWithIME();
  // True when the field was attached.
  bool DetachWithIME();
  bool IsAttached() const;
  void SetDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  // The typed text (the label shows the placeholder while it is empty).
  const std::string& Typed() const { return typed_; }
  void SetTyped(std::string_view text);
  void SetPlaceholder(std::string_view text);
  void SetMaxLength(std::size_t codepoints) { maxLength_ = codepoints; }

  // Overridable: the default asks the delegate, drops "\n" and appends.
  virtual void insertText(std::string_view text);
  virtual void deleteBackward();

  void ImeInsertText(std::string_view text) override { insertText(text); }
  void ImeDeleteBackward() override { deleteBackward(); }
  void OnExit() override;

 private:
  void Show();

  std::string typed_;
  std::string placeholder_;
  TextFieldDelegate* delegate_ = nullptr;
  std::size_t maxLength_ = 0;
};

}  // namespace engine
