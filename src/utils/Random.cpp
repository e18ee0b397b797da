#include "utils/Random.h"

#include <random>
#include <string_view>

#include "core/Singleton.h"

namespace kovrane::Utils {
namespace {

struct Generator : Singleton<Generator> {
    std::mt19937 engine;
};

}  // namespace

void seedRandom(std::uint32_t seed) {
    Generator::getInstance()->engine.seed(seed);
}

float random01() {
    // Steps this coarse keep the product in randomInt from rounding up to its upper bound.
    constexpr unsigned kSteps = 32768;
    return static_cast<float>(Generator::getInstance()->engine() % kSteps) / kSteps;
}

int randomInt(int from, int to) {
    return from + static_cast<int>(static_cast<float>(to - from) * random01());
}

std::string makeRandomId() {
    // Device ids never hold a w or a z.
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvxy";
    constexpr std::size_t kLength = 15;
    std::string id(kLength, ' ');
    for (char& c : id) c = kAlphabet[randomInt(0, kAlphabet.size())];
    return id;
}

}  // namespace kovrane::Utils
