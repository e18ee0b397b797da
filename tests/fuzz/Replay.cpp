#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

void replay(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), {}};
    std::cout << "Replaying " << file.filename().string() << std::endl;
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

// Without libFuzzer the fuzzer only replays: each argument is an input or a directory of inputs. Options,
// which libFuzzer would take, are passed over, so that both programs replay with the same command.
int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (argument.starts_with('-')) continue;
        if (!fs::exists(argument)) {
            std::cerr << "No input at " << argument << '\n';
            return 1;
        }
        if (!fs::is_directory(argument)) {
            replay(argument);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argument)) {
            if (entry.is_regular_file()) replay(entry.path());
        }
    }
    return 0;
}
