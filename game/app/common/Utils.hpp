// Small utilities of the orv toolkit that need no node: the patients' shuffle without repetition,
// the game's rounding, and lookups over orv::Value tables.
#pragma once

#include <cstddef>
#include <vector>

#include "app/common/Value.hpp"

namespace orv {

// k different whole numbers from 1 to n, in drawing order (orv::random), every order equally
// likely; k defaults to n, a full shuffle. k > n is a programming error.
std::vector<int> randomIndexNoRepeat(int n);
std::vector<int> randomIndexNoRepeat(int n, int k);

// x rounded half away from zero for positive x, but cut toward zero for negative x: the whole part
// (truncated toward zero), plus 1 when the fraction is at least 0.5. 2.5 -> 3, -2.5 -> -2.
double getRounding(double x);

// Whether some entry of the table t has the value v (operator== of Value: tables by identity).
bool tableContain(const Value& t, const Value& v);

// Whether some entry of the table t is a table whose entry field equals v.
bool tableContainWithName(const Value& t, const Value& v, const Value& field);

// Whether some element of the list holds p's elements 1 and 2 as its own elements 1 and 2.
bool tableContainPos(const Value& list, const Value& p);

// Number of entries of the table t; 0 for nil.
std::size_t countTB(const Value& t);

// A table: a new table with the same entries (nested tables are shared, not copied). Anything
// else comes back as it is.
Value shallowcopy(const Value& v);

}  // namespace orv
