// The error guard: the report's format and that the frame loop goes on with the next event.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/core/Node.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

// Outside an anonymous namespace so the stack trace can name it.
namespace errorguardtest {
[[gnu::noinline]] void failingStep(int depth) {
    if (depth == 0) throw Error("the patient is nil");
    failingStep(depth - 1);
    asm volatile("");  // keeps the recursion from becoming a loop
}
}  // namespace errorguardtest

namespace {

#ifndef __EMSCRIPTEN__
// Not exported from the binary: only the symbol table and the debug information can name it.
constexpr int HIDDEN_THROW_LINE = __LINE__ + 2;
[[gnu::noinline]] void hiddenStep() {
    throw Error("the hidden step failed");
}
#endif

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class ErrorGuard : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setErrorReporter([this](const std::string& r) { reports.push_back(r); });
    }
    void TearDown() override {
        setErrorReporter(nullptr);
        EngineFixture::TearDown();
    }
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(ErrorGuard, ReportIsDashesMessageBlankTraceDashes) {
    int before = errorReportCount();
    EXPECT_FALSE(runGuarded([] { errorguardtest::failingStep(2); }));
    EXPECT_TRUE(runGuarded([] {}));
    EXPECT_EQ(errorReportCount(), before + 1);
    ASSERT_EQ(reports.size(), 1u);
    auto l = lines(reports[0]);
    ASSERT_GE(l.size(), 5u);
    const std::string dashes(40, '-');
    EXPECT_EQ(l.front(), dashes);
    EXPECT_EQ(l[1], "ERROR: the patient is nil");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l.back(), dashes);
    // The trace runs from the failing function outward.
    std::size_t failing = l.size(), guard = l.size();
    for (std::size_t i = 3; i + 1 < l.size(); ++i) {
        if (failing == l.size() && l[i].find("errorguardtest::failingStep") != std::string::npos) failing = i;
        if (l[i].find("stage::runGuarded") != std::string::npos) guard = i;
    }
    // The throw itself may sit in a compiler-split cold part that has no exported name.
    EXPECT_LE(failing, 4u) << reports[0];
    EXPECT_LT(failing, guard) << reports[0];
}

#ifndef __EMSCRIPTEN__
// The browser's own trace names the functions but knows no source lines.
TEST_F(ErrorGuard, TraceLinesNameEveryFunctionWithItsFileAndLine) {
    runGuarded([] { hiddenStep(); });
    ASSERT_EQ(reports.size(), 1u);
    auto l = lines(reports[0]);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[3], "  #0 (anonymous namespace)::hiddenStep() at tests/engine/core/ErrorGuardTest.cpp:" +
                        std::to_string(HIDDEN_THROW_LINE))
        << reports[0];
    for (std::size_t i = 3; i + 1 < l.size(); ++i) {
        // Frames of this test program have a name, never a bare offset into the binary.
        EXPECT_EQ(l[i].find("test_engine_core"), std::string::npos) << l[i];
    }
}
#endif

TEST_F(ErrorGuard, ForeignExceptionsAreReportedToo) {
    runGuarded([] { throw std::runtime_error("bad table"); });
    runGuarded([] { throw 42; });
    ASSERT_EQ(reports.size(), 2u);
    auto first = lines(reports[0]), second = lines(reports[1]);
    EXPECT_EQ(first[1], "ERROR: bad table");
    EXPECT_EQ(second[1], "ERROR: unknown exception");
    EXPECT_EQ(first.back(), std::string(40, '-'));
}

TEST_F(ErrorGuard, EveryEntryFromTheFrameLoopFailsAloneAndTheLoopGoesOn) {
    auto n = Node::create();
    scene->addChild(n);
    std::vector<std::string> log;
    MainQueue::instance().post([] { throw Error("load completion"); });
    MainQueue::instance().post([&] { log.push_back("load"); });
    n->scheduleUpdate([](float) { throw Error("update"); });
    n->schedule([](float) { throw Error("timer"); }, 0, "bad");
    n->schedule([&](float) { log.push_back("timer"); }, 0, "good");
    n->runAction(callFunc([] { throw Error("action"); }));
    n->runAction(callFunc([&] { log.push_back("action"); }));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "timer", "action"}));
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(lines(reports[0])[1], "ERROR: load completion");
    EXPECT_EQ(lines(reports[1])[1], "ERROR: update");
    EXPECT_EQ(lines(reports[2])[1], "ERROR: timer");
    EXPECT_EQ(lines(reports[3])[1], "ERROR: action");
    frames(1);
    EXPECT_EQ(reports.size(), 6u) << "the update and the timer fail again, each on its own";
    EXPECT_EQ(log.size(), 4u);
}
