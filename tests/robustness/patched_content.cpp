/*
 * Builds a content folder that starts as links into the built content and becomes real only along
 * the paths a test changes. Each change first makes the parent folders real through ownFolder(),
 * then removes the entry, and replace() writes a new file in its place.
 */
#include "tests/robustness/patched_content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sd::test {

namespace fs = std::filesystem;

namespace {
void linkEntriesOf(const fs::path& built, TempContent& content, const fs::path& relativeFolder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(built / relativeFolder))
        content.borrow((relativeFolder / entry.path().filename()).string());
}
}  // namespace

PatchedContent::PatchedContent() { linkEntriesOf(SPOTDIFF_CONTENT_DIR, content_, ""); }

void PatchedContent::ownFolder(const std::string& relativeFolder) {
    if (relativeFolder.empty()) return;
    // Parents come first: for "a/b", a still linked "a" would make the steps below act inside the
    // built content.
    ownFolder(fs::path(relativeFolder).parent_path().string());
    fs::path folder = fs::path(dir()) / relativeFolder;
    // A folder that is already real keeps its earlier changes.
    if (!fs::is_symlink(folder)) return;
    // Removes the link itself, not the folder it points to.
    fs::remove(folder);
    fs::create_directory(folder);
    linkEntriesOf(SPOTDIFF_CONTENT_DIR, content_, relativeFolder);
}

PatchedContent& PatchedContent::remove(const std::string& relativePath) {
    ownFolder(fs::path(relativePath).parent_path().string());
    // A missing path is no error here, which lets replace() add new files.
    fs::remove(fs::path(dir()) / relativePath);
    return *this;
}

PatchedContent& PatchedContent::replace(const std::string& relativePath, const std::string& bytes) {
    remove(relativePath);  // a link would write through to the built file
    content_.file(relativePath, bytes);
    return *this;
}

PatchedContent& PatchedContent::truncate(const std::string& relativePath, std::size_t bytes) {
    // Cuts the built bytes, not an earlier replacement; a count past the end keeps them all.
    return replace(relativePath, builtBytes(relativePath).substr(0, bytes));
}

std::string PatchedContent::builtBytes(const std::string& relativePath) {
    std::ifstream in(fs::path(SPOTDIFF_CONTENT_DIR) / relativePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace sd::test
