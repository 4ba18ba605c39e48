#pragma once
// CObList: a list of object pointers addressed by POSITION. Positions stay
// valid while other elements are removed or appended, so a batch may move
// elements out of the list and back while it walks it. The list never owns
// its objects.
#include <list>

#include "platform/core/Object.h"
#include "platform/core/Position.h"
#include "platform/core/WinTypes.h"

class CObList : public CObject {
  DECLARE_DYNAMIC(CObList)

 public:
  // The block size is the framework's allocation hint; std::list needs none.
  explicit CObList(INT_PTR blockSize = 10);
  ~CObList() override = default;
  CObList(const CObList&) = delete;
  CObList& operator=(const CObList&) = delete;

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_nodes.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_nodes.empty(); }

  // Head and tail; an empty list throws std::out_of_range.
  CObject*& GetHead();
  CObject* GetHead() const;
  CObject*& GetTail();
  CObject* GetTail() const;
  CObject* RemoveHead();
  CObject* RemoveTail();

  POSITION AddHead(CObject* object);
  POSITION AddTail(CObject* object);
  // Adds the other list's elements, in their order, before the head or after the tail.
  void AddHead(const CObList* other);
  void AddTail(const CObList* other);
  void RemoveAll() { m_nodes.clear(); }

  POSITION GetHeadPosition() const;
  POSITION GetTailPosition() const;
  // Returns the element at pos and moves pos to the next (previous) one, nullptr past the end.
  CObject*& GetNext(POSITION& pos);
  CObject* GetNext(POSITION& pos) const;
  CObject*& GetPrev(POSITION& pos);
  CObject* GetPrev(POSITION& pos) const;
  CObject*& GetAt(POSITION pos);
  CObject* GetAt(POSITION pos) const;
  void SetAt(POSITION pos, CObject* object);
  void RemoveAt(POSITION pos);
  // A null pos inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION pos, CObject* object);
  POSITION InsertAfter(POSITION pos, CObject* object);

  // The first position holding object after startAfter (from the head when null).
  POSITION Find(const CObject* object, POSITION startAfter = nullptr) const;
  // The position of the index-th element, nullptr when out of range.
  POSITION FindIndex(INT_PTR index) const;

  // Writes the count and every object with its class; loading appends the
  // objects it recreates. A list is not itself created from a file.
  void Serialize(CArchive& ar) override;

 private:
  struct Node;
  using Nodes = std::list<Node>;
  struct Node {
    CObject* object;
    Nodes::iterator self;
  };
  static Node* ToNode(POSITION pos);
  static POSITION ToPosition(const Node& node);
  POSITION Insert(Nodes::iterator before, CObject* object);

  Nodes m_nodes;
};
