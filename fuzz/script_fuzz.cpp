// The headless runner's script parser on any bytes: it gives commands or the first bad line, each
// command with the numbers and words its form takes, its times and counts within their bounds, the
// lines in order and inside the script.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/backends/headless/script.h"

namespace {

using Kind = sd::ScriptCommand::Kind;

int lineCount(std::string_view text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

// How many numbers a command of that kind carries: the least and the most.
std::pair<std::size_t, std::size_t> numbersOf(Kind kind) {
    switch (kind) {
        case Kind::Wait:
        case Kind::Frames:
        case Kind::Dt:
            return {1, 1};
        case Kind::Tap:
        case Kind::Press:
        case Kind::Release:
        case Kind::Resize:
            return {2, 2};
        case Kind::Drag:
            return {4, 5};  // the seconds may be left out
        case Kind::Pinch:
            return {3, 4};
        case Kind::Wheel:
            return {3, 3};
        case Kind::Call:
            return {0, 1};
        case Kind::Prefs:
            return {1, 1};
        default:
            return {0, 0};
    }
}

bool takesText(Kind kind) {
    switch (kind) {
        case Kind::Load:
        case Kind::TapObject:
        case Kind::Call:
        case Kind::AdsReady:
        case Kind::AdsNext:
        case Kind::Prefs:
        case Kind::Print:
        case Kind::Inspect:
        case Kind::Screenshot:
            return true;
        default:
            return false;
    }
}

// Whether the command's times and counts lie within the bounds every script keeps to, so that no
// command runs for ever or overflows what it counts.
bool withinBounds(const sd::ScriptCommand& command) {
    auto within = [](double value, double least, double most) { return value >= least && value <= most; };
    const std::vector<double>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            return within(n[0], 0, sd::kLongestWait);
        case Kind::Frames:
            return within(n[0], 0, sd::kMostFrames);
        case Kind::Dt:
            return within(n[0], sd::kShortestFrame, sd::kLongestFrame);
        case Kind::Drag:
            return n.size() < 5 || (n[4] > 0 && within(n[4], 0, sd::kLongestWait));
        case Kind::Pinch:
            return within(n[2], sd::kLeastPinch, sd::kMostPinch) &&
                   (n.size() < 4 || (n[3] > 0 && within(n[3], 0, sd::kLongestWait)));
        case Kind::Wheel:
            return within(n[2], -sd::kMostWheelSteps, sd::kMostWheelSteps);
        default:
            return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sd::fuzz::check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = sd::parseScript(text);
    int lines = lineCount(text);
    if (auto* error = std::get_if<sd::ScriptError>(&parsed)) {
        check(error->line >= 1 && error->line <= lines, "the bad line is a line of the script");
        check(!error->message.empty(), "the bad line says what is wrong");
        return 0;
    }
    int previous = 0;
    for (const sd::ScriptCommand& command : std::get<std::vector<sd::ScriptCommand>>(parsed)) {
        check(command.line > previous && command.line <= lines, "commands come in line order");
        previous = command.line;
        auto [least, most] = numbersOf(command.kind);
        check(command.numbers.size() >= least && command.numbers.size() <= most, "each form's numbers");
        check(takesText(command.kind) != command.text.empty(), "a word where the form takes one, else none");
        check(withinBounds(command), "times and counts within their bounds");
    }
    return 0;
}
