// Ogg files changed the way a damaged or hostile file would be, page checksums made good so that
// only the change is wrong.
#pragma once

#include <cstdint>
#include <string>

namespace sd::test {

// The file with the position its last page states - the stream's length in samples - set to
// `samples`.
std::string withStatedLength(std::string ogg, std::uint64_t samples);

}  // namespace sd::test
