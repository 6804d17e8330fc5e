/*
 * Checks the debug output by capturing standard output and comparing the exact text. The global
 * DEBUG_LEVEL governs cclog, log and lognode together: at 0 they write nothing, and lognode does
 * not even look at its node. At the other levels used here they write, and a null node is an
 * error.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/Debug.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"

namespace {

class DebugTest : public testing::Test {
  protected:
    // The level is shared by the whole process, so a test that changes it must not leave it
    // changed for the next.
    void TearDown() override { DEBUG_LEVEL = 1; }
};

TEST_F(DebugTest, LogsFormatOneLineEach) {
    DEBUG_LEVEL = 2;
    testing::internal::CaptureStdout();
    orv::cclog("patient %d of %s", 3, "seven");
    orv::log("%.2f", 0.5);
    // Each call ends its own line, so the formats carry no newline.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "patient 3 of seven\n0.50\n");
}

TEST_F(DebugTest, LognodeWritesTheTenLines) {
    auto node = stage::Node::create();
    node->setName("bubble");
    // A whole number is expected without decimals, 568, and a fraction as it is, 37.5.
    node->setPosition(568, 37.5f);
    node->setAnchorPoint({0.5f, 1});
    node->setContentSize({150, 75});
    node->setTag(7);
    node->setVisible(false);

    testing::internal::CaptureStdout();
    orv::lognode(node.get());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "node info name   :   bubble\n"
              "node info posx   :   568\n"
              "node info posy   :   37.5\n"
              "node info anchorx   :   0.5\n"
              "node info anchory   :   1\n"
              "node info isIgnoreAnchor   :   false\n"
              "node info width   :   150\n"
              "node info height   :   75\n"
              "node info tag   :   7\n"
              "node info isVisible   :     false\n");
}

TEST_F(DebugTest, DebugZeroSilencesAllThree) {
    DEBUG_LEVEL = 0;
    auto node = stage::Node::create();
    testing::internal::CaptureStdout();
    orv::cclog("a %d", 1);
    orv::log("b");
    orv::lognode(node.get());
    orv::lognode(nullptr);  // not even checked while silent
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Needs a level other than 0, since the same call passes quietly when output is silenced.
TEST_F(DebugTest, LognodeOfNothingIsAnError) {
    try {
        orv::lognode(nullptr);
        FAIL() << "no error";
    } catch (const stage::Error& e) {
        EXPECT_STREQ(e.what(), "node is nil");
    }
}

}  // namespace
