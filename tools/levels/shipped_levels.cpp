// The thirty levels the game ships: each composed from its number, and its pictures encoded as the
// files that hold them, within the download budget.
#include "levels/level_generator.h"

#include "levels/level_designs.h"
#include "levels/level_table.h"
#include "levels/checks/phone_view.h"
#include "platform/draw/png.h"

#include <algorithm>
#include <cmath>

namespace sd::assets {

namespace {

constexpr std::uint64_t kSeedBase = 0x5D1FF0000ull;

// The pictures are opaque and each level's pair is downloaded when it is played: RGB, packed as
// tightly as zlib can.
constexpr PngOptions kPictureFile{.alpha = false, .bestCompression = true};

// How far a shipped level's difficulty score (see difficultyScore) may stray from its target's, so
// that the levels in order hold the check's margin: the target rises by about 3.4 points a level,
// and two neighbours off by 10 points the wrong way differ by less than its 17.
constexpr float kScoreBand = 10;

// Whether the level is as hard as its place in the game wants; false, saying why, when it is not.
bool inItsPlace(const GeneratedLevel& level, float difficulty, std::vector<std::string>& problems) {
    std::vector<DifferenceArea> areas;
    for (const LevelDifference& d : level.record.differences) areas.push_back(d.area);
    std::vector<int> visibility;
    for (const PhoneFigures& f : phoneFigures(level.top, level.bottom, areas))
        visibility.push_back(f.visibility);
    float score = difficultyScore(visibility);
    float wanted = difficultyScore({static_cast<int>(std::lround(targetVisibility(difficulty)))});
    if (std::fabs(score - wanted) <= kScoreBand) return true;
    problems = {"difficulty score " + std::to_string(static_cast<int>(score)) + ", " +
                std::to_string(static_cast<int>(wanted)) + " wanted"};
    return false;
}

// Encodes the pictures; false, saying why, when together they outgrow the download budget.
bool encoded(GeneratedLevel& level, std::vector<std::string>& problems) {
    std::string error;
    level.topPng = encodePng(level.top, kPictureFile, &error);
    level.bottomPng = encodePng(level.bottom, kPictureFile, &error);
    if (level.topPng.empty() || level.bottomPng.empty()) {
        problems = {"the pictures cannot be encoded: " + error};
        return false;
    }
    std::size_t bytes = level.topPng.size() + level.bottomPng.size();
    if (bytes > kMaxPictureBytes) {
        problems = {"the pictures take " + std::to_string(bytes) + " bytes, " +
                    std::to_string(kMaxPictureBytes) + " allowed"};
        return false;
    }
    return true;
}

// The kinds of object level `number` may recolour: each kind in one level alone, so that no recolour
// trick comes twice in the game. A kind goes to one of the levels whose design holds it, the levels
// taken in turn by the kind's place in the list of kinds, so the recolours spread over the game.
std::vector<PropType> recolourableIn(int number) {
    const std::vector<LevelDesign>& designs = levelDesigns();
    std::vector<PropType> kinds;
    for (int k = 0; k < kPropTypeCount; ++k) {
        auto kind = static_cast<PropType>(k);
        std::vector<int> holding;
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const std::vector<PropType>& held = designs[i].kinds;
            if (std::find(held.begin(), held.end(), kind) != held.end())
                holding.push_back(static_cast<int>(i) + 1);
        }
        if (!holding.empty() && holding[static_cast<std::size_t>(k) % holding.size()] == number) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

}  // namespace

LevelRequest shippedLevelRequest(int number) {
    LevelRequest request;
    request.number = number;
    request.design = static_cast<std::size_t>(number - 1);
    request.difficulty = static_cast<float>(number - 1) / (kLevelCount - 1);
    request.seed = kSeedBase + static_cast<std::uint64_t>(number) * 7919;
    request.accept = [difficulty = request.difficulty](GeneratedLevel& level,
                                                       std::vector<std::string>& problems) {
        return inItsPlace(level, difficulty, problems) && encoded(level, problems);
    };
    request.recolourable = recolourableIn(number);
    return request;
}

std::optional<GeneratedLevel> generateLevel(int number, std::vector<std::string>& problems) {
    return generateLevel(shippedLevelRequest(number), problems);
}

}  // namespace sd::assets
