#pragma once
// POSITION: an opaque place in a list, as the framework's lists hand out.
// nullptr means "no position" (before the head or after the tail).
struct CorvanePosition;
using POSITION = CorvanePosition*;
