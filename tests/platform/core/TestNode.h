#pragma once
// A small serialisable object tree for the archive tests: every value type
// the archive carries and owned children.
#include "platform/core/Archive.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"
#include "platform/core/VersionTag.h"

constexpr unsigned kNewerRecordMessage = 7010;

class CTestNode : public CObject {
  DECLARE_SERIAL(CTestNode)

 public:
  CTestNode();
  ~CTestNode() override;
  CTestNode(const CTestNode&) = delete;
  CTestNode& operator=(const CTestNode&) = delete;

  void Serialize(CArchive& ar) override;
  CTestNode* AddChild(CTestNode* child);

  VersionTag m_tag{"2.00  "};
  std::int32_t m_id = 0;
  WORD m_word = 0;
  std::int16_t m_short = 0;
  BYTE m_byte = 0;
  DWORD m_dword = 0;
  float m_float = 0;
  double m_double = 0;
  CString m_name;
  CRect m_rect;
  CPoint m_point;
  CSize m_size;
  CObList m_children;        // owned
  CDocument* m_document = nullptr;
};

// A subclass, to check that loading honours the expected base class.
class CTestLeaf : public CTestNode {
  DECLARE_SERIAL(CTestLeaf)

 public:
  void Serialize(CArchive& ar) override;
  CString m_extra;
};

// A class that is known but cannot be stored.
class CTestUnserialisable : public CObject {
  DECLARE_DYNCREATE(CTestUnserialisable)
};

// True when both trees hold the same classes and values in the same shape.
bool SameTree(const CTestNode& a, const CTestNode& b);
// A tree of depth levels with fanout children each, filled with varied values.
CTestNode* BuildTree(int depth, int fanout);
