/*
 * Draws random numbers without repeats, rounds, and searches, counts and copies tables held in a
 * Value. The searches compare with Value's own equality and stop at the first match.
 */
#include "app/common/Utils.hpp"

#include <cmath>

#include "app/common/Random.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace orv {

std::vector<int> randomIndexNoRepeat(int n) {
    return randomIndexNoRepeat(n, n);
}

std::vector<int> randomIndexNoRepeat(int n, int k) {
    STAGE_ASSERT(k <= n, "randomIndexNoRepeat: cannot draw more numbers than there are");
    std::vector<bool> taken(n > 0 ? n : 0, false);
    std::vector<int> result;
    for (int i = 1; i <= k; ++i) {
        // The r-th smallest number still free, counting up from 1.
        int r = random(1, n + 1 - i);
        // With n = 4, numbers 1 and 3 taken and r = 2, the walk skips 1, lowers r to 1 at 2, skips
        // 3 and takes 4. Since r is at most the count of free numbers, each round finds one.
        for (int number = 1; number <= n; ++number) {
            if (taken[number - 1]) continue;
            if (--r == 0) {
                taken[number - 1] = true;
                result.push_back(number);
                break;
            }
        }
    }
    return result;
}

double getRounding(double x) {
    const double whole = std::trunc(x);
    // 2.4 leaves 0.4 and gives 2; 2.5 leaves 0.5 and gives 3.
    return x - whole >= 0.5 ? whole + 1 : whole;
}

bool tableContain(const Value& t, const Value& v) {
    for (const auto& [key, entry] : t.asTable()) {
        if (entry == v) return true;
    }
    return false;
}

bool tableContainWithName(const Value& t, const Value& v, const Value& field) {
    for (const auto& [key, entry] : t.asTable()) {
        // The table test comes first, so entries of other types are passed over without a field
        // lookup.
        if (entry.isTable() && entry.get(field) == v) return true;
    }
    return false;
}

bool tableContainPos(const Value& list, const Value& p) {
    // A position is a table with its coordinates under keys 1 and 2, and both must match.
    const Value x = p.get(1);
    const Value y = p.get(2);
    for (const auto& [key, element] : list.asTable()) {
        if (element.get(1) == x && element.get(2) == y) return true;
    }
    return false;
}

std::size_t countTB(const Value& t) {
    return t.isNil() ? 0 : t.asTable().size();
}

Value shallowcopy(const Value& v) {
    if (!v.isTable()) return v;
    Value copy = Value::table();
    for (const auto& [key, entry] : v.asTable())
        copy.set(key, entry);
    return copy;
}

}  // namespace orv
