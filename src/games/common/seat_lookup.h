// The lookups every table makes over its seat views: the view of an occupied seat by chair or by user.
#pragma once

namespace games {

// The first view whose seat holds a player on the chair; none for a chair below 0.
template <class Seats>
auto SeatWithChair(const Seats& seats, int chair) -> decltype(seats.begin()->get()) {
  if (chair < 0) {
    return nullptr;
  }
  for (const auto& seat : seats) {
    if (seat && seat->IsUserExist() && seat->GetChairId() == chair) {
      return seat.get();
    }
  }
  return nullptr;
}

// The first view whose seat holds the user.
template <class Seats>
auto SeatWithUser(const Seats& seats, int userId) -> decltype(seats.begin()->get()) {
  for (const auto& seat : seats) {
    if (seat && seat->IsUserExist() && seat->GetUserId() == userId) {
      return seat.get();
    }
  }
  return nullptr;
}

}  // namespace games
