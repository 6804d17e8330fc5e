// Loading work without threads: queued on the UI thread and worked through a budget at a time at
// the start of each frame, or all at once for deterministic loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BackgroundWork.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

class BackgroundWorkTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        work.setClock([this] { return clock; });
        work.setFrameBudget(0.008);
    }
    void TearDown() override {
        work.runAll();
        work.setClock(nullptr);
        work.setFrameBudget(budget);
        EngineFixture::TearDown();
    }
    // A job that takes `seconds` of the fake clock and logs its name.
    void queue(const std::string& name, double seconds) {
        work.enqueue([this, name, seconds] {
            clock += seconds;
            log.push_back(name);
        });
    }

    BackgroundWork& work = BackgroundWork::instance();
    const double budget = BackgroundWork::instance().getFrameBudget();
    double clock = 100;
    std::vector<std::string> log;
};

TEST_F(BackgroundWorkTest, AFrameRunsJobsInOrderUntilItsBudgetIsSpentAndAtLeastOne) {
    queue("a", 0.003);
    queue("b", 0.003);
    queue("c", 0.003);  // starts at 6 ms, within the 8 ms
    queue("d", 0.020);  // longer than a budget: runs alone, first in its frame
    queue("e", 0.001);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    frames(1);
    EXPECT_EQ(log.back(), "d");
    EXPECT_EQ(log.size(), 4u);
    frames(1);
    EXPECT_EQ(log.back(), "e");
    EXPECT_EQ(work.pending(), 0u);
}

TEST_F(BackgroundWorkTest, JobsQueuedByJobsRunInTheSameFrameWhileTheBudgetLasts) {
    work.enqueue([this] {
        log.push_back("parse");
        queue("decode", 0.001);
    });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parse", "decode"}));
}

TEST_F(BackgroundWorkTest, DeterministicLoadingRunsEveryJobBeforeTheFramesCompletions) {
    for (int i = 0; i < 10; ++i)
        queue("job", 0.005);
    work.enqueue([this] { MainQueue::instance().post([this] { log.push_back("completion"); }); });
    Director::instance().setDeterministicLoading(true);
    frames(1);
    Director::instance().setDeterministicLoading(false);
    ASSERT_EQ(log.size(), 11u);
    EXPECT_EQ(log.back(), "completion") << "the completion a job posted ran in the same frame";
}

TEST_F(BackgroundWorkTest, AFailingJobIsReportedAndTheQueueGoesOn) {
    std::vector<std::string> reports;
    setErrorReporter([&](const std::string& report) { reports.push_back(report); });
    work.enqueue([] { throw Error("the sheet is nil"); });
    queue("next", 0);
    frames(1);
    setErrorReporter(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("the sheet is nil"), std::string::npos);
    EXPECT_EQ(log, (std::vector<std::string>{"next"}));
}

}  // namespace
