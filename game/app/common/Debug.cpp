/*
 * Builds each log line in memory and hands it to printLine, the one place that writes to standard
 * output. The two printf-style loggers share vformat for their arguments, while lognode joins
 * labels to values through number and boolean. The public functions look at DEBUG_LEVEL first, so
 * at level 0 nothing is formatted and no argument is examined.
 */
#include "app/common/Debug.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "app/config/DisplayConfig.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"

namespace orv {
namespace {

void printLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushing after each line keeps the log up to date even if the process dies right afterwards.
    std::fflush(stdout);
}

// Formats in two passes: the first only measures, the second writes. A va_list cannot be read
// twice, so the measuring pass works on a copy. An empty result and a formatting error both give
// an empty string, which the loggers print as a blank line.
std::string vformat(const char* format, std::va_list args) {
    std::va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // One more char than the measured length, for the terminating zero that vsnprintf writes; the
    // returned string leaves it out.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// Numbers the way a script console prints them: no trailing zeros, whole numbers without a point.
std::string number(double value) {
    char text[32];
    // Fourteen significant digits: 3.0 prints as 3 and 0.5 as 0.5, while a float 0.1 widened to
    // double shows as 0.10000000149012.
    std::snprintf(text, sizeof text, "%.14g", value);
    return text;
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void cclog(const char* format, ...) {
    if (DEBUG_LEVEL == 0) return;
    std::va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    printLine(line);
}

void log(const char* format, ...) {
    if (DEBUG_LEVEL == 0) return;
    std::va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    printLine(line);
}

void lognode(const stage::Node* node) {
    if (DEBUG_LEVEL == 0) return;
    STAGE_ASSERT(node != nullptr, "node is nil");
    const char* sep = "   :   ";
    printLine("node info name" + std::string(sep) + node->getName());
    printLine("node info posx" + std::string(sep) + number(node->getPositionX()));
    printLine("node info posy" + std::string(sep) + number(node->getPositionY()));
    printLine("node info anchorx" + std::string(sep) + number(node->getAnchorPoint().x));
    printLine("node info anchory" + std::string(sep) + number(node->getAnchorPoint().y));
    printLine("node info isIgnoreAnchor" + std::string(sep) +
              boolean(node->isIgnoreAnchorPointForPosition()));
    printLine("node info width" + std::string(sep) + number(node->getContentSize().width));
    printLine("node info height" + std::string(sep) + number(node->getContentSize().height));
    printLine("node info tag" + std::string(sep) + number(node->getTag()));
    printLine("node info isVisible   :     " + boolean(node->isVisible()));
}

}  // namespace orv
