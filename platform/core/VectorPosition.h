#pragma once
// Positions over a vector of pointers, as the framework's GetFirst...Position
// and GetNext... hand them out for its document, view and template lists: a
// position is the index plus one, nullptr when there is none (an empty list,
// or past the last item).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Position.h"

namespace corvane {

inline POSITION PositionAt(std::size_t index) {
  return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1));
}

template <class T>
POSITION FirstPosition(const std::vector<T*>& items) {
  return items.empty() ? nullptr : PositionAt(0);
}

// The item at pos, pos moved to the next one; nullptr (and pos too) when pos lies past the end.
template <class T>
T* NextAt(const std::vector<T*>& items, POSITION& pos) {
  if (!pos) return nullptr;
  const std::size_t index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
  if (index >= items.size()) {
    pos = nullptr;
    return nullptr;
  }
  pos = index + 1 < items.size() ? PositionAt(index + 1) : nullptr;
  return items[index];
}

}  // namespace corvane
