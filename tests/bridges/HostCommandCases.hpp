// The commands the game sends its phone hosts, as the bridge tests send them and as each host must
// receive them. The Android test (inside a JVM) and the iOS test (on GNUstep) both walk this one
// table, so the two bridges are held to the same commands, arguments and text conversion.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/common/HostCall.hpp"

namespace test {

struct HostCommandCase {
    std::string command;
    std::string argument;  // as the game sends it
    std::string received;  // as the host must get it
};

inline const std::vector<HostCommandCase>& hostCommandCases() {
    static const std::vector<HostCommandCase> cases = {
        {orv::host::INIT_KEY1, "0a1b2c3d", "0a1b2c3d"},
        {orv::host::INIT_KEY2, "deadbeef", "deadbeef"},
        {orv::host::INIT_LOAD, "", ""},
        {orv::host::HIDE_BANNER, "", ""},
        {orv::host::SHOW_BANNER, orv::host::BANNER_TOP, "top"},
        {orv::host::SHOW_BANNER, "", ""},
        {orv::host::SHOW_FULL, "", ""},
        {orv::host::QUIT, "", ""},
        // Not the game's, but what the conversion to the host's strings (Java's UTF-16, NSString)
        // must carry: accents, an emoji (a surrogate pair in UTF-16), a line break, and a stray
        // byte, which arrives as U+FFFD rather than as a broken or missing string.
        {orv::host::SHOW_BANNER, "h\xc3\xa9llo \xf0\x9f\x99\x82\nx\xff",
         "h\xc3\xa9llo \xf0\x9f\x99\x82\nx\xef\xbf\xbd"},
    };
    return cases;
}

// A whole seeded rotation sends at least the three start-up commands and three per patient.
inline constexpr std::ptrdiff_t ROTATION_COMMANDS_AT_LEAST = 3 + 7 * 3;

}  // namespace test
