// A levels file's bytes read the way the play scene reads its level table: the "markPositions"
// list of the play screen includes the "levels" array of levels.json through the field reader.
// The reader takes the table or names what is wrong, and every position it gives is a finite point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "gameplay/mark_positions.h"
#include "platform/scene/json_fields.h"
#include "platform/json/json_value.h"
#include "platform/content/resources.h"
#include "platform/testing/recording_log.h"

namespace {

const sd::fuzz::ScratchContent& content() {
    static const sd::fuzz::ScratchContent folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sd::fuzz::check;
    content().write("levels.json", std::string_view(reinterpret_cast<const char*>(data), size));
    sd::RecordingLog log;
    sd::Resources resources(content().dir(), {}, log);
    std::vector<sd::PendingReference> references;
    std::vector<std::string> errors;
    sd::FieldReadContext context{resources,
                                 [](const std::string&, sd::ObjectRef&, std::string*) { return false; },
                                 references, errors};
    const sd::JsonValue entry = sd::JsonValue::object(
        {{"markPositions", sd::JsonValue::object({{"include", "levels.json"}, {"select", "levels"}})}});
    std::vector<sd::MarkPositions> markPositions;
    sd::JsonFieldReader reader(entry, "GamePlay", context);
    static_cast<sd::FieldVisitor&>(reader).visit("markPositions", markPositions);  // as GamePlay::fields does
    reader.finish();
    check(references.empty(), "a level table refers to no objects");
    for (const sd::MarkPositions& level : markPositions)
        for (sd::Vec2 p : level.Positions)
            check(std::isfinite(p.x) && std::isfinite(p.y), "positions are finite");
    return 0;
}
