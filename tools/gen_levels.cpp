// Writes the thirty level picture pairs and the level table into the content folder given as the
// only argument. Levels are composed on all cores; each level depends on its number alone, so the
// files are the same however the work is shared out.
#include "levels/checks/content_check.h"
#include "levels/level_generator.h"
#include "on_all_cores.h"
#include "levels/themes/theme.h"
#include "platform/base/file_bytes.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {

// What is kept of a level once its pictures are written: its record (its pixels go at once, or the
// thirty levels' pictures and files would all be held until the last is made).
struct Outcome {
    std::optional<sd::assets::LevelRecord> record;
    std::vector<std::string> problems;
    std::string writeError;  // why its pictures could not be written, if they could not
};

// The second picture is not tried when the first fails, so error belongs to the write that failed.
bool writeLevel(const std::string& contentDir, const sd::assets::GeneratedLevel& level, std::string& error) {
    int number = level.record.number;
    return sd::writeFileBytes(sd::assets::topPicturePath(contentDir, number), level.topPng, &error) &&
           sd::writeFileBytes(sd::assets::bottomPicturePath(contentDir, number), level.bottomPng, &error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_levels CONTENT_DIR\n";
        return 2;
    }
    std::string contentDir = argv[1];
    for (const std::string& picture :
         {sd::assets::topPicturePath(contentDir, 1), sd::assets::bottomPicturePath(contentDir, 1)}) {
        std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    }

    std::vector<Outcome> outcomes(sd::assets::kLevelCount);
    std::atomic<bool> written{true};
    sd::assets::onAllCores(sd::assets::kLevelCount, [&](int i) {
        std::optional<sd::assets::GeneratedLevel> level =
            sd::assets::generateLevel(i + 1, outcomes[i].problems);
        if (!level) return;
        if (!writeLevel(contentDir, *level, outcomes[i].writeError)) written = false;
        outcomes[i].record = level->record;
    });

    std::vector<sd::assets::LevelRecord> records;
    bool ok = written;
    for (int i = 0; i < sd::assets::kLevelCount; ++i) {
        if (!outcomes[i].record) {
            ok = false;
            for (const std::string& problem : outcomes[i].problems) {
                std::cerr << "gen_levels: level " << i + 1 << ": " << problem << "\n";
            }
            continue;
        }
        if (!outcomes[i].writeError.empty()) {
            std::cerr << "gen_levels: level " << i + 1
                      << ": cannot write its pictures: " << outcomes[i].writeError << "\n";
        }
        records.push_back(*outcomes[i].record);
    }
    std::ofstream table(sd::assets::levelTablePath(contentDir));
    table << sd::assets::levelTableText(records, sd::assets::kPictureWidth, sd::assets::kPictureHeight);
    if (!table) {
        std::cerr << "gen_levels: cannot write " << sd::assets::levelTablePath(contentDir) << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
