// NiuNiu's cards are the banker tables' card sprite, lifted when picked.
#pragma once

#include "games/banker/banker_card.h"

namespace NN {

using CNiuNiuCard = games::CBankerCard;

}  // namespace NN
