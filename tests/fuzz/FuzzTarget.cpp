#include <cstddef>
#include <cstdint>

#include "tests/fuzz/Program.h"
#include "tests/fuzz/Visit.h"

namespace {

kovrane::fuzz::Visit* visit = nullptr;

}  // namespace

// Set up before the first input, so that what is done once counts for none of them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static kovrane::fuzz::Visit once;
    visit = &once;
    return 0;
}

// Each input is a short visit: a place to start, then server frames, clicks, keys and time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    visit->run(kovrane::fuzz::decode({data, size}));
    return 0;
}
