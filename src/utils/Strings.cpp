#include "utils/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "core/RText.h"
#include "engine/Utf8.h"

namespace kovrane::Utils {

int stringToInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

// Unlike atof, from_chars keeps to the decimal point whatever locale a library has switched the process to.
double stringToDouble(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<std::string> splitString(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> splitStringByText(std::string_view text, std::string_view delimiter) {
    return splitString(text, delimiter.empty() ? '\0' : delimiter.front());
}

std::string substring(std::string_view text, int from, int to) {
    const int length = static_cast<int>(text.size());
    const int start = std::clamp(from, 0, length);
    return std::string(text.substr(start, std::clamp(to, start, length) - start));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    replaceAllInPlace(text, from, to);
    return text;
}

void replaceAllInPlace(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string shortenName(std::string_view name, std::size_t maxBytes) {
    if (name.size() <= maxBytes) return std::string(name);
    // A place too narrow for even one byte of the name still shows that there is one.
    return std::string(engine::utf8::truncate(name, std::max<std::size_t>(maxBytes, 1) - 1)) + "..";
}

std::string reverseDate(std::string_view date) {
    const std::string dash = getText(TextId::Dash);
    const std::vector<std::string> parts = splitStringByText(date, dash);
    return parts.size() < 3 ? "" : parts[2] + dash + parts[1] + dash + parts[0];
}

}  // namespace kovrane::Utils
