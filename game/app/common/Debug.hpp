// Debug logging of the orv toolkit: formatted console lines and a ten-line description of a node.
// Everything here is silent while DEBUG_LEVEL (app/config/DisplayConfig.hpp) is 0, so release builds can
// leave the calls in place.
#pragma once

namespace stage {
class Node;
}

namespace orv {

// printf-style formatting; the result is printed as one line on standard output.
void cclog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same as cclog (both names are used by the scenes). Lives in orv so it never hides std::log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Ten lines "node info <label>   :   <value>" for the node's name, position, anchor,
// ignore-anchor flag, content size, tag and visibility (the last line has five blanks after the
// colon). A null node is a programming error.
void lognode(const stage::Node* node);

}  // namespace orv
