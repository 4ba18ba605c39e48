// Curve windows read and written through the data library, against the same
// bytes moved with fread/fwrite on a plain binary file. Writes also report the
// bytes handed to the system per byte of samples (journal and file together).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/datalib/LogIO.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

// 4,000,000 floats make 16,000,000 bytes of samples, and at 0.125 a step the last one lies at
// 499999.875.
constexpr int kSamples = 4000000;
constexpr double kStep = 0.125;

struct BenchFiles {
  std::string folder;
  std::string vok;
  std::string raw;

  // Writes the same samples twice, as curve "GR" of the data file and as bare floats, so that
  // sample i sits at byte 4 * i of the raw file. Any failure aborts, since no benchmark could run
  // without both files.
  BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "datalib-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    vok = folder + "/well.vok";
    raw = folder + "/well.bin";
    std::vector<float> samples(kSamples);
    for (int i = 0; i < kSamples; ++i) samples[static_cast<std::size_t>(i)] = static_cast<float>(i % 1000) * 0.1f;
    if (!CVokFixture(vok).Curve("GR", "API", 0.0, (kSamples - 1) * kStep, kStep, samples).Build()) std::abort();
    std::FILE* out = std::fopen(raw.c_str(), "wb");
    if (!out || std::fwrite(samples.data(), sizeof(float), samples.size(), out) != samples.size()) std::abort();
    std::fclose(out);
  }
  ~BenchFiles() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

BenchFiles& Files() {
  // Built on the first call and shared by all the benchmarks. They call it ahead of their timed
  // loops, so the set-up is not measured.
  static BenchFiles files;
  return files;
}

// Bytes this process has handed to write calls so far.
double BytesWritten() {
  std::ifstream io("/proc/self/io");
  std::string key;
  double value = 0;
  // Each line is a name and a number. "wchar:" counts the bytes passed to write calls, whether or
  // not they have reached the disk. If the file can't be read the result is 0, and so is the
  // reported ratio.
  while (io >> key >> value) {
    if (key == "wchar:") return value;
  }
  return 0;
}

void CountBytesWritten(benchmark::State& state, double before, int window) {
  // Four bytes a sample: 10 iterations of a 1000-sample window are 40,000 bytes, so 80,000 bytes
  // written would report 2.
  const double samples = static_cast<double>(state.iterations()) * window * 4;
  state.counters["written_per_byte"] = (BytesWritten() - before) / samples;
}

// Window starts spread over the curve, the same for both sides.
int WindowStart(long iteration, int window) {
  const long span = kSamples - window;
  // The remainder lies in 0..span, so a window never runs past the last sample. With a window of
  // 1000, iteration 0 starts at 0 and iteration 1 at 8164489 % 3999001 = 166487. The start depends
  // on nothing but the arguments, so both sides visit the same places.
  return static_cast<int>((iteration * 7919L * 1031L) % (span + 1));
}

// Two alternating windows, so that no write finds its bytes already in place.
std::vector<std::vector<float>> WriteBuffers(int window) {
  std::vector<std::vector<float>> buffers(2, std::vector<float>(static_cast<std::size_t>(window)));
  for (std::size_t i = 0; i < buffers[0].size(); ++i) {
    buffers[0][i] = static_cast<float>(i % 977);
    // The minus sets the sign bit even where the value is 0, so the two buffers differ in every
    // sample, the first included.
    buffers[1][i] = -static_cast<float>(i % 613);
  }
  return buffers;
}

void BM_ReadCurve(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  CLogIO file(Files().vok.c_str());
  if (!file.Open(VOK_OPEN_READ)) state.SkipWithError("open");
  const int handle = file.OpenCurve("GR");
  std::vector<float> buffer(static_cast<std::size_t>(window));
  long i = 0;
  for (auto _ : state) {
    // The cast to float loses nothing: starts are multiples of 1/8 and the sample index stays
    // below 2^24. A finer step or a much longer curve could round to a neighbouring sample.
    const float top = static_cast<float>(WindowStart(i++, window) * kStep);
    if (file.ReadCurve(handle, top, window, buffer.data()) != window) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * window * 4);
}

void BM_FreadCurve(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  std::FILE* in = std::fopen(Files().raw.c_str(), "rb");
  std::vector<float> buffer(static_cast<std::size_t>(window));
  long i = 0;
  for (auto _ : state) {
    std::fseek(in, static_cast<long>(WindowStart(i++, window)) * 4, SEEK_SET);
    if (std::fread(buffer.data(), 4, buffer.size(), in) != buffer.size()) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
  std::fclose(in);
  state.SetBytesProcessed(state.iterations() * window * 4);
}

void BM_WriteCurve(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  CLogIO file(Files().vok.c_str());
  if (!file.Open(VOK_OPEN_READWRITE)) state.SkipWithError("open");
  const int handle = file.OpenCurve("GR");
  const auto buffers = WriteBuffers(window);
  long i = 0;
  // Taken after the file is open and the buffers are filled, so only the loop's writes enter the
  // ratio.
  const double written = BytesWritten();
  for (auto _ : state) {
    const float top = static_cast<float>(WindowStart(i, window) * kStep);
    // i is advanced here, after the window start was computed from it, so position and buffer
    // belong to the same iteration.
    if (file.WriteCurve(handle, top, window, buffers[static_cast<std::size_t>(i++ % 2)].data()) != window)
      state.SkipWithError("short write");
  }
  CountBytesWritten(state, written, window);
  state.SetBytesProcessed(state.iterations() * window * 4);
}

void BM_FwriteCurve(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  // "r+b" writes into the existing file; "wb" would cut it to nothing first.
  std::FILE* out = std::fopen(Files().raw.c_str(), "r+b");
  const auto buffers = WriteBuffers(window);
  long i = 0;
  const double written = BytesWritten();
  for (auto _ : state) {
    std::fseek(out, static_cast<long>(WindowStart(i, window)) * 4, SEEK_SET);
    const auto& buffer = buffers[static_cast<std::size_t>(i++ % 2)];
    if (std::fwrite(buffer.data(), 4, buffer.size(), out) != buffer.size()) state.SkipWithError("short write");
    std::fflush(out);  // the bytes reach the file, as a committed write does
  }
  std::fclose(out);
  CountBytesWritten(state, written, window);
  state.SetBytesProcessed(state.iterations() * window * 4);
}

void Windows(benchmark::internal::Benchmark* b) {
  for (int window : {1000, 10000, 100000, 1000000}) b->Arg(window);
}

// The reads are registered ahead of the writes, which overwrite samples in the shared files.
BENCHMARK(BM_ReadCurve)->Apply(Windows);
BENCHMARK(BM_FreadCurve)->Apply(Windows);
BENCHMARK(BM_WriteCurve)->Apply(Windows);
BENCHMARK(BM_FwriteCurve)->Apply(Windows);

}  // namespace

BENCHMARK_MAIN();
