#include "bench/ProcessStats.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bench {

long long residentBytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    constexpr long long kBytesPerKilobyte = 1024;
    for (std::string word; status >> word;) {
        if (word != "VmRSS:") continue;
        long long kilobytes = 0;
        status >> kilobytes;
        return kilobytes * kBytesPerKilobyte;
    }
    return 0;
}

// Each thread's schedstat begins with the nanoseconds that it has spent running, which is finer than the
// clock ticks of /proc/<id>/stat.
std::chrono::nanoseconds processorTime(int process) {
    std::chrono::nanoseconds total{};
    std::error_code error;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
        std::ifstream schedstat(thread.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running) total += std::chrono::nanoseconds(running);
    }
    return total;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace bench
