// WebHostBridge: the host as a web page is. Each command goes to the page as a DOM event on window,
// a CustomEvent named "pelu-host" whose detail is {command, argument}, so a page that hosts the
// game can show its banner strip or hand the host keys on. Nothing is answered: a callback runs at
// once with "". "quit" is an event like the others, and what leaving means is the page's choice.
// Built for the browser only.
#pragma once

#include "engine/platform/HostBridge.hpp"

namespace stage {

class WebHostBridge final : public HostBridge {
  public:
    void call(const std::string& command, const std::string& argument = "",
              Callback callback = nullptr) override;
};

}  // namespace stage
