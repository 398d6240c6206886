#include "platform/backends/common/folders.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

struct DataDirCase {
    const char* name;
    const char* xdgDataHome;  // null: not set
    const char* home;
    std::string path;
    std::string why;
};

class DataDirs : public ::testing::TestWithParam<DataDirCase> {};

// The XDG rules: an absolute XDG_DATA_HOME, else HOME's .local/share; a relative one is ignored. And
// never the current folder: without a usable HOME there is no folder, and the reason says why.
TEST_P(DataDirs, FollowTheXdgRulesAndNeverTheCurrentFolder) {
    const DataDirCase& c = GetParam();
    DataDir found = dataDirFrom(c.xdgDataHome, c.home);
    EXPECT_EQ(found.path, c.path);
    EXPECT_EQ(found.why, c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataDirs,
    ::testing::Values(DataDirCase{"XdgDataHome", "/data/me", "/home/me", "/data/me/spotdiff", ""},
                      DataDirCase{"Home", nullptr, "/home/me", "/home/me/.local/share/spotdiff", ""},
                      DataDirCase{"EmptyXdgDataHome", "", "/home/me", "/home/me/.local/share/spotdiff", ""},
                      DataDirCase{"RelativeXdgDataHomeIgnored", "rel/dir", "/home/me",
                                  "/home/me/.local/share/spotdiff", ""},
                      DataDirCase{"NoHome", nullptr, nullptr, "", "HOME is not set"},
                      DataDirCase{"EmptyHome", nullptr, "", "", "HOME is not set"},
                      DataDirCase{"RelativeHome", nullptr, "me", "", "HOME (me) is not an absolute path"},
                      DataDirCase{"RelativeBoth", "rel/dir", "./me", "",
                                  "HOME (./me) is not an absolute path"},
                      DataDirCase{"XdgDataHomeWithoutHome", "/data/me", nullptr, "/data/me/spotdiff", ""}),
    [](const ::testing::TestParamInfo<DataDirCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sd
