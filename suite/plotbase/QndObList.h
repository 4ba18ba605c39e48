#pragma once
// CQndObList: a list of plot-object pointers (block size 10). Serialize
// writes every object with its class so that loading recreates them; the
// list itself never owns its objects (temporary lists hold pointers only).
#include "platform/core/ObList.h"

class CDrawObj;

class CQndObList : public CObList {
  DECLARE_DYNAMIC(CQndObList)

 public:
  explicit CQndObList(INT_PTR blockSize = 10) : CObList(blockSize) {}

  CDrawObj* GetNextObj(POSITION& pos) const;
  CDrawObj* GetPrevObj(POSITION& pos) const;
  CDrawObj* GetHeadObj() const;
  CDrawObj* GetTailObj() const;
  BOOL Contains(const CDrawObj* obj) const;
  // Removes the first entry holding obj; FALSE when it is not there.
  BOOL RemoveObj(const CDrawObj* obj);
  // Appends obj unless it is already in the list.
  void AddUnique(CDrawObj* obj);
  // Deletes every object of the list and empties it (for lists that do own them).
  void DeleteAllObjects();
};
