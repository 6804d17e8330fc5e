// Background and foreground listeners: priority order, registration order among equals, removal
// and failure during a dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ErrorGuard.hpp"
#include "engine/input/AppEvents.hpp"

using namespace stage;

namespace {

// The listener registry is shared by the whole process and the listeners capture the test object,
// so it is emptied on both sides of each test. The error reporter is reset too, because it may
// refer to locals of a test that has ended.
class AppEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { AppEvents::instance().removeAllListeners(); }
    void TearDown() override {
        AppEvents::instance().removeAllListeners();
        setErrorReporter(nullptr);
    }
    AppEvents::ListenerId listen(AppEvent event, int priority, const std::string& name) {
        // The name is captured by value, since the argument is often a temporary that is gone by
        // the time of the dispatch.
        return AppEvents::instance().addListener(event, priority, [this, name] { log.push_back(name); });
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(AppEventsTest, LowerPrioritiesFirstAndEqualOnesInRegistrationOrder) {
    listen(AppEvent::Background, 5, "a");
    listen(AppEvent::Background, 1, "b");
    listen(AppEvent::Foreground, 0, "foreground");
    listen(AppEvent::Background, 3, "c");
    listen(AppEvent::Background, 1, "d");
    listen(AppEvent::Background, -2, "e");
    listen(AppEvent::Background, 1, "f");
    AppEvents::instance().dispatch(AppEvent::Background);
    EXPECT_EQ(log, (Log{"e", "b", "d", "f", "c", "a"}));
    log.clear();
    AppEvents::instance().dispatch(AppEvent::Foreground);
    EXPECT_EQ(log, Log{"foreground"});
}

TEST_F(AppEventsTest, RemovalTakesEffectAtOnceAndAFailingListenerStopsNoOther) {
    std::vector<std::string> reports;
    setErrorReporter([&](const std::string& r) { reports.push_back(r); });
    auto& events = AppEvents::instance();
    // Captured by reference because the listener is registered before the id it removes exists;
    // the id is filled in before the dispatch reads it.
    AppEvents::ListenerId later = 0;
    events.addListener(AppEvent::Background, 1, [&] {
        log.push_back("first");
        events.removeListener(later);
        throw Error("listener failed");
    });
    listen(AppEvent::Background, 2, "second");
    later = listen(AppEvent::Background, 3, "removed by the first");
    auto gone = listen(AppEvent::Background, 4, "removed before");
    events.removeListener(gone);
    // The first listener removes "removed by the first" while the dispatch is under way, then
    // throws. The error is reported once and "second" still runs.
    events.dispatch(AppEvent::Background);
    EXPECT_EQ(log, (Log{"first", "second"}));
    EXPECT_EQ(reports.size(), 1u);
    // Four were added and two removed. Throwing does not unregister a listener, so the failing one
    // still counts.
    EXPECT_EQ(events.listenerCount(), 2u);
}
