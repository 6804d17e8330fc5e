// UTF-8 and UTF-16, both ways, for the hosts whose strings are UTF-16 (Java's, Foundation's).
// Malformed input (a stray byte, a lone surrogate, an overlong form) becomes U+FFFD, so no text
// the game holds can make the host's string constructors fail.
#pragma once

#include <string>
#include <string_view>

namespace stage {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace stage
