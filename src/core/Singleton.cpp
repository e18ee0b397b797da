#include "core/Singleton.h"

#include <algorithm>
#include <vector>

namespace kovrane {
namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> functions;
    return functions;
}

}  // namespace

void onSingletonReset(void (*reset)()) {
    if (std::ranges::find(resets(), reset) == resets().end()) resets().push_back(reset);
}

void resetSingletons() {
    // A destructor may bring another singleton back, which then registers itself again.
    while (!resets().empty()) {
        const auto reset = resets().back();
        resets().pop_back();
        reset();
        engine::drainAutoreleasePool();
    }
}

}  // namespace kovrane
