/*
 * Checks the desktop command line and the window size made from it. parseDesktopOptions fills the
 * options and returns -1 when the game should go on, or else the status to exit with: 0 after help
 * or version, 2 after a bad option. fitWindow then takes a wanted shape and a display and gives
 * the window to open. The tables of cases hold the accepted devices, the refused lines and the
 * fitted sizes.
 */
#include "platform/backends/desktop/window_fit.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace sd {
namespace {

// The status is checked with EXPECT because ASSERT cannot be used in a function that returns a
// value; the options come back even after a failure.
DesktopOptions parsed(const std::vector<std::string>& args) {
    DesktopOptions options;
    EXPECT_EQ(parseDesktopOptions(args, options), -1);
    return options;
}

TEST(DesktopOptions, DefaultsToAPhoneShapeWithSoundAndTheStoredProgress) {
    DesktopOptions o = parsed({});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(o.shape, (WindowSize{1080, 1920}));
    EXPECT_FALSE(o.fullscreen || o.mute || o.resetProgress || o.editor || o.displayShape || o.reducedMotion);
    EXPECT_TRUE(o.dataDir.empty() && o.content.empty() && o.sim.empty());
    EXPECT_EQ(o.benchmarkSeconds, 0);
}

TEST(DesktopOptions, ReadsEveryOption) {
    DesktopOptions o = parsed({"--size", "720x1280", "--fullscreen", "--mute", "--data-dir", "/tmp/d",
                               "--reset-progress", "--content", "/tmp/c", "--editor", "--sim", "iPhoneX",
                               "--benchmark-seconds", "300", "--landscape", "--reduced-motion"});
    EXPECT_EQ(o.shape, (WindowSize{720, 1280}));
    // Here displayShape is what --landscape turns on.
    EXPECT_TRUE(o.fullscreen && o.mute && o.resetProgress && o.editor && o.displayShape && o.reducedMotion);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.content, "/tmp/c");
    EXPECT_EQ(o.sim, "iPhoneX");
    EXPECT_EQ(o.benchmarkSeconds, 300);
}

struct NamedDevice {
    const char* name;
    WindowSize shape;
};

class DeviceOption : public ::testing::TestWithParam<NamedDevice> {};

