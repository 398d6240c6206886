#include "levels/level_table.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace sd::assets {

namespace {

using json = nlohmann::ordered_json;

// Whole numbers are written without a fraction.
json number(float value) {
    if (std::floor(value) == value) return static_cast<int>(value);
    return value;
}

bool same(float a, float b) { return std::fabs(a - b) < 1e-3f; }

LevelRecord readLevel(const json& entry, int width, int height) {
    LevelRecord level{entry.at("level").get<int>(), entry.at("theme").get<std::string>(), {}};
    const json& positions = entry.at("positions");
    const json& sizes = entry.at("sizes");
    const json& differences = entry.at("differences");
    if (positions.size() != differences.size() || sizes.size() != differences.size()) {
        throw std::runtime_error("level " + std::to_string(level.number) +
                                 ": positions, sizes and differences disagree in number");
    }
    for (std::size_t k = 0; k < differences.size(); ++k) {
        const json& d = differences[k];
        DifferenceArea area{d.at("x").get<float>(), d.at("y").get<float>(), d.at("width").get<float>(),
                            d.at("height").get<float>()};
        Vec2 expected = localPosition(area, width, height);
        if (!same(positions[k].at(0).get<float>(), expected.x) ||
            !same(positions[k].at(1).get<float>(), expected.y)) {
            throw std::runtime_error("level " + std::to_string(level.number) + ": position " +
                                     std::to_string(k) + " is not the centre of difference " +
                                     std::to_string(k));
        }
        const json& size = sizes[k];
        if (!same(size.at(0).get<float>(), area.width) || !same(size.at(1).get<float>(), area.height)) {
            throw std::runtime_error("level " + std::to_string(level.number) + ": size " + std::to_string(k) +
                                     " is not the size of difference " + std::to_string(k));
        }
        std::optional<float> amount;
        if (d.contains("amount")) amount = d.at("amount").get<float>();
        level.differences.push_back({d.at("kind").get<std::string>(), area, amount});
    }
    return level;
}

}  // namespace

Vec2 localPosition(const DifferenceArea& area, int pictureWidth, int pictureHeight) {
    return {area.x - pictureWidth * 0.5f, pictureHeight * 0.5f - area.y};
}

std::string levelTableText(const std::vector<LevelRecord>& levels, int pictureWidth, int pictureHeight) {
    // One line per level keeps the table short and easy to compare between builds.
    std::string text =
        "{ \"pictureSize\": " + json{pictureWidth, pictureHeight}.dump() + ",\n  \"levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelRecord& level = levels[i];
        json positions = json::array();
        json sizes = json::array();
        json differences = json::array();
        for (const LevelDifference& d : level.differences) {
            Vec2 p = localPosition(d.area, pictureWidth, pictureHeight);
            positions.push_back({number(p.x), number(p.y)});
            sizes.push_back({number(d.area.width), number(d.area.height)});
            json difference = {{"x", number(d.area.x)},
                               {"y", number(d.area.y)},
                               {"width", number(d.area.width)},
                               {"height", number(d.area.height)},
                               {"kind", d.kind}};
            if (d.amount) difference["amount"] = std::round(*d.amount * 1000) / 1000;
            differences.push_back(difference);
        }
        json entry = {{"level", level.number},
                      {"theme", level.theme},
                      {"positions", positions},
                      {"sizes", sizes},
                      {"differences", differences}};
        text += "    " + entry.dump() + (i + 1 < levels.size() ? ",\n" : "\n");
    }
    return text + "  ] }\n";
}

std::optional<std::vector<LevelRecord>> readLevelTable(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    try {
        json table = json::parse(file);
        int width = table.at("pictureSize").at(0).get<int>();
        int height = table.at("pictureSize").at(1).get<int>();
        std::vector<LevelRecord> levels;
        for (const json& entry : table.at("levels")) levels.push_back(readLevel(entry, width, height));
        return levels;
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace sd::assets
