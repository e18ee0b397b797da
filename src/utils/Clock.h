#pragma once

namespace kovrane::Utils {

// Whole milliseconds since 1970.
double getCurrentTimeMillis();
// The local date as the number yyyymmdd.
int getTodayNumber();

}  // namespace kovrane::Utils
