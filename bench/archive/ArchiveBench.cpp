// Archive write and read of a large object list, in memory and on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/ObList.h"
#include "platform/core/VersionTag.h"

namespace {

// A record shaped like a plot object's: tag, rectangles, numbers, texts.
class CBenchObj : public CObject {
  DECLARE_SERIAL(CBenchObj)

 public:
  // The fields carry no names in the archive, so the reading chain must take the twelve values in
  // exactly the order the writing chain puts them. A field moved or added in one branch only would
  // shift every value read after it.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_tag << m_rect << m_head << m_top << m_bottom << m_step << m_left << m_right << m_path << m_name
         << m_color << m_direct;
    } else {
      ar >> m_tag >> m_rect >> m_head >> m_top >> m_bottom >> m_step >> m_left >> m_right >> m_path >> m_name >>
          m_color >> m_direct;
    }
  }

  VersionTag m_tag{"3.01  "};
  CRect m_rect, m_head;
  double m_top = 0, m_bottom = 0, m_step = 0.125;
  float m_left = 0, m_right = 150;
  CString m_path, m_name;
  DWORD m_color = 0;
  std::int32_t m_direct = 0;
};

// Registers the class under schema 0, so that loading a list can create each object from the class
// recorded in the archive. Creation goes through the default constructor, which must stay
// available.
IMPLEMENT_SERIAL(CBenchObj, CObject, 0)

struct OwnedList {
  OwnedList() = default;
  // The list holds bare pointers that the destructor deletes, so a copy would delete the same
  // objects twice.
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;
  ~OwnedList() {
    POSITION pos = list.GetHeadPosition();
    while (pos) delete list.GetNext(pos);
  }
  CObList list;
};

void Fill(OwnedList& owned, int count) {
  for (int i = 0; i < count; ++i) {
    auto* obj = new CBenchObj;
    // For i = 3 this gives (3, 6, 103, 506): each rectangle is 100 by 500, only its place changes.
    obj->m_rect = CRect(i, i * 2, i + 100, i * 2 + 500);
    obj->m_head = CRect(i, 0, i + 100, 40);
    obj->m_top = 1000 + i;
    obj->m_bottom = 2000 + i;
    obj->m_path = "/data/wells/井" + std::to_string(i % 10) + ".vok";
    obj->m_name = "GR" + std::to_string(i);
    // The product is unsigned and wraps modulo 2^32, which spreads the colours: i = 2 gives
    // 1013904226.
    obj->m_color = static_cast<DWORD>(i * 2654435761u);
    owned.list.AddTail(obj);
  }
}

std::vector<BYTE> Store(const CObList& list) {
  CMemFile file(4096);
  CArchive ar(&file, CArchive::store);
  const_cast<CObList&>(list).Serialize(ar);
  // Close pushes what the archive still buffers into the file, so it must come before Detach takes
  // the bytes.
  ar.Close();
  return file.Detach();
}

void BM_ArchiveWriteObjectList(benchmark::State& state) {
  OwnedList owned;
  Fill(owned, static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    const auto data = Store(owned.list);
    bytes = data.size();
    benchmark::DoNotOptimize(data.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ArchiveReadObjectList(benchmark::State& state) {
  OwnedList source;
  Fill(source, static_cast<int>(state.range(0)));
  const auto data = Store(source.list);
  for (auto _ : state) {
    CMemFile file(data.data(), static_cast<UINT>(data.size()));
    CArchive ar(&file, CArchive::load);
    // Declared inside the loop, so deleting the loaded objects is part of the measured time.
    OwnedList loaded;
    loaded.list.Serialize(ar);
    benchmark::DoNotOptimize(loaded.list.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_ArchiveDiskRoundTrip(benchmark::State& state) {
  OwnedList source;
  Fill(source, static_cast<int>(state.range(0)));
  std::string folder = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
  // mkdtemp writes the unique suffix over the X's in place, which is why folder is not const.
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string path = folder + "/bench.cvf";
  for (auto _ : state) {
    {
      CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&file, CArchive::store);
      source.list.Serialize(ar);
      ar.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    OwnedList loaded;
    loaded.list.Serialize(ar);
    benchmark::DoNotOptimize(loaded.list.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_ArchiveWriteObjectList)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ArchiveReadObjectList)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ArchiveDiskRoundTrip)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
