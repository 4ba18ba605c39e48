// corvane-demo-data <folder>: writes <folder>/demo.vok, a deviated demo well
// logged from 1500 m to 2500 m every 0.125 m.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/datalib/VokRecords.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

constexpr double kTop = 1500.0;
constexpr double kBottom = 2500.0;
constexpr double kStep = 0.125;
constexpr double kPi = 3.14159265358979323846;

enum class Rock { Shale, Sand, Lime, Coal };

struct Bed {
  double top;
  Rock rock;
  double porosity;  // of sands and limes
  bool oil;         // hydrocarbons in the sand
};

// The bed sequence: fixed, so the demo looks the same every time.
const Bed kBeds[] = {
    {1500.0, Rock::Shale, 0.0, false},  {1542.0, Rock::Sand, 0.22, false}, {1561.5, Rock::Shale, 0.0, false},
    {1610.0, Rock::Lime, 0.06, false},  {1623.0, Rock::Shale, 0.0, false}, {1688.0, Rock::Sand, 0.25, true},
    {1702.5, Rock::Sand, 0.24, false},  {1715.0, Rock::Shale, 0.0, false}, {1790.0, Rock::Coal, 0.0, false},
    {1792.5, Rock::Shale, 0.0, false},  {1850.0, Rock::Sand, 0.18, false}, {1881.0, Rock::Shale, 0.0, false},
    {1960.0, Rock::Sand, 0.20, true},   {1978.0, Rock::Shale, 0.0, false}, {2035.0, Rock::Lime, 0.04, false},
    {2071.0, Rock::Shale, 0.0, false},  {2144.0, Rock::Sand, 0.16, false}, {2160.0, Rock::Shale, 0.0, false},
    {2230.0, Rock::Sand, 0.21, true},   {2241.5, Rock::Sand, 0.19, false}, {2262.0, Rock::Shale, 0.0, false},
    {2340.0, Rock::Lime, 0.08, false},  {2388.0, Rock::Shale, 0.0, false}, {2455.0, Rock::Sand, 0.14, false},
    {2470.0, Rock::Shale, 0.0, false},
};

const Bed& BedAt(double depth) {
  const Bed* bed = &kBeds[0];
  for (const Bed& b : kBeds)
    if (b.top <= depth) bed = &b;
  return *bed;
}

// Small deterministic wiggle, so that logs do not look drawn with a ruler.
double Noise(double depth, double scale) {
  return scale * (0.6 * std::sin(depth * 7.3) + 0.3 * std::sin(depth * 19.1 + 1.0) + 0.1 * std::sin(depth * 53.7));
}

bool InRun(double depth, double from, double to) { return depth >= from && depth < to; }

float Gr(double d) {
  const Bed& b = BedAt(d);
  double v = b.rock == Rock::Shale ? 105.0 : b.rock == Rock::Sand ? 38.0 : b.rock == Rock::Lime ? 22.0 : 60.0;
  return static_cast<float>(v + Noise(d, 6.0));
}

float Sp(double d) {
  const Bed& b = BedAt(d);
  const double v = b.rock == Rock::Sand ? -62.0 + 40.0 * (0.25 - b.porosity) : -8.0;
  return static_cast<float>(v - 0.004 * (d - kTop) + Noise(d, 1.5));
}

float Cal(double d) {
  const Bed& b = BedAt(d);
  double v = 8.5 + (b.rock == Rock::Shale ? 0.9 : 0.1);
  if (InRun(d, 2101.0, 2106.0)) v = 13.5;  // a washout
  return static_cast<float>(v + Noise(d, 0.08));
}

float Ac(double d) {
  const Bed& b = BedAt(d);
  double v = b.rock == Rock::Shale ? 330.0 : b.rock == Rock::Coal ? 420.0 : 182.0 + 620.0 * b.porosity;
  v -= 0.03 * (d - kTop);  // compaction
  return static_cast<float>(v + Noise(d, 5.0));
}

float Den(double d) {
  if (InRun(d, 2101.0, 2106.0)) return VOK_NULL_VALUE;  // pad off the wall in the washout
  const Bed& b = BedAt(d);
  const double matrix = b.rock == Rock::Lime ? 2.71 : 2.65;
  double v = b.rock == Rock::Shale ? 2.45 : b.rock == Rock::Coal ? 1.45 : matrix - (matrix - 1.0) * b.porosity;
  if (b.oil) v -= 0.05;
  return static_cast<float>(v + Noise(d, 0.015));
}

