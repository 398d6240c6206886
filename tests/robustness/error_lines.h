// The error lines of a run, compared with the ones a bad file should cause and no others.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sd::test {

// The text of the "error ..." lines among `lines`, with `folder` written as "$" wherever it appears.
std::vector<std::string> errorLines(const std::vector<std::string>& lines, const std::string& folder);

// Whether `actual` are the `expected` lines, in order. "..." in an expected line stands for any
// text: what a library or the layout of the content puts into the line.
::testing::AssertionResult sameErrors(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected);

}  // namespace sd::test
