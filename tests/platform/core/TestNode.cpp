/*
 * Builds, stores, loads and compares the object trees used by the archive tests. BuildTree makes a
 * tree with predictable values, Serialize writes or reads each node with its children, and
 * SameTree tells whether two trees agree. Nodes own their children, so deleting the root frees the
 * whole tree.
 */
#include "TestNode.h"

#include <functional>

#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"

IMPLEMENT_SERIAL(CTestNode, CObject, 0)
IMPLEMENT_SERIAL(CTestLeaf, CTestNode, 0)
IMPLEMENT_DYNCREATE(CTestUnserialisable, CObject)

CTestNode::CTestNode() = default;

CTestNode::~CTestNode() {
  // GetNext moves pos on before the child is deleted; the list itself holds plain pointers and
  // frees no objects.
  POSITION pos = m_children.GetHeadPosition();
  while (pos) delete m_children.GetNext(pos);
}

CTestNode* CTestNode::AddChild(CTestNode* child) {
  // Ownership passes to this node, so child must come from new and must not be added twice.
  m_children.AddTail(child);
  return child;
}

void CTestNode::Serialize(CArchive& ar) {
  const VersionTag own = m_tag;
  if (ar.IsStoring()) {
    ar << m_tag << m_id << m_word << m_short << m_byte << m_dword << m_float << m_double << m_name << m_rect
       << m_point << m_size;
    m_children.Serialize(ar);
  } else {
    VersionTag stored;
    ar >> stored;
    // The tag is read first so that a newer record is refused before its unknown layout is
    // touched. The user sees the message here, and the user exception's own ReportError then stays
    // silent. The stored tag is not copied to m_tag.
    if (stored > own) {
      AfxMessageBox(kNewerRecordMessage, MB_ICONEXCLAMATION);
      AfxThrowUserException();
    }
    m_document = ar.m_pDocument;
    // Must follow the order of the writing branch exactly, as the fields are told apart by
    // position.
    ar >> m_id >> m_word >> m_short >> m_byte >> m_dword >> m_float >> m_double >> m_name >> m_rect >> m_point >>
        m_size;
    m_children.Serialize(ar);
    // Loaded children must be nodes; anything else is a corrupt file.
    POSITION pos = m_children.GetHeadPosition();
    while (pos) {
      const CObject* child = m_children.GetNext(pos);
      if (!child || !child->IsKindOf(RUNTIME_CLASS(CTestNode))) AfxThrowArchiveException(CArchiveException::badClass);
    }
  }
}

void CTestLeaf::Serialize(CArchive& ar) {
  CTestNode::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_extra;
  } else {
    ar >> m_extra;
  }
}

namespace {

// Lists parents before children. The cast holds because AddChild takes nodes and loading rejects
// anything else.
void Collect(const CTestNode& node, std::vector<const CTestNode*>& out) {
  out.push_back(&node);
  POSITION pos = node.m_children.GetHeadPosition();
  while (pos) Collect(*static_cast<const CTestNode*>(node.m_children.GetNext(pos)), out);
}

bool SameValues(const CTestNode& a, const CTestNode& b) {
  // Equal classes are a precondition for the casts below: a being a leaf then means b is one too.
  if (a.GetRuntimeClass() != b.GetRuntimeClass()) return false;
  if (a.IsKindOf(RUNTIME_CLASS(CTestLeaf)) &&
      static_cast<const CTestLeaf&>(a).m_extra != static_cast<const CTestLeaf&>(b).m_extra)
    return false;
  return a.m_tag == b.m_tag && a.m_id == b.m_id && a.m_word == b.m_word && a.m_short == b.m_short &&
         a.m_byte == b.m_byte && a.m_dword == b.m_dword && a.m_float == b.m_float && a.m_double == b.m_double &&
         a.m_name == b.m_name && a.m_rect == b.m_rect && a.m_point == b.m_point && a.m_size == b.m_size &&
         a.m_children.GetCount() == b.m_children.GetCount();
}

}  // namespace

bool SameTree(const CTestNode& a, const CTestNode& b) {
  std::vector<const CTestNode*> left, right;
  Collect(a, left);
  Collect(b, right);
  // Equal lengths keep the loop in range. Comparing child counts node by node in this order also
  // fixes the shape, so a chain of three nodes differs from a root with two children.
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i) {
    if (!SameValues(*left[i], *right[i])) return false;
  }
  return true;
}

// The caller owns the root. Depth 3 with fanout 2 gives 1 + 2 + 4 = 7 nodes, numbered parent
// first; numbers 2 and 5 become CTestLeaf, which can also happen to inner nodes. A depth of 1 or
// less gives the root alone.
CTestNode* BuildTree(int depth, int fanout) {
  int counter = 0;
  std::function<CTestNode*(int)> build = [&](int level) -> CTestNode* {
    const int n = counter++;
    CTestNode* node = (n % 3 == 2) ? new CTestLeaf : new CTestNode;
    if (auto* leaf = dynamic_cast<CTestLeaf*>(node)) leaf->m_extra = "leaf " + std::to_string(n);
    // Values go beyond narrow or signed types on purpose of coverage: node 2 gets the id 2 * 7919
    // - 40000 = -24162, and m_dword starts at 0xFFFF0000.
    node->m_id = n * 7919 - 40000;
    node->m_word = static_cast<WORD>(n * 31);
    node->m_short = static_cast<std::int16_t>(-n);
    node->m_byte = static_cast<BYTE>(n);
    node->m_dword = 0xFFFF0000u + static_cast<DWORD>(n);
    node->m_float = static_cast<float>(n) * 0.25f;
    node->m_double = n * 1.0e-3 + 1234.5678;
    node->m_name = "井 " + std::to_string(n);
    node->m_rect = CRect(n, -n, n * 2, n * 3);
    node->m_point = CPoint(n, n + 1);
    node->m_size = CSize(-n, 2 * n);
    if (level + 1 < depth) {
      for (int i = 0; i < fanout; ++i) node->AddChild(build(level + 1));
    }
    return node;
  };
  return build(0);
}
