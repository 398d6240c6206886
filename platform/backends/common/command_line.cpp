#include "platform/backends/common/command_line.h"

#include "platform/base/log.h"

namespace sd {

bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
}

std::string badOptionLine(const std::string& option, const std::string& value, const std::string& why) {
    return printableLine("spotdiff: bad option '" + option + (value.empty() ? "" : " " + value) + "'" +
                         (why.empty() ? "" : ": " + why));
}

}  // namespace sd
