// What the store tests share: a log that keeps its lines, and a scratch directory per test.
#pragma once

#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sd::test {

class RecordingLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override {
        (level == LogLevel::Error ? errors : infos).emplace_back(text);
    }
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sd-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string pathOf(const std::string& name) const { return (directory / name).string(); }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    std::filesystem::path directory;
};

}  // namespace sd::test
