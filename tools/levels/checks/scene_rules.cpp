/*
 * Checks the whole level table in one pass and gathers a sentence for each breach, so one run
 * reports them all rather than stopping at the first. Rules between levels rest on two maps that
 * remember which level came first, so the table's order decides which level is named as the
 * repeat. Rules within a level are settled as that level is read, while shares and totals wait
 * until the loop has seen every record.
 */
#include "levels/checks/scene_rules.h"

#include "levels/props/prop.h"

#include <map>
#include <optional>

namespace sd::assets {

namespace {

// Compares the exact spelling with each kind's own name in turn; a name that matches none gives an
// empty optional, which the caller must test before using.
std::optional<PropType> kindNamed(const std::string& name) {
    for (int k = 0; k < kPropTypeCount; ++k) {
        if (name == propInfo(static_cast<PropType>(k)).name) return static_cast<PropType>(k);
    }
    return std::nullopt;
}

std::string levelName(const LevelRecord& level) { return "level " + std::to_string(level.number); }

void checkDifferencesOf(const LevelRecord& level, std::vector<std::string>& problems) {
    int skyFillers = 0;
    for (std::size_t k = 0; k < level.differences.size(); ++k) {
        const LevelDifference& d = level.differences[k];
        std::string which = levelName(level) + ": difference " + std::to_string(k);
        std::optional<PropType> kind = kindNamed(d.object);
        // Both later checks need a real kind, so an unknown name ends here and is not counted as a
        // sky filler; the caller's recolour and detail rules still see it, as they compare text
        // only.
        if (!kind) {
            problems.push_back(which + " changes \"" + d.object + "\", which is no kind of object");
            continue;
        }
        if (fillsTheSky(*kind)) ++skyFillers;
        if (d.kind == "turned" && !turnsFreely(*kind)) {
            problems.push_back(which + " turns a " + d.object + ", which stands on the ground");
        }
    }
    // Judged after the loop, so that a level with three fillers earns one sentence, not two.
    if (skyFillers > kMostSkyFillers) {
        problems.push_back(levelName(level) + ": " + std::to_string(skyFillers) +
                           " differences are clouds, balloons, birds or stars; " +
                           std::to_string(kMostSkyFillers) + " is the most");
    }
}

}  // namespace

std::vector<std::string> checkSceneRules(const std::vector<LevelRecord>& levels) {
    std::vector<std::string> problems;
    std::map<std::pair<std::string, std::string>, int> layouts;  // theme and layout: the first level
    std::map<std::string, int> recoloured;  // a kind of object: the first level that recolours it
    int sunsets = 0, late = 0, lateDetails = 0;
    for (const LevelRecord& level : levels) {
        for (const LevelDifference& d : level.differences) {
            if (d.kind == "recolour") {
                auto [first, isNew] = recoloured.try_emplace(d.object, level.number);
                // The entry keeps the first level's number, so levels 3, 7 and 9 recolouring one
                // kind give two sentences, both pointing at 3; repeats within one level pass.
                if (!isNew && first->second != level.number) {
                    problems.push_back(levelName(level) + " recolours a " + d.object + " as level " +
                                       std::to_string(first->second) + " does");
                }
            }
            if (level.number >= kDetailedFrom) {
                ++late;
                lateDetails += d.kind == "detail" ? 1 : 0;
            }
        }
        auto [first, isNew] = layouts.try_emplace({level.theme, level.layout}, level.number);
        if (!isNew) {
            problems.push_back(levelName(level) + " sets " + level.theme + " out as level " +
                               std::to_string(first->second) + " does, as \"" + level.layout + "\"");
        }
        if (level.light == "sunset") ++sunsets;
        checkDifferencesOf(level, problems);
    }
    // Of 40 late differences, 11 details are too few, since 0.3 of 40 is 12.
    if (late > 0 && static_cast<float>(lateDetails) < kLeastDetailShare * static_cast<float>(late)) {
        problems.push_back(std::to_string(lateDetails) + " of the " + std::to_string(late) +
                           " differences from level " + std::to_string(kDetailedFrom) +
                           " on change a detail; " +
                           std::to_string(static_cast<int>(kLeastDetailShare * 100)) + " % is the least");
    }
    if (sunsets > kMostSunsets) {
        problems.push_back(std::to_string(sunsets) + " levels are lit by the sunset; " +
                           std::to_string(kMostSunsets) + " is the most");
    }
    return problems;
}

}  // namespace sd::assets
