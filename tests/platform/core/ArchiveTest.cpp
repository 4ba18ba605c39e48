/*
 * Checks the bytes an archive writes, the round trip of values and object trees, the errors it
 * raises and the way it buffers its file. Format tests store through StoreBytes, then compare the
 * bytes with a fixed array or read them back with LoadBytes. Tests of the document pointer,
 * buffering and closing drive a CArchive on a CMemFile themselves. Objects created by a load
 * belong to the caller, so the tests take them into a unique_ptr or delete them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ArchiveTestSupport.h"
#include "TestNode.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"

namespace {

TEST(Archive, ScalarsAreLittleEndianOfTheirWidth) {
  const auto bytes = StoreBytes([](CArchive& ar) {
    // The casts choose the overload and with it the width: 1 + 2 + 4 + 4 + 4 + 8 gives the 23
    // bytes expected below.
    ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<std::int32_t>(-2)
       << static_cast<DWORD>(0x89ABCDEF) << 1.5f << -2.0;
  });
  const std::vector<BYTE> expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                                      0x00, 0x00, 0xC0, 0x3F,                                      // 1.5f
                                      0, 0, 0, 0, 0, 0, 0x00, 0xC0};                              // -2.0
  EXPECT_EQ(bytes, expected);
}

TEST(Archive, EveryValueTypeRoundTrips) {
  const CRect rect(-5, 10, 300, -40);
  const auto bytes = StoreBytes([&](CArchive& ar) {
    // Limits and near misses show up a lost sign, a narrowed width or a rounding: nextafter(1.0,
    // 2.0) differs from 1 only in its last bit.
    ar << 'x' << static_cast<signed char>(-3) << static_cast<BYTE>(200) << static_cast<std::int16_t>(-32768) << static_cast<WORD>(65535)
       << std::numeric_limits<std::int32_t>::min() << static_cast<DWORD>(4000000000u)
       << static_cast<LONGLONG>(-1234567890123LL) << static_cast<ULONGLONG>(~0ULL)
       << std::numeric_limits<float>::denorm_min() << std::nextafter(1.0, 2.0) << -0.0 << rect << CPoint(7, -8)
       << CSize(-9, 10) << CString("基本测井绘图文件") << std::string("plain") << "" << VersionTag("3.1");
    // Raw bytes carry no length, so the reader has to ask for the same 11.
    ar.Write("QUENDAR WPF", 11);
  });
  LoadBytes(bytes, [&](CArchive& ar) {
    char c;
    signed char sc;
    BYTE b;
    std::int16_t s;
    WORD w;
    std::int32_t i;
    DWORD d;
    LONGLONG ll;
    ULONGLONG ull;
    float f;
    double x, z;
    CRect r;
    CPoint p;
    CSize sz;
    CString cs;
    std::string ss, empty;
    VersionTag tag;
    char magic[11];
    // Scalars are stored without a type mark, so the reads must repeat the order and widths of the
    // writes.
    ar >> c >> sc >> b >> s >> w >> i >> d >> ll >> ull >> f >> x >> z >> r >> p >> sz >> cs >> ss >> empty >> tag;
    ar.Read(magic, 11);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(sc, -3);
    EXPECT_EQ(b, 200);
    EXPECT_EQ(s, -32768);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(i, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(d, 4000000000u);
    EXPECT_EQ(ll, -1234567890123LL);
    EXPECT_EQ(ull, ~0ULL);
    EXPECT_EQ(f, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(x, std::nextafter(1.0, 2.0));
    // -0.0 compares equal to 0.0, so only the sign bit can show that the sign came back.
    EXPECT_TRUE(std::signbit(z));
    EXPECT_EQ(r, rect);
    EXPECT_EQ(p, CPoint(7, -8));
    EXPECT_EQ(sz, CSize(-9, 10));
    EXPECT_EQ(cs, "基本测井绘图文件");
    EXPECT_EQ(ss, "plain");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(tag.Text(), "3.1   ");
    EXPECT_EQ(std::string(magic, 11), "QUENDAR WPF");
    // Nothing left over means that the reads took exactly as many bytes as were written.
    EXPECT_EQ(ar.BytesLeft(), 0u);
  });
}

TEST(Archive, RectangleIsFourInt32InEdgeOrder) {
  const auto bytes = StoreBytes([](CArchive& ar) { ar << CRect(1, 2, 3, -1); });
  const std::vector<BYTE> expected = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(bytes, expected);
}

// A text length and the bytes that must stand before a text of that length.
struct PrefixCase {
  size_t length;
  std::vector<BYTE> prefix;
};

TEST(Archive, StringLengthPrefixChangesAtItsBoundaries) {
  // One byte holds a length up to 254. From 255 on, FF leads a 16-bit length, and from 65534 on,
  // FF FF FF leads a 32-bit one: 70000 is 0x11170, stored as 70 11 01 00. As a 16-bit length 65534
  // would read FF FE FF, the marker for wide characters.
  const PrefixCase cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {256, {0xFF, 0x00, 0x01}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    std::string text(c.length, 'a');
    // A running alphabet shows lost or shifted bytes, which one repeated letter would hide.
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    const auto bytes = StoreBytes([&](CArchive& ar) { ar << CString(text); });
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix)
        << c.length;
    CString back;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.str(), text) << c.length;
  }
}

TEST(Archive, StringsAreUtf8BytesWithoutTerminator) {
  const auto bytes = StoreBytes([](CArchive& ar) { ar << CString("井"); });
  // The prefix counts bytes, not characters: one character, three bytes.
  const std::vector<BYTE> expected = {3, 0xE4, 0xBA, 0x95};
  EXPECT_EQ(bytes, expected);
}

TEST(Archive, ObjectTreeIsRecreatedByClassName) {
  std::unique_ptr<CTestNode> root(BuildTree(4, 3));
  CObList list;
  list.AddTail(root.get());
  // A null entry has to keep its place in the list and come back as null.
  list.AddTail(static_cast<CObject*>(nullptr));
  const auto bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });

  int document = 0;
  CObList loaded;
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  // The test only compares this pointer, so the address of a local int serves as a document.
  ar.m_pDocument = reinterpret_cast<CDocument*>(&document);
  loaded.Serialize(ar);
  ASSERT_EQ(loaded.GetCount(), 2);
  // The list does not delete what it holds, so the loaded root gets an owner here.
  std::unique_ptr<CObject> first(loaded.GetHead());
  EXPECT_EQ(loaded.GetTail(), nullptr);
  ASSERT_TRUE(first->IsKindOf(RUNTIME_CLASS(CTestNode)));
  auto* node = static_cast<CTestNode*>(first.get());
  EXPECT_TRUE(SameTree(*root, *node));
  EXPECT_EQ(node->m_document, reinterpret_cast<CDocument*>(&document));
  // Node 2 of the tree is a leaf: its own class came back, not the base.
  POSITION pos = node->m_children.GetHeadPosition();
  node->m_children.GetNext(pos);
  const CObject* second = node->m_children.GetAt(pos);
  EXPECT_STREQ(second->GetRuntimeClass()->m_lpszClassName, "CTestLeaf");
  list.RemoveAll();
}

TEST(Archive, TypedPointerReadChecksTheBaseClass) {
  CTestNode node;
  node.m_id = 5;
  const auto bytes = StoreBytes([&](CArchive& ar) { ar << &node; });
  LoadBytes(bytes, [](CArchive& ar) {
    CTestLeaf* leaf = nullptr;
    try {
      ar >> leaf;
      FAIL() << "a CTestNode was read as a CTestLeaf";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
    // A refused read leaves the pointer null, so the caller has nothing to delete.
    EXPECT_EQ(leaf, nullptr);
  });
  LoadBytes(bytes, [](CArchive& ar) {
    CTestNode* back = nullptr;
    ar >> back;
    std::unique_ptr<CTestNode> owned(back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_id, 5);
  });
}

TEST(Archive, SharedObjectIsWrittenWholeAtEachPlaceAndCyclesAreRefused) {
  CTestNode shared;
  shared.m_name = "shared";
  // No reference to an earlier object is kept in the stream, so the same address written twice
  // comes back as two separate nodes.
  const auto bytes = StoreBytes([&](CArchive& ar) { ar << &shared << &shared; });
  LoadBytes(bytes, [](CArchive& ar) {
    CTestNode *a = nullptr, *b = nullptr;
    ar >> a >> b;
    std::unique_ptr<CTestNode> ownA(a), ownB(b);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->m_name, "shared");
  });

  CTestNode loop;
  loop.m_children.AddTail(&loop);
  // A node that is its own child would be stored without end, so the archive has to throw.
  EXPECT_THROW(StoreBytes([&](CArchive& ar) { ar << &loop; }), CArchiveException);
  // Takes the node out of its own child list before it is destroyed.
  loop.m_children.RemoveAll();
}

TEST(Archive, UnknownOrUnserialisableClassesAreRefused) {
  CTestUnserialisable plain;
  EXPECT_THROW(StoreBytes([&](CArchive& ar) { ar << &plain; }), CArchiveException);

  // An unknown name gives badClass. A known class gives badSchema when its schema differs or when
  // it cannot be serialised.
  struct Case {
    const char* name;
    WORD schema;
    int cause;
  } cases[] = {
      {"CNoSuchClass", 0, CArchiveException::badClass},
      {"CTestUnserialisable", 0xFFFF, CArchiveException::badSchema},
      {"CTestNode", 1, CArchiveException::badSchema},
      {"CObList", 0xFFFF, CArchiveException::badSchema},
  };
  for (const auto& c : cases) {
    // A class record starts with the name and a 16-bit schema, so these two values are enough to
    // make one up.
    const auto bytes = StoreBytes([&](CArchive& ar) { ar << c.name << c.schema; });
    try {
      LoadBytes(bytes, [](CArchive& ar) {
        CObject* object = nullptr;
        ar >> object;
        delete object;
      });
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, c.cause) << c.name;
    }
  }
}

TEST(Archive, ClassRecordRoundTrips) {
  const auto bytes = StoreBytes([](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CTestLeaf)); });
  // The class passed in is the base to check against, while the result is the class actually
  // stored: a CTestLeaf is accepted as a CTestNode.
  LoadBytes(bytes, [](CArchive& ar) { EXPECT_EQ(ar.ReadClass(RUNTIME_CLASS(CTestNode)), RUNTIME_CLASS(CTestLeaf)); });
}

TEST(Archive, NewerVersionTagAbandonsTheLoadWithAUserException) {
  CTestNode newer;
  newer.m_tag = VersionTag("2.01  ");
  const auto bytes = StoreBytes([&](CArchive& ar) { ar << &newer; });
  // The load shows a message before it throws, so the scripted box has to be in place first.
  CScriptedMessageBox boxes;
  EXPECT_THROW(LoadBytes(bytes,
                         [](CArchive& ar) {
                           CTestNode* node = nullptr;
                           ar >> node;
                           delete node;
                         }),
               CUserException);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, kNewerRecordMessage);
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
}

TEST(VersionTag, ComparesBytewiseOverSixBlankPaddedBytes) {
  EXPECT_EQ(VersionTag("3.01").Text(), "3.01  ");
  // Text beyond six bytes is cut off, not rounded.
  EXPECT_EQ(VersionTag("3.0123456").Text(), "3.0123");
  EXPECT_GT(VersionTag("3.10  "), VersionTag("3.06  "));
  EXPECT_GT(VersionTag("3.01  "), VersionTag("3.0   "));
  // A blank (0x20) sorts below the digit 0 (0x30), so 3.1 ranks below 3.10 although the numbers
  // are equal.
  EXPECT_LT(VersionTag("3.1   "), VersionTag("3.10  "));
  EXPECT_GE(VersionTag("3.03  "), VersionTag("3.03"));
  EXPECT_LT(VersionTag("3.12  "), VersionTag("4"));
  const auto bytes = StoreBytes([](CArchive& ar) { ar << VersionTag("3.12"); });
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "3.12  ");
}

TEST(Archive, ModeAndStateErrorsAreArchiveExceptions) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  int v = 0;
  EXPECT_THROW(store >> v, CArchiveException);
  store.Close();
  // A closed archive refuses further writes with an exception instead of dropping them.
  EXPECT_THROW(store << 1, CArchiveException);

  CMemFile input;
  CArchive load(&input, CArchive::load);
  try {
    load << 1;
    FAIL();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
  }
}

TEST(Archive, CloseFlushesAbortDropsAndLoadGivesUnreadBytesBack) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << 1 << 2;
    EXPECT_EQ(file.GetLength(), 0u);  // still buffered
    ar.Close();
  }
  EXPECT_EQ(file.GetLength(), 8u);
  {
    CArchive ar(&file, CArchive::store);
    ar << 3;
    ar.Abort();
  }
  EXPECT_EQ(file.GetLength(), 8u);
  {
    // The aborted archive wrote nothing and the file position is still 8, so these four bytes
    // extend the file to 12.
    CArchive ar(&file, CArchive::store);
    ar << 3;
  }  // the destructor flushes
  EXPECT_EQ(file.GetLength(), 12u);

  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    int first = 0;
    ar >> first;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(ar.BytesLeft(), 8u);
    // Closing a loading archive sets the file back to the first unread byte: one int was taken, so
    // that is 4, whatever was read ahead into the buffer.
    ar.Close();
  }
  EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(Archive, GetFileNamesTheUnderlyingFile) {
  CMemFile file;
  // Only the name is set, so no such file has to exist on disk.
  file.SetFilePath("/plots/W.SBT");
  CArchive ar(&file, CArchive::store);
  EXPECT_EQ(ar.GetFile(), &file);
  EXPECT_EQ(ar.GetFile()->GetFileName(), "W.SBT");
  EXPECT_EQ(ar.GetFile()->GetFilePath(), "/plots/W.SBT");
}

TEST(Archive, LargeBlocksPassTheBuffer) {
  std::vector<BYTE> block(10000);
  // Since 13 is odd, the pattern repeats only after 256 bytes, and a piece shifted by less than
  // that shows.
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 13);
  const auto bytes = StoreBytes([&](CArchive& ar) {
    // The values on either side of the block show that it keeps its place among the buffered
    // bytes.
    ar << 7;
    ar.Write(block.data(), static_cast<UINT>(block.size()));
    ar << 9;
  });
  LoadBytes(bytes, [&](CArchive& ar) {
    int a = 0, b = 0;
    std::vector<BYTE> back(block.size());
    ar >> a;
    ar.Read(back.data(), static_cast<UINT>(back.size()));
    ar >> b;
    EXPECT_EQ(a, 7);
    EXPECT_EQ(back, block);
    EXPECT_EQ(b, 9);
  });
}

}  // namespace
