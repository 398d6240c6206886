// A picture file's bytes through the engine's PNG reader, as every sprite is loaded: it gives an
// image whose pixels fill its size, or says what is wrong - a file that is no PNG, one cut short,
// one whose data is corrupt - and never reads or writes out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/draw/png.h"

namespace {

const sd::fuzz::ScratchContent& content() {
    static const sd::fuzz::ScratchContent folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sd::fuzz::check;
    content().write("sprites/Fuzz.png", std::string_view(reinterpret_cast<const char*>(data), size));
    std::string error;
    std::optional<sd::Canvas8> image = sd::readPng(content().dir() + "/sprites/Fuzz.png", &error);
    if (!image) {
        check(!error.empty(), "a picture that is not read says why");
        return 0;
    }
    check(image->width > 0 && image->height > 0, "a picture read has a size");
    check(image->rgba.size() == static_cast<std::size_t>(image->width) * image->height * 4,
          "its pixels fill its size");
    return 0;
}
