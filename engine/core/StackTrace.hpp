// Turning the return addresses of a call stack into lines a person can read: the function's name
// (demangled) and, where the build carries debug information, its file and line. Reads the symbol
// tables and line tables of the running program through libdw, so functions that are not exported
// (anonymous namespaces, static functions, lambdas) are named too.
#pragma once

#include <string>
#include <vector>

namespace stage {

// One line per address, e.g. "stage::Node::addChild(stage::Node*) at engine/core/Node.cpp:120".
// An address nothing knows stays as "<module>+0x<offset>". Safe on any thread.
std::vector<std::string> describeStackFrames(const std::vector<void*>& frames);

}  // namespace stage
