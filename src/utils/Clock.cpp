#include "utils/Clock.h"

#include <chrono>
#include <ctime>

namespace kovrane::Utils {

double getCurrentTimeMillis() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

int getTodayNumber() {
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    return (today.tm_year + 1900) * 10'000 + (today.tm_mon + 1) * 100 + today.tm_mday;
}

}  // namespace kovrane::Utils
