/*
 * Picks a shot's bullet count, testing the larger threshold first because a size of 500 would also
 * pass the test for 50.
 */
#include "games/fish/messages.h"

namespace Fish {

int BulletsForCannonSize(int cannonSize) {
  if (cannonSize >= 500) {
    return 3;
  }
  if (cannonSize >= 50) {
    return 2;
  }
  return 1;
}

}  // namespace Fish
