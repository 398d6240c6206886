/*
 * Writes level records out as JSON and reads them back. A difference is stored twice, as an area
 * in picture pixels and as a position and size in centred coordinates, and both directions derive
 * the position through localPosition, so reader and writer can't drift apart. The picture size is
 * stored at the top of the table because the reader needs it to repeat that sum. Reading checks
 * the frame of the table first, then one level at a time, and a single bad level rejects the whole
 * table.
 */
#include "levels/level_table.h"

#include "platform/base/file_bytes.h"
#include "platform/json/json_parser.h"

#include <cmath>

namespace sd::assets {

namespace {

// Whole numbers are written without a fraction.
JsonValue number(float value) {
    // 12.0 is written as 12, while 12.5 keeps its fraction. The cast needs a value that fits an
    // int, as picture coordinates do.
    if (std::floor(value) == value) return static_cast<int>(value);
    return value;
}

// The table nests four levels: the table, its levels, a level's lists, a difference.
constexpr int kDeepestTable = 8;

bool same(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The length is tested first, so the elements are indexed only once both exist.
bool isPair(const JsonValue& pair) { return pair.size() == 2 && pair[0].isNumber() && pair[1].isNumber(); }

// "amount" is the one optional key: leaving it out passes, but giving it as text fails.
bool isDifference(const JsonValue& d) {
    return d["x"].isNumber() && d["y"].isNumber() && d["width"].isNumber() && d["height"].isNumber() &&
           d["kind"].isString() && d["object"].isString() &&
           (!d.contains("amount") || d["amount"].isNumber());
}

// Each early return sets `error` first; the caller's loop relies on that text, not on the empty
// result, to stop.
std::optional<LevelRecord> readLevel(const JsonValue& entry, int width, int height, std::string& error) {
    const JsonValue& positions = entry["positions"];
    const JsonValue& sizes = entry["sizes"];
    const JsonValue& differences = entry["differences"];
    if (!entry["level"].isWholeNumber() || !entry["theme"].isString() || !entry["layout"].isString() ||
        !entry["light"].isString() || !positions.isArray() || !sizes.isArray() || !differences.isArray()) {
        error =
            "a level needs \"level\", \"theme\", \"layout\", \"light\", \"positions\", \"sizes\" and "
            "\"differences\"";
        return std::nullopt;
    }
    LevelRecord level{entry["level"].asInt(),
                      entry["theme"].asString(),
                      entry["layout"].asString(),
                      entry["light"].asString(),
                      {}};
    std::string name = "level " + std::to_string(level.number) + ": ";
    // The three lists are matched by index, so their lengths must agree before the loop looks up
    // positions[k] and sizes[k].
    if (positions.size() != differences.size() || sizes.size() != differences.size()) {
        error = name + "positions, sizes and differences disagree in number";
        return std::nullopt;
    }
    for (std::size_t k = 0; k < differences.size(); ++k) {
        const JsonValue& d = differences[k];
        std::string which = std::to_string(k);
        if (!isDifference(d) || !isPair(positions[k]) || !isPair(sizes[k])) {
            error = name + "difference " + which +
                    " needs x, y, width, height, kind, object, a position and a size";
            return std::nullopt;
        }
        DifferenceArea area{d["x"].asFloat(), d["y"].asFloat(), d["width"].asFloat(), d["height"].asFloat()};
        // The position is worked out afresh from the area and compared with the stored one, which
        // catches a table where only one of the two was edited.
        Vec2 expected = localPosition(area, width, height);
        if (!same(positions[k][0].asFloat(), expected.x) || !same(positions[k][1].asFloat(), expected.y)) {
            error = name + "position " + which + " is not the centre of difference " + which;
            return std::nullopt;
        }
        // Sizes are the same in both coordinate systems, so they are compared without conversion.
        if (!same(sizes[k][0].asFloat(), area.width) || !same(sizes[k][1].asFloat(), area.height)) {
            error = name + "size " + which + " is not the size of difference " + which;
            return std::nullopt;
        }
        // Stays empty when the key is absent, which keeps "no amount" distinct from an amount of
        // 0.
        std::optional<float> amount;
        if (d.contains("amount")) amount = d["amount"].asFloat();
        level.differences.push_back({d["kind"].asString(), d["object"].asString(), area, amount});
    }
    return level;
}

}  // namespace

Vec2 localPosition(const DifferenceArea& area, int pictureWidth, int pictureHeight) {
    return {area.x - pictureWidth * 0.5f, pictureHeight * 0.5f - area.y};
}

std::string levelTableText(const std::vector<LevelRecord>& levels, int pictureWidth, int pictureHeight) {
    // One line per level keeps the table short and easy to compare between builds.
    std::string text = "{ \"pictureSize\": " + JsonValue::array({pictureWidth, pictureHeight}).dump() +
                       ",\n  \"levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelRecord& level = levels[i];
        JsonValue positions = JsonValue::array();
        JsonValue sizes = JsonValue::array();
        JsonValue differences = JsonValue::array();
        // One pass fills all three lists, which gives them the equal lengths and matching order
        // that readLevel demands.
        for (const LevelDifference& d : level.differences) {
            Vec2 p = localPosition(d.area, pictureWidth, pictureHeight);
            positions.push_back(JsonValue::array({number(p.x), number(p.y)}));
            sizes.push_back(JsonValue::array({number(d.area.width), number(d.area.height)}));
            JsonValue difference = JsonValue::object({{"x", number(d.area.x)},
                                                      {"y", number(d.area.y)},
                                                      {"width", number(d.area.width)},
                                                      {"height", number(d.area.height)},
                                                      {"kind", d.kind},
                                                      {"object", d.object}});
            // Rounded to three decimals, so 0.12345 becomes 0.123; the key is left out when there
            // is no amount.
            if (d.amount) difference["amount"] = std::round(*d.amount * 1000) / 1000;
            differences.push_back(difference);
        }
        JsonValue entry = JsonValue::object({{"level", level.number},
                                             {"theme", level.theme},
                                             {"layout", level.layout},
                                             {"light", level.light},
                                             {"positions", positions},
                                             {"sizes", sizes},
                                             {"differences", differences}});
        // JSON allows no comma after the last entry.
        text += "    " + entry.dump() + (i + 1 < levels.size() ? ",\n" : "\n");
    }
    return text + "  ] }\n";
}

std::optional<std::vector<LevelRecord>> readLevelTable(const std::string& path, std::string& error) {
    std::optional<std::string> text = readFileBytes(path);
    if (!text) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    JsonDocument table = JsonParser::parse(*text, kDeepestTable);
    // Looked up before the parse is known to have worked; its numbers are used only if the checks
    // below leave `problem` empty.
    const JsonValue& size = table.value["pictureSize"];
    std::string problem;
    if (!table.ok()) problem = table.error;
    else if (!isPair(size) || !size[0].isWholeNumber() || !size[1].isWholeNumber())
        problem = "needs \"pictureSize\": [width, height]";
    else if (!table.value["levels"].isArray()) problem = "needs a list \"levels\"";
    std::vector<LevelRecord> levels;
    // A problem from the checks above ends the loop before a malformed size is read, and one from
    // readLevel ends it at the next entry. If the last entry fails, the test after the loop
    // catches it.
    for (const JsonValue& entry : table.value["levels"].elements()) {
        if (!problem.empty()) break;
        std::optional<LevelRecord> level = readLevel(entry, size[0].asInt(), size[1].asInt(), problem);
        if (level) levels.push_back(std::move(*level));
    }
    if (problem.empty()) return levels;
    error = path + ": " + problem;
    return std::nullopt;
}

}  // namespace sd::assets
