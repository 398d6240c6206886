/*
 * Turns the script's text into a list of checked commands, or into the first error with its line
 * number. parseScript cuts the text into lines, removes comments, splits the rest into words and
 * hands them to parseCommand, which looks the name up in the table of commandForms and reads the
 * arguments by their Arg kind. The words are views into the script's text, while a finished
 * ScriptCommand owns its strings. Ranges and word shapes are settled here, and the runner relies
 * on that when it casts numbers and cuts up texts.
 */
#include "platform/backends/headless/script.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/backends/common/number_text.h"

namespace sd {

namespace {

using Kind = ScriptCommand::Kind;

// What one argument must look like. A new numeric kind needs a place in isNumeric and a case in
// readNumber, any other a case in isText; one that is left out is refused for every input, by the
// default branches.
enum class Arg {
    Seconds,
    PositiveSeconds,
    FrameTime,
    Count,
    Integer,
    Pixels,
    Scale,
    WheelSteps,
    Word,
    TypeName,
    TypeOperation,
    OnOff,
    AdResult,
    ScreenSide
};

// One row of the command table: the shape parseCommand checks a line against, and the words of its
// error. A command keeps a single text, so a form can hold at most one argument that is not a
// number.
struct CommandForm {
    std::string_view name;  // "ads ready" and "ads next" are two words
    Kind kind;
    std::vector<Arg> arguments;
    std::string_view needs;  // for the error line: "NAME needs NEEDS, got ..."
    size_t optional = 0;     // how many of the last arguments may be left out
};

constexpr std::string_view kTwoPixels = "two numbers X Y in pixels, from -1000000 to 1000000";

const std::vector<CommandForm>& commandForms() {
    // Built at the first call and kept until the program ends, so the pointers findForm returns
    // into it stay good. The limits in the texts are written out by hand and must follow the
    // constants readNumber uses.
    static const std::vector<CommandForm> forms{
        {"start", Kind::Start, {}, "no arguments"},
        {"wait", Kind::Wait, {Arg::Seconds}, "one number of seconds from 0 to 3600"},
        {"frames", Kind::Frames, {Arg::Count}, "one whole number of frames from 0 to 1000000"},
        {"dt", Kind::Dt, {Arg::FrameTime}, "one number of seconds from 0.001 to 1"},
        {"load", Kind::Load, {Arg::Word}, "one scene name"},
        {"tap", Kind::Tap, {Arg::Pixels, Arg::Pixels}, kTwoPixels},
        {"press", Kind::Press, {Arg::Pixels, Arg::Pixels}, kTwoPixels},
        {"release", Kind::Release, {Arg::Pixels, Arg::Pixels}, kTwoPixels},
        {"resize",
         Kind::Resize,
         {Arg::ScreenSide, Arg::ScreenSide},
         "two whole numbers W H of pixels, each from 1 to 16384"},
        {"drag",
         Kind::Drag,
         {Arg::Pixels, Arg::Pixels, Arg::Pixels, Arg::Pixels, Arg::PositiveSeconds},
         "X1 Y1 X2 Y2 in pixels and an optional number of seconds above 0, at most 3600",
         1},
        {"pinch",
         Kind::Pinch,
         {Arg::Pixels, Arg::Pixels, Arg::Scale, Arg::PositiveSeconds},
         "X Y in pixels, a scale from 0.1 to 10 and an optional number of seconds above 0, at most 3600",
         1},
        {"wheel",
         Kind::Wheel,
         {Arg::Pixels, Arg::Pixels, Arg::WheelSteps},
         "X Y in pixels and a number of steps from -100 to 100"},
        {"tap-object", Kind::TapObject, {Arg::Word}, "one object path"},
        {"call",
         Kind::Call,
         {Arg::TypeOperation, Arg::Integer},
         "TYPE.OPERATION and an optional whole number",
         1},
        {"ads ready", Kind::AdsReady, {Arg::OnOff}, "'on' or 'off'"},
        {"ads next", Kind::AdsNext, {Arg::AdResult}, "'finished', 'skipped' or 'failed'"},
        {"prefs", Kind::Prefs, {Arg::Word, Arg::Integer}, "a key and a whole number"},
        {"prefs-dump", Kind::PrefsDump, {}, "no arguments"},
        {"print", Kind::Print, {Arg::Word}, "one object path"},
        {"inspect", Kind::Inspect, {Arg::TypeName}, "one behaviour type name"},
        {"screenshot", Kind::Screenshot, {Arg::Word}, "one file name"},
        {"quit", Kind::Quit, {}, "no arguments"},
    };
    return forms;
}

// In bytes: how much of a bad line an error message repeats.
constexpr size_t kLongestQuote = 40;

bool isIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentifierPart(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

bool isIdentifier(std::string_view text) {
    if (text.empty() || !isIdentifierStart(text[0])) return false;
    for (char c : text) {
        if (!isIdentifierPart(c)) return false;
    }
    return true;
}

bool isTypeOperation(std::string_view text) {
    size_t dot = text.find('.');
    // The text is cut at the first dot, so a second one lands in the operation, where it is no
    // identifier character: Panel.open passes, Panel.open.now does not.
    return dot != std::string_view::npos && isIdentifier(text.substr(0, dot)) &&
           isIdentifier(text.substr(dot + 1));
}

bool isNumeric(Arg arg) {
    return arg == Arg::Seconds || arg == Arg::PositiveSeconds || arg == Arg::FrameTime || arg == Arg::Count ||
           arg == Arg::Integer || arg == Arg::Pixels || arg == Arg::ScreenSide || arg == Arg::Scale ||
           arg == Arg::WheelSteps;
}

std::optional<double> readNumber(Arg arg, std::string_view token) {
    switch (arg) {
        case Arg::Seconds:
            return readDecimal(token, 0, kLongestWait);
        case Arg::PositiveSeconds: {
            // The range includes 0, which a gesture's length must not be, so 0 is refused
            // afterwards.
            std::optional<double> seconds = readDecimal(token, 0, kLongestWait);
            return seconds && *seconds > 0 ? seconds : std::nullopt;
        }
        case Arg::FrameTime:
            return readDecimal(token, kShortestFrame, kLongestFrame);
        case Arg::Pixels:
            return readDecimal(token, -kFarthestPixel, kFarthestPixel);
        case Arg::Scale:
            return readDecimal(token, kLeastPinch, kMostPinch);
        case Arg::WheelSteps:
            return readDecimal(token, -kMostWheelSteps, kMostWheelSteps);
        case Arg::Count:
            return readWholeNumber(token, 0, kMostFrames);
        case Arg::Integer:
            // The limits of int, so that the runner's cast back from double loses nothing.
            return readWholeNumber(token, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        case Arg::ScreenSide:
            return readWholeNumber(token, 1, kLargestScreenSide);
        default:
            return std::nullopt;
    }
}

bool isText(Arg arg, std::string_view token) {
    switch (arg) {
        case Arg::Word:
            return !token.empty();  // a pair of quotes with nothing between is no name of anything
        case Arg::TypeName:
            return isIdentifier(token);
        case Arg::TypeOperation:
            return isTypeOperation(token);
        case Arg::OnOff:
            return token == "on" || token == "off";
        case Arg::AdResult:
            return token == "finished" || token == "skipped" || token == "failed";
        default:
            return false;
    }
}

// Reads one argument into the command: a number into `numbers`, anything else into `text`.
bool readArgument(Arg arg, std::string_view token, ScriptCommand& command) {
    if (!isNumeric(arg)) {
        command.text = std::string(token);
        return isText(arg, token);
    }
    std::optional<double> value = readNumber(arg, token);
    // An unreadable number leaves a 0 here that is never used: the false result makes parseScript
    // drop the whole command.
    command.numbers.push_back(value.value_or(0));
    return value.has_value();
}

constexpr std::string_view kOpenQuote = "a quote (\") is left open";

// The line's words, split at spaces and tabs; a word in double quotes may hold spaces and tabs
// ("/tmp/my shots/level 1.png"), the quotes not part of it. Nothing for a quote left open.
std::optional<std::vector<std::string_view>> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // A quote opens a quoted word only at a word's start. The word ends at the closing quote,
        // even with no space after it, so "a"b gives the two words a and b; an empty pair gives an
        // empty word.
        if (line[start] == '"') {
            size_t close = line.find('"', start + 1);
            if (close == std::string_view::npos) return std::nullopt;
            words.push_back(line.substr(start + 1, close - start - 1));
            at = close + 1;
            continue;
        }
        // With no space left, the search gives npos and min turns it into the end of the line.
        size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The line without its comment and without the '\r' of a CRLF line ending. A comment starts with
// a '#' at the start of the line or after a space or tab, outside quotes; inside a word ("Panel/#0",
// the first child of Panel) a '#' is part of the word.
std::string_view contentOf(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        bool wordStart = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
        if (line[i] == '#' && !quoted && wordStart) return line.substr(0, i);
    }
    return line;
}

std::string controlCharacterProblem(std::string_view content) {
    for (char c : content) {
        // Without the cast, a UTF-8 byte of 0x80 or more would be negative where char is signed,
        // and be taken for a control character below 0x20.
        auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            char problem[48];
            std::snprintf(problem, sizeof problem, "unexpected control character 0x%02x", byte);
            return problem;
        }
    }
    return {};
}

// What the error line shows as received, from word `from` on: "nothing" when no words are left,
// otherwise the words joined by single spaces. Past 40 bytes the text is cut and dots follow; the
// loop stops adding words as soon as that is certain.
std::string quoted(const std::vector<std::string_view>& words, size_t from) {
    if (from >= words.size()) return "nothing";
    std::string joined;
    for (size_t i = from; i < words.size() && joined.size() <= kLongestQuote; ++i) {
        if (i > from) joined += ' ';
        joined += words[i];
    }
    if (joined.size() <= kLongestQuote) return "'" + joined + "'";
    return "'" + joined.substr(0, kLongestQuote) + "'...";
}

// The form the line's first word (or, for "ads", first two words) names; nullptr if none does.
const CommandForm* findForm(const std::vector<std::string_view>& words, size_t& nameWords) {
    // Needs at least one word, which parseScript sees to by skipping empty lines. A lone "ads"
    // counts as one word and matches no row, so parseCommand answers it with the two ads forms.
    nameWords = words[0] == "ads" && words.size() > 1 ? 2 : 1;
    std::string name(words[0]);
    if (nameWords == 2) name += " " + std::string(words[1]);
    for (const CommandForm& form : commandForms()) {
        if (form.name == name) return &form;
    }
    return nullptr;
}

// Parses one line into `command`; returns what is wrong with it, or an empty text.
std::string parseCommand(const std::vector<std::string_view>& words, ScriptCommand& command) {
    size_t nameWords = 1;
    const CommandForm* form = findForm(words, nameWords);
    if (!form && words[0] == "ads") {
        return "ads needs 'ready on|off' or 'next finished|skipped|failed', got " + quoted(words, 1);
    }
    if (!form) return "unknown command " + quoted(words, 0);
    command.kind = form->kind;
    size_t given = words.size() - nameWords;
    // Only arguments at the end can be missing. For drag, with five arguments and one of them
    // optional, four or five words pass; three fail because 3 + 1 is less than 5.
    bool ok = given <= form->arguments.size() && given + form->optional >= form->arguments.size();
    for (size_t i = 0; ok && i < given; ++i)
        ok = readArgument(form->arguments[i], words[nameWords + i], command);
    if (ok) return {};
    return std::string(form->name) + " needs " + std::string(form->needs) + ", got " +
           quoted(words, nameWords);
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before anything is skipped, so empty lines and comments keep the numbers in step
        // with the file.
        ++lineNumber;
        size_t newline = std::min(text.find('\n'), text.size());
        std::string_view content = contentOf(text.substr(0, newline));
        // Steps over the newline; the last line may lack one, and min then keeps the cut from
        // going past the end.
        text.remove_prefix(std::min(newline + 1, text.size()));

        // Checked after the comment is cut off, so a comment may hold control characters.
        std::string problem = controlCharacterProblem(content);
        if (!problem.empty()) return ScriptError{lineNumber, problem};
        std::optional<std::vector<std::string_view>> split = splitWords(content);
        if (!split) return ScriptError{lineNumber, std::string(kOpenQuote)};
        std::vector<std::string_view>& words = *split;
        if (words.empty()) continue;
        ScriptCommand command{};
        command.line = lineNumber;
        problem = parseCommand(words, command);
        if (!problem.empty()) return ScriptError{lineNumber, problem};
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace sd
