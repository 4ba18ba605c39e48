#pragma once
// The edge tests of the objects that hit-test and drag their own edges
// (depth-indexed objects, tracks and what derives from them).
#include <cstdlib>

namespace corvane::edges {

// Handles lie within this many units of an edge.
constexpr int kEdgeReach = 3;

inline bool Near(int value, int edge) { return std::abs(value - edge) <= kEdgeReach; }
inline bool Between(int value, int low, int high) { return value >= low && value <= high; }
// An edge moved by d is taken only while it stays inside the limits.
inline bool EdgeAllowed(int moved, int d, int low, int high) { return d > 0 ? moved <= high : moved >= low; }

}  // namespace corvane::edges
