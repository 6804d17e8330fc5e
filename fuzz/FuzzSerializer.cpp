// Fuzz target: the saved-state text reader. Whatever the text, unserialize answers a value or
// nothing; a value it gives is written back and that text reads back as a value of the same kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/common/Serializer.hpp"
#include "app/common/Value.hpp"
#include "engine/core/ErrorGuard.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orv::Value value = orv::unserialize(text);
    if (value.isNil()) return 0;
    std::optional<std::string> written;
    try {
        written = orv::serialize(value);
    } catch (const stage::Error&) {
        return 0;  // a value that cannot be written (a NaN read from the text) is refused, not kept
    }
    if (!written) __builtin_trap();
    const orv::Value again = orv::unserialize(*written);
    if (again.isNil() || again.isTable() != value.isTable() || again.isNumber() != value.isNumber())
        __builtin_trap();
    return 0;
}
