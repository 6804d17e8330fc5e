#include <utility>

#include "app/HostChoice.hpp"
#include "engine/platform/WebHostBridge.hpp"

// In a page the host is the page: each command is a DOM event, and "quit" is the page's to answer.
std::unique_ptr<stage::HostBridge> makeHostBridge(const LaunchOptions&, std::function<void()>) {
    return std::make_unique<stage::WebHostBridge>();
}
