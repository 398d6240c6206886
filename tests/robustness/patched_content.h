// The built game's content with a few of its files spoiled: every other file is a link into the
// built content, so a test runs the real game on exactly one bad file.
#pragma once

#include <string>

#include "tests/support/test_game.h"

namespace sd::test {

class PatchedContent {
public:
    PatchedContent();

    // Puts `bytes` in place of the file (or adds it).
    PatchedContent& replace(const std::string& relativePath, const std::string& bytes);
    // The file as built, cut to its first `bytes` bytes.
    PatchedContent& truncate(const std::string& relativePath, std::size_t bytes);
    PatchedContent& remove(const std::string& relativePath);
    // The file as built.
    static std::string builtBytes(const std::string& relativePath);

    const std::string& dir() const { return content_.dir(); }

private:
    // Makes the folder a real one, its entries linked into the built content, so that one of them
    // can change without touching the build's own.
    void ownFolder(const std::string& relativeFolder);

    TempContent content_;
};

}  // namespace sd::test
