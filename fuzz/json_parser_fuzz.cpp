// The JSON reader on any bytes: it takes them whole or refuses them with where and why, keeping
// nothing; what it takes, written back compactly or indented, reads as the same value and writes
// as the same text; and a text nested past the deepest is refused for that.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/json/json_parser.h"
#include "platform/content/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sd::fuzz::check;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sd::JsonDocument read = sd::JsonParser::parse(bytes, sd::Resources::kDeepestJson);
    if (!read.ok()) {
        check(read.value.isNull(), "a refused text gives no value");
        check(read.error.rfind("line ", 0) == 0, "a refusal says where");
        return 0;
    }
    check(!read.tooDeep, "a text read whole is not too deep");
    std::string written = read.value.dump();
    sd::JsonDocument again = sd::JsonParser::parse(written, sd::Resources::kDeepestJson);
    check(again.ok(), "what the reader takes, written back, reads");
    check(again.value == read.value, "and reads as the same value");
    check(again.value.dump() == written, "and writes as the same text");
    sd::JsonDocument indented = sd::JsonParser::parse(read.value.dump(2), sd::Resources::kDeepestJson);
    check(indented.ok() && indented.value == read.value, "the indented text reads as the same value");
    return 0;
}
