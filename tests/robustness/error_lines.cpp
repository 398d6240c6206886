/*
 * Picks the error texts out of a run's printed lines and compares such a list with the expected
 * one. Extraction strips the prefix and masks the folder, so expectations hold wherever a test
 * keeps its content. The comparison goes pair by pair in order, and on a mismatch the failure
 * message prints both lists whole.
 */
#include "tests/robustness/error_lines.h"

namespace sd::test {

std::vector<std::string> errorLines(const std::vector<std::string>& lines, const std::string& folder) {
    static const std::string kError = "error ";
    std::vector<std::string> errors;
    for (const std::string& line : lines) {
        if (line.rfind(kError, 0) != 0) continue;
        std::string error;
        for (std::size_t from = kError.size();;) {
            std::size_t at = line.find(folder, from);
            // On the last round `at` is npos and the huge count is clipped to the line's end. With
            // folder "/tmp/a", "error /tmp/a/x: bad" gives "$/x: bad". `folder` must not be empty,
            // or `from` would never advance.
            error += line.substr(from, at - from);
            if (at == std::string::npos) break;
            error += "$";
            from = at + folder.size();
        }
        errors.push_back(error);
    }
    return errors;
}

namespace {
// `expected` split at "...": the line starts with the first piece, ends with the last one and holds
// the others in between, in order.
bool matches(const std::string& line, const std::string& expected) {
    static const std::string kAnything = "...";
    std::vector<std::string> pieces;
    for (std::size_t from = 0;;) {
        std::size_t gap = expected.find(kAnything, from);
        pieces.push_back(expected.substr(from, gap - from));
        if (gap == std::string::npos) break;
        from = gap + kAnything.size();
    }
    if (pieces.size() == 1) return line == expected;
    if (line.rfind(pieces.front(), 0) != 0) return false;
    std::size_t at = pieces.front().size();
    // Taking the earliest place for each middle piece leaves the most room for the later ones, so
    // no backtracking is needed.
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        at = line.find(pieces[i], at);
        if (at == std::string::npos) return false;
        at += pieces[i].size();
    }
    const std::string& last = pieces.back();
    // The size test keeps the last piece from reusing matched text: "ab...bc" rejects "abc", since
    // 2 + 2 > 3.
    return line.size() >= at + last.size() && line.compare(line.size() - last.size(), last.size(), last) == 0;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n    " + line;
    return lines.empty() ? " none" : text;
}
}  // namespace

::testing::AssertionResult sameErrors(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected) {
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) same = matches(actual[i], expected[i]);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "error lines:" << listed(actual) << "\nexpected:" << listed(expected);
}

}  // namespace sd::test
