// Damaged archives must fail with an archive (or user) exception: never a
// crash, a read past the end, a huge allocation or another exception type.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>

#include "ArchiveTestSupport.h"
#include "TestNode.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"

namespace {

enum class Outcome { Loaded, ArchiveError, UserError };

Outcome LoadTree(const std::vector<BYTE>& bytes, int* cause = nullptr) {
  try {
    LoadBytes(bytes, [](CArchive& ar) {
      // Owns what the list loaded, also when the load stops half-way.
      struct OwningList : CObList {
        ~OwningList() override {
          POSITION pos = GetHeadPosition();
          while (pos) delete GetNext(pos);
        }
      } list;
      list.Serialize(ar);
    });
    return Outcome::Loaded;
  } catch (const CArchiveException& e) {
    if (cause) *cause = e.m_cause;
    return Outcome::ArchiveError;
  } catch (const CUserException&) {
    return Outcome::UserError;
  }
}

std::vector<BYTE> SampleArchive() {
  std::unique_ptr<CTestNode> root(BuildTree(3, 3));
  CObList list;
  list.AddTail(root.get());
  auto bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
  list.RemoveAll();
  return bytes;
}

TEST(ArchiveDamage, EveryTruncationEndsWithEndOfFile) {
  const auto bytes = SampleArchive();
  ASSERT_EQ(LoadTree(bytes), Outcome::Loaded);
  for (size_t n = 0; n < bytes.size(); ++n) {
    int cause = CArchiveException::none;
    const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    ASSERT_EQ(LoadTree(cut, &cause), Outcome::ArchiveError) << "cut at " << n;
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << n;
  }
}

TEST(ArchiveDamage, HugeLengthsAreRefusedBeforeAnyAllocation) {
  const std::vector<BYTE> strings[] = {
      {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a', 'b'},  // 32-bit length
      {0xFF, 0x00, 0x40, 'a'},                               // 16-bit length
      {0x20, 'a'},                                           // 8-bit length
  };
  for (const auto& bytes : strings) {
    try {
      LoadBytes(bytes, [](CArchive& ar) {
        CString s;
        ar >> s;
      });
      ADD_FAILURE() << "a string longer than its archive was read";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
  }
  int cause = CArchiveException::none;
  EXPECT_EQ(LoadTree({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0}, &cause), Outcome::ArchiveError);
  EXPECT_EQ(cause, CArchiveException::endOfFile);
}

TEST(ArchiveDamage, WideCharacterMarkerIsRefused) {
  const std::vector<BYTE> bytes = {0xFF, 0xFE, 0xFF, 0x01, 'a', 0};
  EXPECT_THROW(LoadBytes(bytes, [](CArchive& ar) { CString s; ar >> s; }), CArchiveException);
}

TEST(ArchiveDamage, DeepNestingIsRefused) {
  // Nodes nested deeper than the archive accepts, each opened but never ended.
  std::unique_ptr<CTestNode> probe(new CTestNode);
  const auto one = StoreBytes([&](CArchive& ar) { ar << probe.get(); });
  // A node's record up to (and including) its child count: cut where the
  // empty child list begins, then put a count of one in its place.
  const size_t countAt = one.size() - 2;
  std::vector<BYTE> head(one.begin(), one.begin() + static_cast<long>(countAt));
  std::vector<BYTE> bytes = {1, 0};  // the outer list holds one object
  for (int i = 0; i < CArchive::kMaxObjectDepth + 10; ++i) {
    bytes.insert(bytes.end(), head.begin(), head.end());
    bytes.push_back(1);
    bytes.push_back(0);
  }
  int cause = CArchiveException::none;
  EXPECT_EQ(LoadTree(bytes, &cause), Outcome::ArchiveError);
  EXPECT_EQ(cause, CArchiveException::genericException);
}

TEST(ArchiveDamage, RandomCorruptionGivesOnlyArchiveOrUserExceptions) {
  CScriptedMessageBox boxes;  // the newer-tag message must not reach a real host
  const auto original = SampleArchive();
  std::mt19937 random(20261218);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int runs = 0, loaded = 0;
  for (; runs < 20000 && std::chrono::steady_clock::now() < deadline; ++runs) {
    std::vector<BYTE> bytes = original;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      const size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<BYTE>(random()); break;
        case 1: bytes[at] ^= static_cast<BYTE>(1u << (random() % 8)); break;
        case 2: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<BYTE>(random())); break;
        default:
          if (bytes.size() > 1) bytes.erase(bytes.begin() + static_cast<long>(at));
          break;
      }
    }
    if (random() % 4 == 0) bytes.resize(random() % (bytes.size() + 1));
    if (LoadTree(bytes) == Outcome::Loaded) ++loaded;
    boxes.Clear();
  }
  EXPECT_GT(runs, 100);
  EXPECT_LT(loaded, runs);
}

}  // namespace
