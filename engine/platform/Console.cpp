/*
 * Writes a line to a sink picked at compile time; a '%' in it stays literal.
 */
#include "engine/platform/Console.hpp"

#include <cstdio>

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace stage {

void consoleLine(const std::string& line) {
#if defined(__ANDROID__)
    __android_log_write(ANDROID_LOG_WARN, "stage", line.c_str());
#else
    std::fprintf(stderr, "%s\n", line.c_str());
#endif
}

}  // namespace stage
