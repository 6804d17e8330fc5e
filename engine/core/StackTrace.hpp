// The call stack where an error was raised, kept cheaply and turned into lines a person can read only
// when the report asks for it. On the desktop it holds return addresses, named through libdw from
// the running program's symbol and line tables (so functions that are not exported, in anonymous
// namespaces, static or lambdas, are named too); in the browser it holds the JavaScript engine's own
// trace, whose WebAssembly frames carry the functions' names.
#pragma once

#include <string>
#include <vector>

namespace stage {

class StackTrace {
  public:
    // The stack of capture's caller, from that function outward (capture's own frame left out).
    static StackTrace capture();

    // One line per frame, innermost first, e.g.
    // "stage::Node::addChild(stage::Node*) at engine/core/Node.cpp:120"; an address nothing knows
    // stays as "<module>+0x<offset>". Safe on any thread.
    std::vector<std::string> describe() const;

  private:
    std::vector<void*> frames_;  // desktop: return addresses
    std::string text_;           // browser: the engine's trace text
};

}  // namespace stage
