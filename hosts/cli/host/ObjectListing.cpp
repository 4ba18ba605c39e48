/*
 * Turns a data file or a plot into lines of text. For a data file it walks the directory once per
 * kind of object and opens each object by name to read its figures, closing it before the next.
 * For a plot it walks the object tree depth first, so a parent's line comes directly before those
 * of its zones and children. An object that does not open still gets a line with its name.
 */
#include "hosts/cli/host/ObjectListing.h"

#include <cstdio>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "platform/core/PathUtil.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

// A format with one placeholder ignores the second number, so callers pass 0 there. Text beyond
// the 95 characters the buffer holds is cut off.
std::string Format(const char* format, double a, double b) {
  char text[96];
  std::snprintf(text, sizeof(text), format, a, b);
  return text;
}

// The length comes from the array type, so the field itself must be passed, not a pointer to it.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return corvane::FromField(field, N);
}

std::string ChannelLine(CLogIO& io, const std::string& name) {
  const int handle = io.OpenChannel(name.c_str());
  if (handle < 0) return "channel " + name;
  tagVOK_CHANNEL channel{};
  const bool known = io.GetChannelInfo(handle, channel);
  // Without channel information the count is 0, which gives the neutral label "channel" and leaves
  // out the depth range.
  const int dimensions = known ? channel.dimensions : 0;
  std::string line = (dimensions == 1 ? "curve   " : dimensions == 2 ? "wave    " : "channel ") + name;
  if (known && channel.dimensions > 0) {
    const tagVOK_DIMENSION& depth = channel.dimension[0];
    // The end is the depth of the last sample, so there is one step fewer than samples: start
    // 1000, step 0.125 and 801 samples give 1000 + 0.125 * 800 = 1100. With a count of 0 the range
    // shrinks to its start.
    line += Format("  %.3f - %.3f", depth.start, depth.start + depth.step * (depth.count > 0 ? depth.count - 1 : 0));
    line += Format("  step %.4f", depth.step, 0);
    const std::string unit = FieldText(channel.unit);
    if (!unit.empty()) line += "  " + unit;
  }
  io.CloseChannel(handle);
  return line;
}

std::string TableLine(CLogIO& io, const std::string& name) {
  std::string line = "table   " + name;
  const int handle = io.OpenTable(name.c_str());
  if (handle < 0) return line;
  tagVOK_OBJECT_ENTRY entry{};
  // The kind is left out when the entry cannot be read or its name is blank.
  if (io.GetObjectEntry(handle, entry) && !FieldText(entry.kindName).empty())
    line += "  kind " + FieldText(entry.kindName);
  line += "  " + std::to_string(io.GetTableRecordCount(handle)) + " records of " +
          std::to_string(io.GetTableRecordLength(handle)) + " bytes";
  io.CloseTable(handle);
  return line;
}

std::string StreamLine(CLogIO& io, const std::string& name) {
  std::string line = "stream  " + name;
  const int handle = io.OpenStream(name.c_str());
  if (handle < 0) return line;
  line += "  " + std::to_string(io.GetStreamLength(handle)) + " bytes";
  io.CloseStream(handle);
  return line;
}

std::string RectText(const CRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Appends the line of one object, then those of everything below it; depth sets the indent, two
// spaces a level.
void ListObject(const CDrawObj* obj, int depth, std::vector<std::string>& lines) {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += obj->GetRuntimeClass()->m_lpszClassName;
  // The first type that matches decides the details, so keep the order of these tests when adding
  // one.
  if (const auto* well = dynamic_cast<const CWellObj*>(obj)) {
    line += "  \"" + well->m_Title.str() + "\"  1:" + Format("%g", well->m_DepthScale, 0);
    line += Format("  %.3f - %.3f", well->m_TopDepth, well->m_BottomDepth);
    line += "  " + well->m_WellName.str();
  } else if (const auto* track = dynamic_cast<const CTrackObj*>(obj)) {
    line += "  \"" + track->m_Title.str() + "\"";
  } else if (const auto* vok = dynamic_cast<const CVokDrawObj*>(obj)) {
    line += "  " + obj->GetObjName().str();
    line += Format("  %.3f - %.3f", vok->m_TopDepth, vok->m_BottomDepth);
  } else if (!obj->GetObjName().IsEmpty()) {
    line += "  " + obj->GetObjName().str();
  }
  line += "  " + RectText(obj->GetRect());
  lines.push_back(line);
  // A well's zones, the layers of its parameter card.
  if (const auto* well = dynamic_cast<const CWellObj*>(obj))
    for (int i = 0; i < well->GetZoneCount(); ++i)
      lines.push_back(std::string(static_cast<size_t>(depth + 1) * 2, ' ') + "zone" +
                      Format("  %.3f - %.3f", well->GetZone(i)->top, well->GetZone(i)->bottom));
  // Children go one level deeper than their parent, level with a well's zones.
  const CQndObList& children = obj->GetObjList();
  POSITION pos = children.GetHeadPosition();
  while (pos) ListObject(children.GetNextObj(pos), depth + 1, lines);
}

}  // namespace

bool CObjectListing::OfDataFile(const std::string& path, std::vector<std::string>& lines) {
  CLogIO io(path.c_str());
  // A file that does not open leaves the caller's lines as they were.
  if (!io.Open(VOK_OPEN_READ)) return false;
  // Channels first, then tables, then streams; each in the file's order.
  for (const int kind : {VOK_KIND_CHANNEL, VOK_KIND_TABLE, VOK_KIND_STREAM}) {
    char name[128] = {};
    // The search resumes just after the last index found, and a negative index ends the kind.
    for (int index = io.FindObjectName(name, 0, kind, VOK_SUBKIND_ANY); index >= 0;
         index = io.FindObjectName(name, index + 1, kind, VOK_SUBKIND_ANY)) {
      const std::string objectName = FieldText(name);
      if (kind == VOK_KIND_CHANNEL) lines.push_back(ChannelLine(io, objectName));
      else if (kind == VOK_KIND_TABLE) lines.push_back(TableLine(io, objectName));
      else lines.push_back(StreamLine(io, objectName));
    }
  }
  io.Close();
  return true;
}

std::vector<std::string> CObjectListing::OfPlot(const CDraxelDoc& doc) {
  std::vector<std::string> lines;
  const CQndObList& objects = doc.GetObjList();
  POSITION pos = objects.GetHeadPosition();
  while (pos) ListObject(objects.GetNextObj(pos), 0, lines);
  return lines;
}
