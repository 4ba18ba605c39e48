/*
 * Keeps object pointers in a std::list and hands out the address of a node as its POSITION. Each
 * node also stores its own iterator, so a POSITION leads straight back to its place in the list
 * without a search. Insertions all go through Insert, which sets that iterator. A POSITION must
 * not be used once its node is removed; ToNode checks only for null. Removing an element never
 * deletes the object.
 */
#include "platform/core/ObList.h"

#include <stdexcept>

#include "platform/core/Archive.h"

IMPLEMENT_DYNAMIC(CObList, CObject)

CObList::CObList(INT_PTR blockSize) { (void)blockSize; }

CObList::Node* CObList::ToNode(POSITION pos) {
  if (!pos) throw std::out_of_range("CObList: null POSITION");
  return reinterpret_cast<Node*>(pos);
}

POSITION CObList::ToPosition(const Node& node) {
  return reinterpret_cast<POSITION>(const_cast<Node*>(&node));
}

POSITION CObList::Insert(Nodes::iterator before, CObject* object) {
  auto it = m_nodes.insert(before, Node{object, {}});
  // The iterator exists only after the insert, so self is filled in here; walking, inserting
  // beside a node and removing it rely on this.
  it->self = it;
  return ToPosition(*it);
}

CObject*& CObList::GetHead() {
  if (m_nodes.empty()) throw std::out_of_range("CObList::GetHead: empty list");
  return m_nodes.front().object;
}

CObject* CObList::GetHead() const {
  if (m_nodes.empty()) throw std::out_of_range("CObList::GetHead: empty list");
  return m_nodes.front().object;
}

CObject*& CObList::GetTail() {
  if (m_nodes.empty()) throw std::out_of_range("CObList::GetTail: empty list");
  return m_nodes.back().object;
}

CObject* CObList::GetTail() const {
  if (m_nodes.empty()) throw std::out_of_range("CObList::GetTail: empty list");
  return m_nodes.back().object;
}

CObject* CObList::RemoveHead() {
  // GetHead throws on an empty list, so pop_front, which is undefined there, is not reached.
  CObject* object = GetHead();
  m_nodes.pop_front();
  return object;
}

CObject* CObList::RemoveTail() {
  CObject* object = GetTail();
  m_nodes.pop_back();
  return object;
}

POSITION CObList::AddHead(CObject* object) { return Insert(m_nodes.begin(), object); }
POSITION CObList::AddTail(CObject* object) { return Insert(m_nodes.end(), object); }

void CObList::AddHead(const CObList* other) {
  if (!other) return;
  // Copy first: other may be this list.
  std::list<CObject*> objects;
  for (const Node& node : other->m_nodes) objects.push_back(node.object);
  // Walks backwards because each AddHead goes in front of the one before: adding [A, B] to [C]
  // gives [B, C], then [A, B, C].
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) AddHead(*it);
}

void CObList::AddTail(const CObList* other) {
  if (!other) return;
  std::list<CObject*> objects;
  // Without the copy, adding a list to itself would keep reaching the nodes just appended and
  // never end.
  for (const Node& node : other->m_nodes) objects.push_back(node.object);
  for (CObject* object : objects) AddTail(object);
}

POSITION CObList::GetHeadPosition() const { return m_nodes.empty() ? nullptr : ToPosition(m_nodes.front()); }
POSITION CObList::GetTailPosition() const { return m_nodes.empty() ? nullptr : ToPosition(m_nodes.back()); }

CObject*& CObList::GetNext(POSITION& pos) {
  Node* node = ToNode(pos);
  auto next = std::next(node->self);
  // pos has already moved on when the element is returned, so a caller that saved the old pos can
  // remove that node and keep walking.
  pos = next == m_nodes.end() ? nullptr : ToPosition(*next);
  return node->object;
}

CObject* CObList::GetNext(POSITION& pos) const { return const_cast<CObList*>(this)->GetNext(pos); }

CObject*& CObList::GetPrev(POSITION& pos) {
  Node* node = ToNode(pos);
  pos = node->self == m_nodes.begin() ? nullptr : ToPosition(*std::prev(node->self));
  return node->object;
}

CObject* CObList::GetPrev(POSITION& pos) const { return const_cast<CObList*>(this)->GetPrev(pos); }

CObject*& CObList::GetAt(POSITION pos) { return ToNode(pos)->object; }
CObject* CObList::GetAt(POSITION pos) const { return ToNode(pos)->object; }
void CObList::SetAt(POSITION pos, CObject* object) { ToNode(pos)->object = object; }
void CObList::RemoveAt(POSITION pos) { m_nodes.erase(ToNode(pos)->self); }

POSITION CObList::InsertBefore(POSITION pos, CObject* object) {
  return Insert(pos ? ToNode(pos)->self : m_nodes.begin(), object);
}

POSITION CObList::InsertAfter(POSITION pos, CObject* object) {
  return Insert(pos ? std::next(ToNode(pos)->self) : m_nodes.end(), object);
}

// Compares pointers, not contents. Passing the last result back as startAfter finds the next
// duplicate.
POSITION CObList::Find(const CObject* object, POSITION startAfter) const {
  // The const_cast gives both branches the same iterator type, since self is a non-const iterator;
  // the list is not changed.
  auto it = startAfter ? std::next(ToNode(startAfter)->self) : const_cast<Nodes&>(m_nodes).begin();
  for (; it != m_nodes.end(); ++it) {
    if (it->object == object) return ToPosition(*it);
  }
  return nullptr;
}

POSITION CObList::FindIndex(INT_PTR index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  auto it = m_nodes.begin();
  // A list has no random access, so this steps from the head and costs more as index grows.
  std::advance(it, index);
  return ToPosition(*it);
}

void CObList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD>(m_nodes.size()));
    for (const Node& node : m_nodes) ar.WriteObject(node.object);
  } else {
    // Every object takes at least its 1-byte name length, which bounds the count.
    const DWORD count = ar.ReadCount(1);
    // Elements already in the list stay in front of the loaded ones.
    for (DWORD i = 0; i < count; ++i) AddTail(ar.ReadObject(nullptr));
  }
}
