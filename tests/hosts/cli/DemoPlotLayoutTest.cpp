// The demo's plot as the info command lists it: the well as wide as its
// depth column and tracks, its title band above the tracks' titles.
#include <regex>
#include <sstream>

#include "CliTestSupport.h"
#include "module/objects/track/TrackObj.h"

namespace {

struct Listed {
  bool child = false;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The well and its tracks with their rectangles, tracks marked by their
// indent; what the tracks hold is left out.
std::vector<Listed> Rectangles(const std::string& info) {
  static const std::regex rect(R"(\((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\)$)");
  std::vector<Listed> listed;
  std::istringstream lines(info);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line))
    if (line.rfind("    ", 0) != 0 && std::regex_search(line, m, rect))
      listed.push_back({line.rfind("  ", 0) == 0, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  return listed;
}

TEST_F(CliTest, DemoWellEndsWithItsLastTrackAndItsTitleStandsAboveTheirs) {
  ASSERT_EQ(Run({"demo", "out"}).code, 0);
  ASSERT_EQ(Run({"save", "out/demo.vok"}).code, 0);
  const CliRun info = Run({"info", "out/demo.cvf"});
  ASSERT_EQ(info.code, 0) << info.err;
  const std::vector<Listed> listed = Rectangles(info.out);
  ASSERT_EQ(listed.size(), 4u) << info.out;
  const Listed& well = listed[0];
  ASSERT_FALSE(well.child);
  EXPECT_EQ(listed[1].left, well.left + CTrackObj::kDepthWidth) << "right of the depth column";
  for (size_t i = 1; i < listed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(listed[i].child);
    if (i > 1) {
      EXPECT_EQ(listed[i].left, listed[i - 1].right) << "side by side";
    }
    EXPECT_GE(listed[i].top, well.top + CTrackObj::kTitleHeight) << "below the well's title band";
    EXPECT_EQ(listed[i].bottom, well.bottom);
  }
  EXPECT_EQ(well.right, listed.back().right) << info.out;
}

}  // namespace
