#pragma once

// Rounding. A value beyond the range of an int gives the nearest int, and one that is not a number gives 0.
namespace kovrane::Utils {

int floorToInt(double value);
int ceilToInt(double value);
// 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value);

constexpr bool hasFlags(unsigned value, unsigned mask) {
    return (value & mask) != 0;
}

}  // namespace kovrane::Utils
