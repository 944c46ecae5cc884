#include "engine/input/ime.h"

#include <SDL.h>

namespace engine {

Ime& Ime::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static Ime& ime = *new Ime;
  return ime;
}

void Ime::Attach(ImeReceiver* receiver) {
  receiver_ = receiver;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_StartTextInput();
  }
}

bool Ime::Detach(ImeReceiver* receiver) {
  if (receiver == nullptr || receiver_ != receiver) {
    return false;
  }
  receiver_ = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_StopTextInput();
  }
  return true;
}

void Ime::InsertText(std::string_view text) {
  if (receiver_ != nullptr) {
    receiver_->ImeInsertText(text);
  }
}

void Ime::DeleteBackward() {
  if (receiver_ != nullptr) {
    receiver_->ImeDeleteBackward();
  }
}

}  // namespace engine
