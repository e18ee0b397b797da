#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// The resident memory of a process in bytes; "self" means this one. 0 if it cannot be read.
long long residentBytes(const std::string& process = "self");
// The processor time that all threads of a process have used so far.
std::chrono::nanoseconds processorTime(int process);

double median(std::vector<double> values);

}  // namespace bench
