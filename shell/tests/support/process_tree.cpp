/*
 * Reads /proc to map processes to their parents. children_of scans every numeric entry's stat line
 * for its parent pid. descendants_of walks breadth-first from a root, scanning /proc once for each
 * process found.
 */
#include "process_tree.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tenvo::testing_support {

std::vector<pid_t> children_of(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const auto name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        std::getline(stat, text);
        // The command name in parentheses may hold spaces: read the fields after its closing one.
        const auto close = text.rfind(')');
        // An unreadable or vanished process leaves text empty, so its entry is skipped. The state
        // and the parent pid follow the closing parenthesis and one space.
        if (close == std::string::npos || close + 2 > text.size()) continue;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        pid_t ppid = 0;
        rest >> state >> ppid;
        if (ppid == parent) children.push_back(std::stoi(name));
    }
    return children;
}

std::vector<pid_t> descendants_of(pid_t root) {
    std::vector<pid_t> all{root};
    // The loop indexes rather than iterates, since all grows while it is walked.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const pid_t child : children_of(all[i])) all.push_back(child);
    }
    return all;
}

}  // namespace tenvo::testing_support
