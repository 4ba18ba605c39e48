/*
 * Checks files on disk, in memory and in a global block, and the text-line helpers built for them.
 * Disk tests work in a temporary folder and use Slurp and Spit to see or set the exact bytes
 * without the class being tested. Two ways of failing are kept apart: Open and the string calls of
 * CStdioFile return false, while constructors and Read on an unopened file throw. Blocks inside
 * the tests close a file at their end, so that its contents can then be read by path.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "tests/support/TestTempDir.h"
#include "TestNode.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/LastError.h"
#include "platform/core/MemFile.h"
#include "platform/core/SharedFile.h"
#include "platform/core/StdioFile.h"
#include "platform/core/TextLines.h"

namespace {

// Binary mode keeps CR and LF as they are on disk, which the line-end tests depend on.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file on return.
void Spit(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(File, OpenFailureIsAResultWithItsCause) {
  TestTempDir temp{"corvane-platform"};
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(temp.File("missing.cvf").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_strFileName, temp.File("missing.cvf"));
  EXPECT_NE(error.GetErrorMessage().Find("missing.cvf"), -1);
  EXPECT_FALSE(file.Open(temp.Path().c_str(), CFile::modeRead, &error));  // a folder
  EXPECT_FALSE(file.IsOpen());
  // A constructor has no result to return, so the failure that Open reports as false is thrown
  // here.
  EXPECT_THROW(CFile(temp.File("none/x").c_str(), CFile::modeRead), CFileException);
  char c;
  EXPECT_THROW(file.Read(&c, 1), CFileException);
}

// Callers report a caught file exception only when the last error is set.
TEST(File, FailuresLeaveTheLastErrorSet) {
  TestTempDir temp{"corvane-platform"};
  CFile file;
  struct Case {
    const char* what;
    std::function<void()> fail;
    DWORD expected;
  };
  const std::vector<Case> cases = {
      {"missing file", [&] { file.Open(temp.File("missing.cvf").c_str(), CFile::modeRead); }, ENOENT},
      {"missing folder", [&] { file.Open(temp.File("none/x.cvf").c_str(), CFile::modeCreate | CFile::modeWrite); }, ENOENT},
      {"a folder", [&] { file.Open(temp.Path().c_str(), CFile::modeRead); }, EISDIR},
      {"empty path", [&] { file.Open("", CFile::modeRead); }, ENOENT},
      {"read unopened", [&] {
         char c;
         // The exception is expected and dropped, because this case looks only at the last error
         // it leaves.
         try { file.Read(&c, 1); } catch (const CFileException&) {}
       }, EIO},
  };
  for (const Case& c : cases) {
    // Cleared each time so that an error from the case before cannot pass for this one.
    SetLastError(0);
    c.fail();
    EXPECT_EQ(GetLastError(), c.expected) << c.what;
  }
  // Success must leave the value alone: after an open, a write and a close it is still 0.
  SetLastError(0);
  ASSERT_TRUE(file.Open(temp.File("made.bin").c_str(), CFile::modeCreate | CFile::modeWrite));
  file.Write("x", 1);
  file.Close();
  EXPECT_EQ(GetLastError(), 0u);
}

TEST(File, WritesSeeksAndKeepsOrTruncates) {
  TestTempDir temp{"corvane-platform"};
  const std::string path = temp.File("a.bin");
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetLength(), 11u);
    // Offset 6 is the w of world, so five bytes are overwritten and the length stays 11.
    file.Seek(6, CFile::begin);
    file.Write("WORLD", 5);
    file.Close();
  }
  EXPECT_EQ(Slurp(path), "hello WORLD");
  {
    // modeCreate alone empties an existing file, as the last block shows; modeNoTruncate keeps its
    // 11 bytes.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(file.SeekToEnd(), 11u);
    file.Write("!", 1);
    file.SeekToBegin();
    // The zeroed buffer ends the 12 bytes read with a terminator, which the string comparison
    // needs.
    char buffer[32] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 12u);
    EXPECT_STREQ(buffer, "hello WORLD!");
    // At the end of the file a read returns 0 and does not throw.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    file.SetLength(5);
    EXPECT_EQ(file.GetLength(), 5u);
  }
  EXPECT_EQ(Slurp(path), "hello");
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.GetFileName(), "a.bin");
    EXPECT_EQ(file.GetFileTitle(), "a");
    EXPECT_EQ(file.GetFilePath(), path);
  }
}

TEST(MemFile, GrowsInWholeStepsAndHandsItsBytesOver) {
  CMemFile file(4096);
  file.Write("x", 1);
  EXPECT_EQ(file.GetAllocatedSize(), 4096u);
  std::vector<BYTE> block(5000, 7);
  // Memory grows in steps of 4096: the first byte took one step, and 5001 bytes need two, 8192.
  file.Write(block.data(), static_cast<UINT>(block.size()));
  EXPECT_EQ(file.GetLength(), 5001u);
  EXPECT_EQ(file.GetAllocatedSize(), 8192u);
  // Only two bytes follow this position, so the read of four comes back short.
  file.Seek(-2, CFile::end);
  BYTE tail[4] = {};
  EXPECT_EQ(file.Read(tail, 4), 2u);
  EXPECT_EQ(tail[1], 7);
  EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
  // The caller gets the 5001 bytes written, not the 8192 allocated, and the file is left empty.
  const std::vector<BYTE> bytes = file.Detach();
  EXPECT_EQ(bytes.size(), 5001u);
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(SharedFile, ArchiveThroughAGlobalBlock) {
  CSharedFile out;
  EXPECT_EQ(out.GetGrowBytes(), 4096u);
  {
    CArchive ar(&out, CArchive::store);
    ar << CString("Curve") << 42;
  }
  EXPECT_EQ(out.GetAllocatedSize(), 4096u);
  HGLOBAL block = out.Detach();
  ASSERT_TRUE(block);
  // One length byte, five letters and a four-byte int make 10: the block is as long as its
  // contents, not the 4096 allocated.
  EXPECT_EQ(GlobalSize(block), 10u);

  CSharedFile in;
  in.SetHandle(block);
  GlobalFree(block);  // the file keeps its own copy
  CArchive ar(&in, CArchive::load);
  CString name;
  int value = 0;
  ar >> name >> value;
  EXPECT_EQ(name, "Curve");
  EXPECT_EQ(value, 42);
}

TEST(File, ArchiveOnDiskRoundTripsAndKnowsItsFileName) {
  TestTempDir temp{"corvane-platform"};
  const std::string path = temp.File("plot.SBT");
  std::unique_ptr<CTestNode> tree(BuildTree(3, 4));
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store, 4096);
    ar.Write("QUENDAR WPF", 11);
    ar << tree.get();
    // The archive closes before the file, since its buffered bytes still have to be written there.
    ar.Close();
    file.Close();
  }
  CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
  CArchive ar(&file, CArchive::load, 4096);
  EXPECT_EQ(ar.GetFile()->GetFileName(), "plot.SBT");
  char magic[11];
  // The 11 raw bytes stand before the object record and must be taken off first.
  ar.Read(magic, 11);
  CTestNode* back = nullptr;
  ar >> back;
  std::unique_ptr<CTestNode> owned(back);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(SameTree(*tree, *back));
  EXPECT_EQ(ar.BytesLeft(), 0u);
  char extra;
  // Where CFile::Read would return 0, an archive throws if it cannot deliver the bytes asked for.
  EXPECT_THROW(ar.Read(&extra, 1), CArchiveException);
}

TEST(StdioFile, ReadsLinesEndingInLfOrCrLf) {
  TestTempDir temp{"corvane-platform"};
  const std::string path = temp.File("a.cfg");
  // Mixes both line ends with an empty line, a lone CR that belongs to its line, and a last line
  // without an end.
  Spit(path, "PARCARD_CFG\r\nsecond\n\r\nlone\rcr\nlast");
  CStdioFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
  std::vector<std::string> lines;
  CString line;
  while (file.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::string>{"PARCARD_CFG", "second", "", "lone\rcr", "last"}));
  // Reading past the end fails again and leaves the line empty, so no old text remains.
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_TRUE(line.IsEmpty());
}

TEST(StdioFile, TextModeWritesCrLfAndFailuresAreResults) {
  TestTempDir temp{"corvane-platform"};
  const std::string path = temp.File("card.def");
  {
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    // A bare LF gains a CR, while an existing CR LF stays as it is and does not become CR CR LF.
    EXPECT_TRUE(file.WriteString("a\nb\r\n"));
    EXPECT_TRUE(file.WriteString("c\n"));
  }
  EXPECT_EQ(Slurp(path), "a\r\nb\r\nc\r\n");
  {
    CStdioFile file;
    // Without typeText the LF is written unchanged.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(file.WriteString("a\n"));
  }
  EXPECT_EQ(Slurp(path), "a\n");
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    EXPECT_TRUE(file.IsTextMode());
    EXPECT_TRUE(file.WriteString("b\n"));
  }
  EXPECT_EQ(Slurp(path), "b\r\n");
  EXPECT_THROW(CStdioFile(temp.File("no/such").c_str(), CFile::modeRead), CFileException);
  {
    // Leaves the line a in the file for the read-only check at the end.
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(file.WriteString("a\n"));
  }

  // On a closed file the string calls return false, unlike CFile::Read, which throws.
  CStdioFile closed;
  CString line;
  EXPECT_FALSE(closed.WriteString("x"));
  EXPECT_FALSE(closed.ReadString(line));
  EXPECT_FALSE(closed.Open(temp.File("no/such/file").c_str(), CFile::modeRead | CFile::typeText));
  CStdioFile readOnly;
  ASSERT_TRUE(readOnly.Open(path.c_str(), CFile::modeRead | CFile::typeText));
  // The refused write does not spoil the file for the read that follows.
  EXPECT_FALSE(readOnly.WriteString("x\n"));
  EXPECT_TRUE(readOnly.ReadString(line));
  EXPECT_EQ(line, "a");
}

TEST(TextLines, ReadLineCutsAtTheFirstLfAndAtTheBufferSize) {
  TestTempDir temp{"corvane-platform"};
  const std::string path = temp.File("drawresult.inf");
  const std::string longLine(1500, 'x');
  // A read takes at most 1023 characters, so the 1500 x come back as 1023 and 477. The 1022 y and
  // their CR make exactly 1023, which leaves the LF for later; it must not show up as an empty
  // line.
  Spit(path, "RESULT 1\r\nLINE 2\n" + longLine + "\n" + std::string(1022, 'y') + "\r\nEND");
  std::FILE* f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char buffer[corvane::kReadLineBufferSize];
  std::vector<std::string> lines;
  while (corvane::ReadLine(f, buffer)) lines.push_back(buffer);
  std::fclose(f);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "RESULT 1");
  EXPECT_EQ(lines[1], "LINE 2");
  EXPECT_EQ(lines[2], std::string(1023, 'x'));
  EXPECT_EQ(lines[3], std::string(477, 'x'));
  EXPECT_EQ(lines[4], std::string(1022, 'y'));  // its CR filled the buffer, the LF followed
  EXPECT_EQ(lines[5], "END");
  // A null file counts as having no more lines.
  EXPECT_EQ(corvane::ReadLine(nullptr, buffer), 0);
}

TEST(TextLines, SplitJoinAndWholeFile) {
  EXPECT_EQ(corvane::SplitLines("Cols\t2\r\na\tb\r\n\r\nlast"),
            (std::vector<std::string>{"Cols\t2", "a\tb", "", "last"}));
  // A final LF ends the last line and does not start an empty one, while an empty line in the
  // middle is kept.
  EXPECT_EQ(corvane::SplitLines("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(corvane::SplitLines("").empty());
  EXPECT_EQ(corvane::ToCrLf("a\nb\r\n\n"), "a\r\nb\r\n\r\n");

  TestTempDir temp{"corvane-platform"};
  std::string content;
  EXPECT_FALSE(corvane::ReadWholeFile(temp.File("A.PARA"), content));
  // The length is given because a plain literal would stop at the zero byte, which the whole-file
  // read has to preserve.
  Spit(temp.File("A.PARA"), std::string("x\0y", 3));
  EXPECT_TRUE(corvane::ReadWholeFile(temp.File("A.PARA"), content));
  EXPECT_EQ(content, std::string("x\0y", 3));
}

}  // namespace
