#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvantelisk {

// The pieces of `text` between the occurrences of `separator`; none if the separator is empty.
std::vector<std::string> split_name(std::string_view text, std::string_view separator,
                                    bool keepEmpty);

// Each byte of `text`, XORed with the repeating `key`, as two lower-case hexadecimal digits.
std::string encrypt_name(std::string_view key, std::string_view text);

// The inverse, for digits of either case. A text of odd length gives the empty text; characters
// that are no digits give meaningless bytes.
std::string decrypt_name(std::string_view key, std::string_view text);

}  // namespace morvantelisk
