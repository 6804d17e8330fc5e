// Scheduler: per-frame updates and keyed timers, each bound to a node. Callbacks run behind the error
// guard, only while their node runs and is not paused; a node's clean-up (or destruction) removes
// all of its entries. Timers added during a frame first fire in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace stage {

class Node;

class Scheduler {
  public:
    using Callback = std::function<void(float dt)>;

    void scheduleUpdate(Node* node, Callback update);
    void unscheduleUpdate(Node* node);
    // interval seconds between calls (0 = every frame); repeat calls after the first (-1 = forever);
    // delay before the first call. Replaces a timer with the same key on the node.
    void schedule(Node* node, const std::string& key, Callback callback, float interval, int repeat,
                  float delay);
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const std::string& key) const;
    void unscheduleEverything();

    // One frame; now is the virtual clock after this frame's advance.
    void update(float dt, double now);

  private:
    struct Timer {
        Node* node = nullptr;
        std::string key;
        Callback callback;
        double interval = 0;
        double delay = 0;
        int repeat = -1;  // calls left after the first (-1 forever)
        double elapsed = 0;
        double addedAt = 0;
        bool first = true;
        bool fresh = true;  // added in this frame's timer pass
        bool removed = false;
    };
    struct Update {
        Node* node = nullptr;
        Callback callback;
        bool removed = false;
    };

    void compact();

    std::vector<std::shared_ptr<Update>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool updating_ = false;
    double now_ = 0;
};

}  // namespace stage
