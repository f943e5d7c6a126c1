#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The SHA-1 digest of the text's bytes, as 40 lower-case hexadecimal digits.
std::string generateSha1(std::string_view text);

namespace detail {
std::array<std::uint8_t, 20> calc(std::string_view data);
}

}  // namespace qv
