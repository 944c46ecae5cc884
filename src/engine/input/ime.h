// The input method: text typed (or composed, Chinese included) goes to the one attached receiver.
#pragma once

#include <string_view>

namespace engine {

class ImeReceiver {
 public:
  virtual ~ImeReceiver() = default;
  // UTF-8 as committed by the input method; Return arrives as "\n".
  virtual void ImeInsertText(std::string_view text) = 0;
  virtual void ImeDeleteBackward() = 0;
};

class Ime {
 public:
  static Ime& instance();
  // Makes the receiver the one that gets text and starts text input; the previous one is detached.
  void Attach(ImeReceiver* receiver);
  // True when the receiver was the attached one.
  bool Detach(ImeReceiver* receiver);
  ImeReceiver* Attached() const { return receiver_; }
  void InsertText(std::string_view text);
  void DeleteBackward();

 private:
  ImeReceiver* receiver_ = nullptr;
};

}  // namespace engine
