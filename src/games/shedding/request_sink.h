// Where the local seat of a shedding table sends its requests: the table link, unless a test listens in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wire/message.h"

namespace shedding {

using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;

// Null sends to the table link again.
void SetRequestSink(RequestSink sink);
void SendRequest(const trivem::MessageWithOpcode& record);

// A play request of the game's record: the cards in the order picked; no cards is a pass.
template <class Request>
void SendCards(const std::vector<std::uint8_t>& cards) {
  Request request;
  request.cards = std::string(cards.begin(), cards.end());
  SendRequest(request);
}

// Asks to leave automatic play: the one auto request the client makes.
template <class Request>
void SendAutoOff() {
  Request request;
  request.on = false;
  SendRequest(request);
}

}  // namespace shedding
