/*
 * Both directions work one code point at a time: decode it, swap in U+FFFD if it is malformed,
 * encode it. utf16ToUtf8 leaves the encoding to appendUtf8, which checks nothing itself, so
 * surrogates must be dealt with before it is called.
 */
#include "engine/platform/Utf16.hpp"

namespace stage {

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
        // A sequence cut off by the end of the text fails here, before s[i + k] could read past
        // it.
        bool good = extra >= 0 && i + extra < n;
        for (int k = 1; good && k <= extra; ++k) {
            if ((s[i + k] & 0xc0) != 0x80)
                good = false;
            else
                code = (code << 6) | (s[i + k] & 0x3f);
        }
        // Smallest code that needs each length: 0xc0 0x80 decodes to 0, below 0x80, so it is
        // refused. good is tested first because extra may be -1.
        static constexpr char32_t LEAST[] = {0, 0x80, 0x800, 0x10000};
        if (good && (code < LEAST[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)))
            good = false;
        if (!good) {
            out += u'\ufffd';
            // Skipping one byte only keeps what follows a broken lead: 0xe2 0x41 gives U+FFFD,
            // then "A".
            ++i;
            continue;
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xf600, which splits into 0xd83d and 0xde00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xd800 + (code >> 10));
            out += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

namespace {

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

}  // namespace

std::string utf16ToUtf8(std::u16string_view chars) {
    std::string out;
    out.reserve(chars.size());
    const std::size_t length = chars.size();
    for (std::size_t i = 0; i < length; ++i) {
        char32_t code = chars[i];
        if (code >= 0xd800 && code <= 0xdbff && i + 1 < length && chars[i + 1] >= 0xdc00 &&
            chars[i + 1] <= 0xdfff) {
            code = 0x10000 + ((code - 0xd800) << 10) + (chars[i + 1] - 0xdc00);
            // The low half is used up here; otherwise the next turn would take it for a lone
            // surrogate.
            ++i;
        } else if (code >= 0xd800 && code <= 0xdfff) {
            code = 0xfffd;
        }
        appendUtf8(out, code);
    }
    return out;
}

}  // namespace stage