TEST_P(DeviceOption, GivesTheDevicesScreenShape) {
    EXPECT_EQ(parsed({"--device", GetParam().name}).shape, GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceOption,
    ::testing::Values(NamedDevice{"phone", {1080, 1920}}, NamedDevice{"iphonex", {1125, 2436}},
                      NamedDevice{"tall", {1080, 2340}}, NamedDevice{"ipad", {1536, 2048}},
                      NamedDevice{"tablet", {1600, 1920}}, NamedDevice{"squat", {1280, 1920}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopOptions, TheLastShapeGivenWins) {
    // Both options write the same field, so only their order decides, whichever of the two comes
    // last.
    EXPECT_EQ(parsed({"--device", "ipad", "--size", "600x800"}).shape, (WindowSize{600, 800}));
    EXPECT_EQ(parsed({"--size", "600x800", "--device", "tall"}).shape, (WindowSize{1080, 2340}));
}

class BadOption : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadOption, StopsWithStatus2AndKeepsTheDefaults) {
    DesktopOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(parseDesktopOptions(GetParam(), options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bad option"), std::string::npos);
    // A refused size must leave no half-read shape behind, even when its first numbers were good,
    // as in 1080x1920x.
    EXPECT_EQ(options.shape, (WindowSize{1080, 1920}));
}

// Two of the numbers are chosen to wrap in 32 bits: 4294967297 would become 1 and 4294967356 would
// become 60, both of which would pass as ordinary values. 0x1920 is a width of zero, not a
// hexadecimal number.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadOption,
    ::testing::Values(
        std::vector<std::string>{"--size"}, std::vector<std::string>{"--size", "1080"},
        std::vector<std::string>{"--size", "0x1920"}, std::vector<std::string>{"--size", "1080x1920x"},
        std::vector<std::string>{"--size", "-5x100"}, std::vector<std::string>{"--size", "99999x100"},
        std::vector<std::string>{"--size", "1080x1920junk"},
        std::vector<std::string>{"--size", "4294967297x5"},
        std::vector<std::string>{"--benchmark-seconds", "60abc"},
        std::vector<std::string>{"--benchmark-seconds", "4294967356"},
        std::vector<std::string>{"--device", "nokia"}, std::vector<std::string>{"--device"},
        std::vector<std::string>{"--data-dir", ""}, std::vector<std::string>{"--benchmark-seconds", "0"},
        std::vector<std::string>{"--benchmark-seconds", "ten"}, std::vector<std::string>{"--speed"},
        std::vector<std::string>{"level7"}),
    [](const auto& info) {
        // GoogleTest needs a distinct name for each case, so the whole command line goes into it.
        std::string line;
        for (const std::string& word : info.param) line += word + " ";
        return sd::test::caseName(line);
    });

TEST(DesktopOptions, HelpAndVersionStopWithStatus0) {
    for (const char* flag : {"--help", "--version"}) {
        DesktopOptions options;
        testing::internal::CaptureStdout();
        EXPECT_EQ(parseDesktopOptions({flag}, options), 0) << flag;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("spotdiff"), std::string::npos) << flag;
    }
}

TEST(DesktopOptions, TheUsageNamesEveryDevice) {
    DesktopOptions options;
    testing::internal::CaptureStdout();
    parseDesktopOptions({"--help"}, options);
    std::string usage = testing::internal::GetCapturedStdout();
    for (const char* name : {"phone", "iphonex", "tall", "ipad", "tablet", "squat"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

// The last field is the window expected for that shape on that display.
struct Fit {
    WindowSize shape;
    WindowSize display;
    WindowSize window;
};

class FitWindow : public ::testing::TestWithParam<Fit> {};

TEST_P(FitWindow, KeepsTheShapesProportionsWithinTheDisplay) {
    EXPECT_EQ(fitWindow(GetParam().shape, GetParam().display), GetParam().window);
}

// On a 1280x1024 display the limits are 1216 wide and 870 high. 1280x1920 reduces to 2:3, and 870
// / 3 = 290 gives 580x870. 1081x1931 has no common factor, so the height is taken as 870 and the
// width, 487.05, is rounded to 487. A shape that already fits is not enlarged: 540x960 stays as it
// is, though 1020 pixels of height are free.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitWindow,
    ::testing::Values(
        // Fits in 85% of the height and 95% of the width: the shape itself.
        Fit{{540, 960}, {1920, 1200}, {540, 960}}, Fit{{1080, 1920}, {3840, 2400}, {1080, 1920}},
        // Too tall: the largest multiple of the reduced ratio that fits (9:16 -> 54 x (9, 16)).
        Fit{{1080, 1920}, {1280, 1024}, {486, 864}},
        // Band edges stay exact: 1.5 (squat) and 1.2 (tablet) give 1.5 and 1.2 again.
        Fit{{1280, 1920}, {1280, 1024}, {580, 870}}, Fit{{1600, 1920}, {1280, 1024}, {725, 870}},
        Fit{{1080, 2340}, {1280, 1024}, {396, 858}}, Fit{{1125, 2436}, {1920, 1080}, {375, 812}},
        // Too wide for a narrow display: the width bounds it.
        Fit{{2000, 1000}, {1000, 2000}, {950, 475}},
        // Proportions with no small whole ratio: the nearest window to them.
        Fit{{1081, 1931}, {1280, 1024}, {487, 870}}),
    [](const auto& info) {
        // Both sizes go into the name, since several shapes share a display and 1080x1920 appears
        // on two.
        auto size = [](WindowSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); };
        return size(info.param.shape) + "_On_" + size(info.param.display);
    });

}  // namespace
}  // namespace sd
