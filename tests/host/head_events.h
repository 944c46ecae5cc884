// A listener for the host bridge's head-picture event that writes each one down as "<id> <path>".
#pragma once

#include <string>
#include <vector>

#include "services/event_ids.h"
#include "util/event_dispatcher.h"

namespace host_test {

inline Tavik::EventDispatcher::Listener RecordHeads(std::vector<std::string>& heads) {
  return [&heads](int, int, long long a, long long) {
    const auto* head = reinterpret_cast<const services::HeadPictureFetched*>(a);
    heads.push_back(head->id + " " + head->path);
  };
}

}  // namespace host_test
