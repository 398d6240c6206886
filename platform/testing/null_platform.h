// A platform that offers nothing beyond the defaults: no browser to open addresses in, content all
// there from the start, no work away from the frames. For tests, benchmarks and fuzz targets that
// run the engine without a backend.
#pragma once

#include <string>

#include "platform/services/platform_services.h"

namespace sd {

class NullPlatform : public Platform {
public:
    void openUrl(const std::string&) override {}
};

}  // namespace sd
