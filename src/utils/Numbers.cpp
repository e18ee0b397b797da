#include "utils/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovrane::Utils {
namespace {

int saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int floorToInt(double value) {
    return saturate(std::floor(value));
}

int ceilToInt(double value) {
    return saturate(std::ceil(value));
}

int roundHalfUp(double value) {
    return std::ceil(value) - value > 0.5 ? floorToInt(value) : ceilToInt(value);
}

}  // namespace kovrane::Utils
