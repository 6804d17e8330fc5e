/*
 * Checks which folder userDataFolder picks for an application, with the environment passed in as a
 * function so that the real one plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/DataFolder.hpp"

TEST(DataFolder, OverrideThenXdgThenHome) {
    struct Case {
        std::string overrideFolder;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // An override is used as given, without the application's name. A relative or empty
    // XDG_DATA_HOME is passed over for HOME, and results end in exactly one slash.
    const Case cases[] = {
        {"/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/kid"}}, "/tmp/mine/"},
        {"relative/dir/", {}, "relative/dir/"},
        {"", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/kid"}}, "/x/data/toy-app/"},
        {"", {{"XDG_DATA_HOME", "/x/data/"}}, "/x/data/toy-app/"},
        {"", {{"XDG_DATA_HOME", "not/absolute"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/toy-app/"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/kid/"}}, "/home/kid/.local/share/toy-app/"},
    };
    for (const auto& c : cases) {
        // Returns null for an unset name, as getenv does, which keeps unset apart from empty.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(stage::userDataFolder(c.overrideFolder, "toy-app", env), c.expected) << c.overrideFolder;
    }
}
