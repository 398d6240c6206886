/*
 * Checks a built content folder from disk: the table is read first, then each level's two pictures
 * are decoded and held against the areas and amounts its record gives. Faults gather as sentences
 * in one list, so a bad level does not hide the next; only an unreadable table ends the check at
 * once. Visibilities collected on the way feed the progression check after the loop, which like
 * the scene rules compares levels with each other. The path functions also serve gen_levels, so
 * writing and checking go by the same file names.
 */
#include "levels/checks/content_check.h"

#include "levels/level_table.h"
#include "levels/checks/phone_view.h"
#include "levels/checks/scene_rules.h"
#include "levels/themes/theme.h"
#include "platform/draw/png.h"

#include <filesystem>

namespace sd::assets {

namespace {

std::string levelName(int level) { return "level " + std::to_string(level); }

// The picture, or a problem when it is missing, unreadable, the wrong size or not opaque.
std::optional<Canvas8> readPicture(const std::string& path, int level, std::vector<std::string>& problems) {
    std::string error;
    std::optional<Canvas8> picture = readPng(path, &error);
    if (!picture) {
        problems.push_back(levelName(level) + ": " + error);
        return std::nullopt;
    }
    // Areas are in picture pixels, and later steps read both pictures at the same coordinates, so
    // a picture of another size must not get past here.
    if (picture->width != kPictureWidth || picture->height != kPictureHeight) {
        problems.push_back(levelName(level) + ": " + path + " is " + std::to_string(picture->width) + " x " +
                           std::to_string(picture->height) + " instead of " + std::to_string(kPictureWidth) +
                           " x " + std::to_string(kPictureHeight));
        return std::nullopt;
    }
    // Pixels are four bytes with alpha last, so alpha sits at 3, 7, 11 and so on. The first value
    // below 255 settles it: one picture gives at most one problem.
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) {
        if (picture->rgba[i] != 255) {
            problems.push_back(levelName(level) + ": " + path + " is not opaque");
            return std::nullopt;
        }
    }
    return picture;
}

}  // namespace

std::string topPicturePath(const std::string& contentDir, int level) {
    return contentDir + "/" + levels::spriteFile(levels::topPicture(level));
}

std::string bottomPicturePath(const std::string& contentDir, int level) {
    return contentDir + "/" + levels::spriteFile(levels::bottomPicture(level));
}

std::string levelTablePath(const std::string& contentDir) { return contentDir + "/" + levels::kTableFile; }

// Needs at least as many differences in the record as there are figures, since both are read by
// the same index. The median loses its fraction: visibilities 300 and 401 give 350.5, printed as
// 350.
std::string figuresLine(const LevelRecord& level, const std::vector<PhoneFigures>& figures) {
    std::string line = levelName(level.number) + " (" + level.theme + "):";
    std::vector<int> visibility;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        line += " " + level.differences[k].kind + " " + std::to_string(figures[k].visibility);
        visibility.push_back(figures[k].visibility);
    }
    return line + ", median " + std::to_string(static_cast<int>(levelVisibility(visibility)));
}

std::vector<std::string> checkLevelContent(const std::string& contentDir, std::vector<std::string>* figures) {
    std::string error;
    std::optional<std::vector<LevelRecord>> levels = readLevelTable(levelTablePath(contentDir), error);
    if (!levels) return {error};
    std::vector<std::string> problems;
    std::vector<std::vector<int>> visibilityByLevel;
    if (levels->size() != kLevelCount) {
        problems.push_back("the level table holds " + std::to_string(levels->size()) + " levels instead of " +
                           std::to_string(kLevelCount));
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const LevelRecord& level = (*levels)[i];
        if (level.number != static_cast<int>(i) + 1) {
            problems.push_back("entry " + std::to_string(i) + " of the level table is " +
                               levelName(level.number));
            continue;
        }
        std::error_code unreadable;
        std::uintmax_t bytes = 0;
        for (const std::string& path :
             {topPicturePath(contentDir, level.number), bottomPicturePath(contentDir, level.number)}) {
            bytes += std::filesystem::file_size(path, unreadable);
        }
        if (!unreadable && bytes > kMaxPictureBytes) {
            problems.push_back(levelName(level.number) + ": the two pictures take " + std::to_string(bytes) +
                               " bytes, more than the " + std::to_string(kMaxPictureBytes) +
                               " a level may download");
        }
        std::optional<Canvas8> top =
            readPicture(topPicturePath(contentDir, level.number), level.number, problems);
        std::optional<Canvas8> bottom =
            readPicture(bottomPicturePath(contentDir, level.number), level.number, problems);
        // Both pictures are read before this test, so two bad files are both reported; a pair with
        // either one unusable cannot be compared.
        if (!top || !bottom) continue;
        std::vector<DifferenceArea> areas;
        for (std::size_t k = 0; k < level.differences.size(); ++k) {
            const LevelDifference& d = level.differences[k];
            areas.push_back(d.area);
            // A missing amount counts as 0, so a "moved", "turned" or "recolour" difference
            // without one is reported as too slight, while other kinds pass.
            if (std::optional<std::string> slight = slightChange(d.kind, d.amount.value_or(0))) {
                problems.push_back(levelName(level.number) + ": difference " + std::to_string(k) + " is " +
                                   *slight);
            }
        }
        for (const std::string& problem : checkDifferences(*top, *bottom, areas)) {
            problems.push_back(levelName(level.number) + ": " + problem);
        }
        // One entry for each area, in the order of the differences, which lets figuresLine pair
        // them by index.
        std::vector<PhoneFigures> phone = phoneFigures(*top, *bottom, areas);
        std::vector<int> visibility;
        for (const PhoneFigures& f : phone) visibility.push_back(f.visibility);
        visibilityByLevel.push_back(visibility);
        if (figures) figures->push_back(figuresLine(level, phone));
    }
    for (const std::string& problem : checkProgression(visibilityByLevel)) problems.push_back(problem);
    for (const std::string& problem : checkSceneRules(*levels)) problems.push_back(problem);
    return problems;
}

}  // namespace sd::assets
