#include "tests/fuzz/Program.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kovrane::fuzz {
namespace {

// The kinds of step, in the order of the variant; a step's first byte chooses one, and its higher bits may
// say more. A wheel is a click with more to say, so that the inputs from before there was one keep their
// meaning.
constexpr int kKinds = 6;
constexpr int kClickKind = 3;
static_assert(std::variant_size_v<Step> == kKinds + 1 &&
              static_cast<int>(Step(Click{}).index()) == kClickKind);
constexpr std::array kKeys{engine::Key::Escape, engine::Key::Return, engine::Key::Backspace,
                           engine::Key::Delete, engine::Key::Left,   engine::Key::Right,
                           engine::Key::Home,   engine::Key::End};
constexpr std::string_view kTyped = "a7 .@";
// The higher bits of a step's first byte.
constexpr int kLargestDetail = 255 / kKinds;
// A wheel's detail is its notches away from the player, or these and as many more towards them.
constexpr int kMostNotches = kLargestDetail / 2;
constexpr std::size_t kLongestPayload = 0xFFFF;
constexpr std::size_t kLongestRaw = 0xFF;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> input) : input_(input) {}

    bool atEnd() const { return input_.empty(); }
    std::optional<std::uint8_t> byte() {
        if (input_.empty()) return std::nullopt;
        const std::uint8_t value = input_.front();
        input_ = input_.subspan(1);
        return value;
    }
    std::optional<std::uint16_t> int16() {
        const auto high = byte();
        const auto low = byte();
        if (!low) return std::nullopt;
        return static_cast<std::uint16_t>(*high << 8 | *low);
    }
    // Fewer when the input ends first, as a long frame is cut short by the end of a recording.
    engine::Data bytes(std::size_t count) {
        const auto taken = input_.first(std::min(count, input_.size()));
        input_ = input_.subspan(taken.size());
        return {taken.begin(), taken.end()};
    }

private:
    std::span<const std::uint8_t> input_;
};

std::optional<Step> readStep(std::uint8_t head, Reader& in) {
    const int detail = head / kKinds;
    switch (head % kKinds) {
        case 0: {
            const auto command = in.int16();
            const auto length = in.int16();
            if (!length) return std::nullopt;
            return Frame{*command, in.bytes(*length), static_cast<std::uint8_t>(detail)};
        }
        case 1: {
            const auto length = in.byte();
            if (!length) return std::nullopt;
            return Raw{in.bytes(*length)};
        }
        case 2: return Wait{detail + 1};
        case kClickKind: {
            const auto x = in.int16();
            const auto y = in.int16();
            if (!y) return std::nullopt;
            const Vec2 position{*x % static_cast<int>(kDesignSize.width),
                                *y % static_cast<int>(kDesignSize.height)};
            if (detail == 0) return Click{position};
            return Wheel{position, detail <= kMostNotches ? detail : kMostNotches - detail};
        }
        case 4: {
            const std::size_t choice = detail % (kKeys.size() + kTyped.size());
            if (choice < kKeys.size()) return Press{kKeys[choice]};
            return Press{kTyped[choice - kKeys.size()]};
        }
        default: return HangUp{};
    }
}

void writeInt16(engine::Data& out, std::size_t value) {
    if (value > 0xFFFF) throw std::length_error("a number does not fit 16 bits");
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void writePosition(engine::Data& out, Vec2 position) {
    writeInt16(out, static_cast<std::size_t>(position.x));
    writeInt16(out, static_cast<std::size_t>(position.y));
}

}  // namespace

Program decode(std::span<const std::uint8_t> input) {
    Reader in(input);
    Program program;
    if (const auto place = in.byte()) program.place = kPlaces[*place % kPlaces.size()];
    while (const auto first = in.byte()) {
        if (std::optional<Step> step = readStep(*first, in)) program.steps.push_back(std::move(*step));
    }
    return program;
}

engine::Data encode(const Program& program) {
    const auto place = std::ranges::find(kPlaces, program.place.game, &Place::game);
    engine::Data out{static_cast<std::uint8_t>(place - kPlaces.begin())};
    const auto append = [&out](const engine::Data& bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    };
    for (const Step& step : program.steps) {
        const auto detail = [&out, &step](int value) {
            if (value < 0 || value > kLargestDetail)
                throw std::length_error("a step's detail is out of range");
            const int kind =
                std::holds_alternative<Wheel>(step) ? kClickKind : static_cast<int>(step.index());
            out.push_back(static_cast<std::uint8_t>(value * kKinds + kind));
        };
        if (const auto* frame = std::get_if<Frame>(&step)) {
            if (frame->payload.size() > kLongestPayload) throw std::length_error("a payload is too long");
            detail(frame->cut);
            writeInt16(out, frame->command);
            writeInt16(out, frame->payload.size());
            append(frame->payload);
        } else if (const auto* raw = std::get_if<Raw>(&step)) {
            if (raw->bytes.size() > kLongestRaw) throw std::length_error("too many raw bytes");
            detail(0);
            out.push_back(static_cast<std::uint8_t>(raw->bytes.size()));
            append(raw->bytes);
        } else if (const auto* wait = std::get_if<Wait>(&step)) {
            detail(wait->frames - 1);
        } else if (const auto* click = std::get_if<Click>(&step)) {
            detail(0);
            writePosition(out, click->position);
        } else if (const auto* wheel = std::get_if<Wheel>(&step)) {
            if (wheel->notches == 0 || std::abs(wheel->notches) > kMostNotches)
                throw std::length_error("a wheel turns too far, or not at all");
            detail(wheel->notches > 0 ? wheel->notches : kMostNotches - wheel->notches);
            writePosition(out, wheel->position);
        } else if (const auto* press = std::get_if<Press>(&step)) {
            const auto* key = std::get_if<engine::Key>(&press->key);
            const std::size_t typed = key ? 0 : kTyped.find(std::get<char>(press->key));
            if (typed == std::string_view::npos) throw std::length_error("a character that is never typed");
            detail(static_cast<int>(key ? std::ranges::find(kKeys, *key) - kKeys.begin()
                                        : static_cast<std::ptrdiff_t>(kKeys.size() + typed)));
        } else {
            detail(0);
        }
    }
    return out;
}

}  // namespace kovrane::fuzz
