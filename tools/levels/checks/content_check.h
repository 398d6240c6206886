// The check of the built level content: the table, the sixty pictures and every difference rule.
#pragma once

#include <string>
#include <vector>

namespace sd::assets {

// Paths of a level's pictures inside the content folder.
std::string topPicturePath(const std::string& contentDir, int level);
std::string bottomPicturePath(const std::string& contentDir, int level);
std::string levelTablePath(const std::string& contentDir);

// Every problem found, each naming its level (and area); empty when all thirty levels are good.
// With `figures`, one line a level of how plainly each difference shows on the phone.
std::vector<std::string> checkLevelContent(const std::string& contentDir,
                                           std::vector<std::string>* figures = nullptr);

}  // namespace sd::assets
