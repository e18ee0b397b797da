#pragma once

#include "core/TextId.h"

namespace kovrane {

// What the two balances are counted in.
constexpr TextId kMoneyUnit{33};
constexpr TextId kSecondMoneyUnit{34};

}  // namespace kovrane
