/*
 * Wraps a std::vector behind signed indices and counts. Element access goes through Index, which
 * rejects negative values, and then vector::at, which rejects those past the end; the methods that
 * resize, insert or remove check their own arguments before converting them. Whatever changes the
 * size or capacity can invalidate pointers, references and iterators handed out earlier.
 */
#pragma once
// CArray: the framework's growable array over std::vector. Indices are
// checked: a bad index throws std::out_of_range instead of corrupting memory.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/core/WinTypes.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
 public:
  using value_type = TYPE;
  using iterator = typename std::vector<TYPE>::iterator;
  using const_iterator = typename std::vector<TYPE>::const_iterator;

  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  // Gives -1 for an empty array, so a loop running up to it does nothing.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return m_data.empty(); }

  // growBy is accepted for the framework's signature; std::vector grows itself.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    // Tested before the cast, since -1 as size_t would ask for an enormous vector.
    if (newSize < 0) throw std::out_of_range("CArray::SetSize: negative size");
    m_data.resize(static_cast<size_t>(newSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  // The capacity stays for reuse; FreeExtra asks the vector to give it back.
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return m_data.at(Index(i)); }
  TYPE& GetAt(INT_PTR i) { return m_data.at(Index(i)); }
  void SetAt(INT_PTR i, ARG_TYPE value) { m_data.at(Index(i)) = value; }
  TYPE& ElementAt(INT_PTR i) { return m_data.at(Index(i)); }
  const TYPE& ElementAt(INT_PTR i) const { return m_data.at(Index(i)); }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }
  const TYPE& operator[](INT_PTR i) const { return ElementAt(i); }
  TYPE* GetData() { return m_data.data(); }
  const TYPE* GetData() const { return m_data.data(); }

  // Grows the array when i lies beyond its end.
  void SetAtGrow(INT_PTR i, ARG_TYPE value) {
    if (i < 0) throw std::out_of_range("CArray::SetAtGrow: negative index");
    // Setting index 5 in an array of 3 resizes it to 6; elements 3 and 4 are value-initialized, so
    // numbers there are 0.
    if (i >= GetSize()) m_data.resize(static_cast<size_t>(i) + 1);
    m_data[static_cast<size_t>(i)] = value;
  }
  INT_PTR Add(ARG_TYPE value) {
    m_data.push_back(value);
    return GetUpperBound();
  }
  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& other) {
    const INT_PTR first = GetSize();
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    return first;
  }
  void Copy(const CArray& other) {
    if (this != &other) m_data = other.m_data;
  }

  // Inserting beyond the end first grows the array to the index, as the framework does.
  void InsertAt(INT_PTR index, ARG_TYPE value, INT_PTR count = 1) {
    if (index < 0 || count < 0) throw std::out_of_range("CArray::InsertAt: negative index or count");
    // An index equal to the size appends. With 2 elements, index 4 and count 1, the resize gives 4
    // elements and the insert adds a fifth.
    if (index > GetSize()) m_data.resize(static_cast<size_t>(index));
    m_data.insert(m_data.begin() + index, static_cast<size_t>(count), value);
  }
  void InsertAt(INT_PTR start, const CArray* other) {
    if (!other) return;
    if (start < 0) throw std::out_of_range("CArray::InsertAt: negative index");
    if (start > GetSize()) m_data.resize(static_cast<size_t>(start));
    const std::vector<TYPE> copy = other->m_data;  // other may be this array
    m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    // An index equal to the size passes when count is 0, and nothing is removed.
    if (index < 0 || count < 0 || index + count > GetSize())
      throw std::out_of_range("CArray::RemoveAt: range outside the array");
    m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
  }

  iterator begin() { return m_data.begin(); }
  iterator end() { return m_data.end(); }
  const_iterator begin() const { return m_data.begin(); }
  const_iterator end() const { return m_data.end(); }
  // Hands out the vector itself, whose own operator[] does not check the index.
  std::vector<TYPE>& Items() { return m_data; }
  const std::vector<TYPE>& Items() const { return m_data; }

  friend bool operator==(const CArray& a, const CArray& b) { return a.m_data == b.m_data; }

 private:
  static size_t Index(INT_PTR i) {
    // The upper bound is left to the caller's at().
    if (i < 0) throw std::out_of_range("CArray: negative index");
    return static_cast<size_t>(i);
  }

  std::vector<TYPE> m_data;
};
