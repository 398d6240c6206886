// Checks the built level content (the folder given as the only argument) against every difference
// rule; prints each level's figures on the phone and each problem, naming the level and the area,
// and fails when there is any.
#include "levels/checks/content_check.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_levels CONTENT_DIR\n";
        return 2;
    }
    std::vector<std::string> figures;
    std::vector<std::string> problems = sd::assets::checkLevelContent(argv[1], &figures);
    for (const std::string& line : figures) std::cout << "check_levels: " << line << "\n";
    for (const std::string& problem : problems) std::cerr << "check_levels: " << problem << "\n";
    return problems.empty() ? 0 : 1;
}
