#include <cstddef>
#include <cstdint>

#include "tests/fuzz/Program.h"
#include "tests/fuzz/Visit.h"

// Each input is a short visit: a place to start, then server frames, clicks, keys and time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kovrane::fuzz::Visit visit;
    visit.run(kovrane::fuzz::decode({data, size}));
    return 0;
}
