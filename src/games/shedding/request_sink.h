// Where the local seat of a shedding table sends its requests: the table link, unless a test listens in its place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/common/request_sink.h"

namespace shedding {

using games::RequestSink;

// Null sends to the table link again.
inline void SetRequestSink(RequestSink sink) {
  games::SetTableRequestSink(std::move(sink));
}
inline void SendRequest(const trivem::MessageWithOpcode& record) {
  games::SendTableRequest(record);
}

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
