// Where the program looks for its res/: above itself in a build tree, and in share/pelu-clinic
// beside the bin/ it was installed into.
#include <gtest/gtest.h>

#include <string>

#include "app/Runner.hpp"
#include "support/TempFolder.hpp"

TEST(GameRoot, TheBuildTreeAndTheInstalledLayoutAreBothFound) {
    test::TempFolder tree;
    tree.put("checkout/res/phone_en_pic/title_bg.png", "");
    tree.put("prefix/share/pelu-clinic/res/phone_en_pic/title_bg.png", "");
    tree.put("bare/bin/pelu-clinic", "");
    const std::string root = tree.path().string();
    struct Case {
        const char* program;
        std::string found;
    };
    const Case cases[] = {
        {"checkout/build/default/pelu-clinic", root + "/checkout"},
        {"checkout/pelu-clinic", root + "/checkout"},
        {"prefix/bin/pelu-clinic", root + "/prefix/share/pelu-clinic"},
        {"bare/bin/pelu-clinic", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameRootAbove(root + "/" + c.program), c.found) << c.program;
}