float Cnl(double d) {
  const Bed& b = BedAt(d);
  double v = b.rock == Rock::Shale ? 34.0 : b.rock == Rock::Coal ? 55.0 : 100.0 * b.porosity;
  if (b.oil) v -= 4.0;
  return static_cast<float>(v + Noise(d, 1.2));
}

double Resistivity(double d, bool shallow) {
  const Bed& b = BedAt(d);
  if (b.rock == Rock::Shale) return 2.5;
  if (b.rock == Rock::Coal) return 300.0;
  const double rw = 0.08;
  const double sw = b.oil ? 0.3 : 1.0;
  const double rt = rw / (std::pow(std::max(b.porosity, 0.03), 2.0) * sw * sw);
  return shallow ? std::min(rt, 0.6 / (b.porosity * b.porosity) * 0.05 + 1.0) : rt;
}

float Rt(double d) { return static_cast<float>(Resistivity(d, false) * std::exp(Noise(d, 0.06))); }

float Rxo(double d) {
  if (InRun(d, 1500.0, 1512.0)) return VOK_NULL_VALUE;  // tool not yet on bottom
  return static_cast<float>(Resistivity(d, true) * std::exp(Noise(d, 0.05)));
}

struct Station {
  double tvd, north, east;
};

// Vertical to 1800 m, then building 2 degrees per 30 m to 35 degrees, azimuth 60.
std::vector<Station> Trajectory(int count) {
  std::vector<Station> stations(static_cast<std::size_t>(count));
  double tvd = kTop, north = 0.0, east = 0.0;
  const double azimuth = 60.0 * kPi / 180.0;
  for (int i = 0; i < count; ++i) {
    const double md = kTop + kStep * i;
    const double inclination = std::min(35.0, std::max(0.0, (md - 1800.0) * 2.0 / 30.0)) * kPi / 180.0;
    if (i > 0) {
      tvd += kStep * std::cos(inclination);
      north += kStep * std::sin(inclination) * std::cos(azimuth);
      east += kStep * std::sin(inclination) * std::sin(azimuth);
    }
    stations[static_cast<std::size_t>(i)] = {tvd, north, east};
  }
  return stations;
}

std::vector<float> Sampled(float (*log)(double)) {
  const int count = static_cast<int>(std::lround((kBottom - kTop) / kStep)) + 1;
  std::vector<float> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = log(kTop + kStep * i);
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  const std::string path = (std::filesystem::path(argv[1]) / "demo.vok").string();
  const int count = static_cast<int>(std::lround((kBottom - kTop) / kStep)) + 1;
  const auto stations = Trajectory(count);
  std::vector<float> tvd, xe, yn, hofs;
  for (const Station& s : stations) {
    tvd.push_back(static_cast<float>(s.tvd));
    xe.push_back(static_cast<float>(s.east));
    yn.push_back(static_cast<float>(s.north));
    hofs.push_back(static_cast<float>(std::hypot(s.east, s.north)));
  }
  CVokFixture well(path);
  well.Curve("GR", "API", kTop, kBottom, kStep, Sampled(Gr))
      .Curve("SP", "mV", kTop, kBottom, kStep, Sampled(Sp))
      .Curve("CAL", "in", kTop, kBottom, kStep, Sampled(Cal))
      .Curve("AC", "us/m", kTop, kBottom, kStep, Sampled(Ac))
      .Curve("DEN", "g/cm3", kTop, kBottom, kStep, Sampled(Den))
      .Curve("CNL", "%", kTop, kBottom, kStep, Sampled(Cnl))
      .Curve("RT", "ohm.m", kTop, kBottom, kStep, Sampled(Rt))
      .Curve("RXO", "ohm.m", kTop, kBottom, kStep, Sampled(Rxo))
      .Curve("TVD", "m", kTop, kBottom, kStep, tvd)
      .Curve("XE", "m", kTop, kBottom, kStep, xe)
      .Curve("YN", "m", kTop, kBottom, kStep, yn)
      .Curve("HOFS", "m", kTop, kBottom, kStep, hofs)
      .Const("EGL", 125.4f);
  if (!well.Build()) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}
