// The track's record: round trips in both document modes, its version
// gates, the grid's record inside it, and the stored-path rule.
#include "TrackTestSupport.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellObj.h"
#include "platform/core/UserException.h"

namespace {

using TrackRecord = TrackTest;

// Every stored field away from its default.
void Customise(CTrackObj& t) {
  // A field added to the record belongs both here and in ExpectSameRecord. Left at its default
  // here, it would compare equal even if it was never stored.
  t.m_FramePen.lopnWidth.x = 3;
  t.m_FramePen.lopnColor = 0x112233;
  // The seven rectangles take the numbers 1 to 28 without repeats, so two of them read in the
  // wrong order cannot compare equal.
  t.m_TitleRect = CRect(1, 2, 3, 4);
  t.m_bShowTitle = 0;
  t.m_Title = "道一";
  t.m_TitleTextColor = 0x0000FF;
  t.m_TitleFont.lfHeight = -20;
  t.m_TitleFill = MakeLogSymbol("LITH", 7, 1, 2, 2);
  t.m_DepthRect = CRect(5, 6, 7, 8);
  t.m_bShowDepth = 1;
  t.m_nDepthTrackPos = 2;
  t.m_nDepthLabelPos = 1;
  t.m_DepthTitle = "深度";
  t.m_DepthTitleColor = 0x00FF00;
  t.m_DepthTitleFont.lfWeight = 700;
  t.m_DepthLabelColor = 0xFF0000;
  t.m_DepthLabelFont.lfEscapement = 0;
  t.m_nGridDepthStep = 20;
  t.m_DepthFill = MakeLogSymbol("LITH", 3, 4, 5, 2);
  t.m_HeadRect = CRect(9, 10, 11, 12);
  t.m_HeadFill = MakeLogSymbol("LITH", 8, 9, 10, 0);
  t.m_ClientRect = CRect(13, 14, 15, 16);
  t.m_ClientFill = MakeLogSymbol("LITH", 11, 12, 13, 2);
  t.m_WellName = "/data/W1.vok";
  t.m_TopDepth = 1234.5;
  t.m_BottomDepth = 2345.5;
  t.m_VertVokRect = CRect(17, 18, 19, 20);
  t.m_HoriVokRect = CRect(21, 22, 23, 24);
  t.m_TrackRect = CRect(25, 26, 27, 28);
  t.m_bAutoArrangle = 0;
  t.m_HoriVokHoriArrangle = 1;
  t.m_HoriVokHoriAlign = 2;
  t.m_HoriVokVertArrangle = 3;
  t.m_HoriVokVertAlign = 1;
  t.m_VertVokHoriArrangle = 3;
  t.m_VertVokVertAlign = 2;
  t.m_TrackHoriArrangle = 7;
  t.m_nReservedCode = 9;
  t.m_bHeadHeightAuto = 0;
  t.m_bChildTrackHeadHeightAuto = 0;
  t.m_bAlignChildTrackHeadHeight = 0;
  // One entry of each three-level array is changed, at index 1, 2 and 0 in turn, so the comparison
  // covers entries past the first as well as ones left alone.
  t.m_nDepthTick[1] = 4;
  t.m_nDepthTickLen[2] = 15;
  t.m_DepthTickPen[0].lopnWidth.x = 0;
  t.m_nDepthType = 2;
  t.m_bRealDepth = 0;
  CGridObj* g = t.GetGridObj();
  g->m_nScaleType = GRID_SCALE_LOG;
  // The left value has to be above zero, since a logarithmic scale has no place for 0. From 2 to
  // 2000 it spans three decades.
  g->m_LeftValue = 2;
  g->m_RightValue = 2000;
  g->m_nThickInterval = 20;
  g->m_bHoriLineOver = 1;
  g->m_bSmallGrid = 1;
  g->m_nSubRows = 4;
  g->m_MajorPen.lopnColor = 0x445566;
  g->m_SmallGridPen.lopnWidth.x = 2;
  // Comes last because it builds the line positions from the scale type and values set above.
  // Called earlier, it would leave the positions of the old scale, which would not match those a
  // loaded grid works out.
  g->CreateVerLine();
}

// Pass false for records stored as templates, which hold neither the path nor the depth range. The
// other fields are compared in both modes.
void ExpectSameRecord(const CTrackObj& a, const CTrackObj& b, bool withPathAndRange) {
  EXPECT_EQ(a.m_FramePen, b.m_FramePen);
  EXPECT_EQ(a.m_TitleRect, b.m_TitleRect);
  EXPECT_EQ(a.m_bShowTitle, b.m_bShowTitle);
  EXPECT_EQ(a.m_Title, b.m_Title);
  EXPECT_EQ(a.m_TitleTextColor, b.m_TitleTextColor);
  EXPECT_EQ(a.m_TitleFont, b.m_TitleFont);
  EXPECT_EQ(a.m_TitleFill, b.m_TitleFill);
  EXPECT_EQ(a.m_DepthRect, b.m_DepthRect);
  EXPECT_EQ(a.m_bShowDepth, b.m_bShowDepth);
  EXPECT_EQ(a.m_nDepthTrackPos, b.m_nDepthTrackPos);
  EXPECT_EQ(a.m_nDepthLabelPos, b.m_nDepthLabelPos);
  EXPECT_EQ(a.m_DepthTitle, b.m_DepthTitle);
  EXPECT_EQ(a.m_DepthTitleColor, b.m_DepthTitleColor);
  EXPECT_EQ(a.m_DepthTitleFont, b.m_DepthTitleFont);
  EXPECT_EQ(a.m_DepthLabelColor, b.m_DepthLabelColor);
  EXPECT_EQ(a.m_DepthLabelFont, b.m_DepthLabelFont);
  EXPECT_EQ(a.m_nGridDepthStep, b.m_nGridDepthStep);
  EXPECT_EQ(a.m_DepthFill, b.m_DepthFill);
  EXPECT_EQ(a.m_HeadRect, b.m_HeadRect);
  EXPECT_EQ(a.m_HeadFill, b.m_HeadFill);
  EXPECT_EQ(a.m_ClientRect, b.m_ClientRect);
  EXPECT_EQ(a.m_ClientFill, b.m_ClientFill);
  if (withPathAndRange) {
    EXPECT_EQ(a.m_WellName, b.m_WellName);
    EXPECT_EQ(a.m_TopDepth, b.m_TopDepth);
    EXPECT_EQ(a.m_BottomDepth, b.m_BottomDepth);
  }
  EXPECT_EQ(a.m_VertVokRect, b.m_VertVokRect);
  EXPECT_EQ(a.m_HoriVokRect, b.m_HoriVokRect);
  EXPECT_EQ(a.m_TrackRect, b.m_TrackRect);
  EXPECT_EQ(a.m_bAutoArrangle, b.m_bAutoArrangle);
  EXPECT_EQ(a.m_HoriVokHoriArrangle, b.m_HoriVokHoriArrangle);
  EXPECT_EQ(a.m_HoriVokHoriAlign, b.m_HoriVokHoriAlign);
  EXPECT_EQ(a.m_HoriVokVertArrangle, b.m_HoriVokVertArrangle);
  EXPECT_EQ(a.m_HoriVokVertAlign, b.m_HoriVokVertAlign);
  EXPECT_EQ(a.m_VertVokHoriArrangle, b.m_VertVokHoriArrangle);
  EXPECT_EQ(a.m_VertVokVertAlign, b.m_VertVokVertAlign);
  EXPECT_EQ(a.m_TrackHoriArrangle, b.m_TrackHoriArrangle);
  EXPECT_EQ(a.m_nReservedCode, b.m_nReservedCode);
  EXPECT_EQ(a.m_bHeadHeightAuto, b.m_bHeadHeightAuto);
  EXPECT_EQ(a.m_bChildTrackHeadHeightAuto, b.m_bChildTrackHeadHeightAuto);
  EXPECT_EQ(a.m_bAlignChildTrackHeadHeight, b.m_bAlignChildTrackHeadHeight);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.m_nDepthTick[i], b.m_nDepthTick[i]);
    EXPECT_EQ(a.m_nDepthTickLen[i], b.m_nDepthTickLen[i]);
    EXPECT_EQ(a.m_DepthTickPen[i], b.m_DepthTickPen[i]);
  }
  EXPECT_EQ(a.m_nDepthType, b.m_nDepthType);
  EXPECT_EQ(a.m_bRealDepth, b.m_bRealDepth);
  const CGridObj& g = *a.GetGridObj();
  const CGridObj& h = *b.GetGridObj();
  EXPECT_EQ(g.m_nScaleType, h.m_nScaleType);
  EXPECT_EQ(g.m_LeftValue, h.m_LeftValue);
  EXPECT_EQ(g.m_RightValue, h.m_RightValue);
  EXPECT_EQ(g.m_nThickInterval, h.m_nThickInterval);
  EXPECT_EQ(g.m_bHoriLineOver, h.m_bHoriLineOver);
  EXPECT_EQ(g.m_bSmallGrid, h.m_bSmallGrid);
  EXPECT_EQ(g.m_nSubRows, h.m_nSubRows);
  EXPECT_EQ(g.m_MajorPen, h.m_MajorPen);
  EXPECT_EQ(g.m_SmallGridPen, h.m_SmallGridPen);
  EXPECT_EQ(g.GetRect(), h.GetRect());
  EXPECT_EQ(g.LinePositions(), h.LinePositions());
}

TEST_F(TrackRecord, DocumentModeRoundTripKeepsEveryField) {
  CTrackObj* track = NewTrack();
  Customise(*track);
  const std::vector<BYTE> bytes = StoreRecord(*track, doc);
  CTrackObj loaded;
  LoadRecord(loaded, bytes, doc);
  ExpectSameRecord(*track, loaded, true);
  // A pointer cannot come from the record. It has to be set to the track that was loaded, not to
  // the one that was stored.
  EXPECT_EQ(loaded.GetGridObj()->m_pTrack, &loaded);
  // The loaded grid rebuilt its logarithmic lines from the loaded values.
  EXPECT_GT(loaded.GetGridObj()->LinePositions().size(), 2u);
}

TEST_F(TrackRecord, TemplateModeLeavesPathAndRangeOut) {
  CTrackObj* track = NewTrack();
  Customise(*track);
  const std::vector<BYTE> bound = StoreRecord(*track, doc);
  // The mode stays 0 for the load below too. Writer and reader must agree on whether the path and
  // range are present, or the fields after them would be read from the wrong bytes.
  doc.m_bDocMode = 0;
  // The path has 12 bytes, so this record is 1 + 12 + 16 = 29 bytes shorter than the bound one.
  const std::vector<BYTE> templ = StoreRecord(*track, doc);
  // The path (a one-byte length and its bytes) and two doubles.
  EXPECT_EQ(bound.size() - templ.size(), 1 + track->m_WellName.GetLength() + 16u);
  EXPECT_EQ(FindBytes(templ, "/data/W1.vok"), -1);
  CTrackObj loaded;
  LoadRecord(loaded, templ, doc);
  ExpectSameRecord(*track, loaded, false);
  // None of these three values came from the record; they are what a track holds after a load
  // without a path or range.
  EXPECT_EQ(loaded.m_WellName, "########");
  EXPECT_EQ(loaded.m_TopDepth, 90000);
  EXPECT_EQ(loaded.m_BottomDepth, 91000);
}

// The stored tag is patched; fields that its version lacks are cut off the end.
std::vector<BYTE> AsVersion(std::vector<BYTE> bytes, const char* tag, size_t dropped) {
  // The tag is padded with spaces to six characters. The new one must be just as long, since it is
  // written over the old one in place.
  const long at = FindBytes(bytes, "3.06  ");
  EXPECT_GE(at, 0);
  for (int i = 0; i < 6; ++i) bytes[static_cast<size_t>(at) + i] = static_cast<BYTE>(tag[i]);
  // Cutting the end works because the fields of later versions are stored last, four bytes each: 8
  // takes off the depth type and the real-depth flag, 4 only the flag.
  bytes.resize(bytes.size() - dropped);
  return bytes;
}

TEST_F(TrackRecord, OlderTagsReadOnlyTheFieldsOfTheirVersion) {
  CTrackObj* track = NewTrack();
  // Both stored values differ from the defaults of 0 and 1, so the result shows whether a field
  // was read. Tag 3.04 gives 0 and 1, 3.05 gives 2 and 1, and 3.06 gives 2 and 0.
  track->m_nDepthType = 2;
  track->m_bRealDepth = 0;
  const std::vector<BYTE> bytes = StoreRecord(*track, doc);
  struct Case {
    const char* tag;
    size_t dropped;
    int depthType;
    int realDepth;
  };
  for (const Case& c : {Case{"3.04  ", 8, 0, 1}, Case{"3.05  ", 4, 2, 1}, Case{"3.06  ", 0, 2, 0}}) {
    SCOPED_TRACE(c.tag);
    CTrackObj loaded;
    LoadRecord(loaded, AsVersion(bytes, c.tag, c.dropped), doc);
    EXPECT_EQ(loaded.m_nDepthType, c.depthType);
    EXPECT_EQ(loaded.m_bRealDepth, c.realDepth);
    // A field that all three versions share, to show that the rest of the record was still read in
    // step.
    EXPECT_EQ(loaded.m_ClientRect, track->m_ClientRect);
  }
}

TEST_F(TrackRecord, NewerTagStopsTheLoadWithMessage7010) {
  CTrackObj* track = NewTrack();
  // Nothing is cut off here: the tag alone has to stop the load.
  const std::vector<BYTE> bytes = AsVersion(StoreRecord(*track, doc), "3.07  ", 0);
  CTrackObj loaded;
  EXPECT_THROW(LoadRecord(loaded, bytes, doc), CUserException);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, 7010u);
}

TEST_F(TrackRecord, GridRecordIsTaggedAndReadWithoutComparingItsTag) {
  CGridObj grid(CRect(0, 0, 200, 500), 100, 200, GRID_SCALE_DIP);
  grid.m_nSmallGridStyle = 5;
  std::vector<BYTE> bytes = StoreRecord(grid, doc);
  // An ASSERT, because the next step overwrites byte 0 and relies on the tag starting there.
  ASSERT_EQ(FindBytes(bytes, "1.0   "), 0);
  bytes[0] = '9';  // any tag is taken
  CGridObj loaded;
  LoadRecord(loaded, bytes, doc);
  EXPECT_EQ(loaded.m_nScaleType, GRID_SCALE_DIP);
  EXPECT_EQ(loaded.m_LeftValue, 0.0);
  EXPECT_EQ(loaded.m_RightValue, 90.0);
  EXPECT_EQ(loaded.m_nSmallGridStyle, 5);
  EXPECT_EQ(loaded.m_nMarkSize, 1);
  EXPECT_EQ(loaded.m_nLineCount, 25);
  EXPECT_EQ(loaded.LinePositions(), grid.LinePositions());
}

TEST_F(TrackRecord, WellStoresItsDataFileByTheDocumentRule) {
  struct Case {
    const char* document;
    const char* well;
    const char* stored;
  };
  // The order of the rules matters. W1.cvf lies in the same folder as W1.vok, yet the full path is
  // stored, because a shared name comes before a shared folder. Otherwise a document in or below
  // the file's folder gets "#\" in place of that folder.
  const Case cases[] = {
      {"/data/W1.cvf", "/data/W1.vok", "/data/W1.vok"},           // the document's namesake
      {"/DATA/w1.cvf", "/data/W1.vok", "/data/W1.vok"},           // namesake ignoring case
      {"/data/plots/P.cvf", "/data/W1.vok", "#\\W1.vok"},         // document below the file's folder
      {"/data/P.cvf", "/data/W1.vok", "#\\W1.vok"},               // the same folder
      {"/P.cvf", "/data/W1.vok", "/data/W1.vok"},                 // elsewhere
      {"/Data/plots/P.cvf", "/data/W1.vok", "/data/W1.vok"},      // the folder compares case-sensitively
      {"/data/plots/P.cvf", "/data/W1.VOK", "#\\W1.vok"},         // the name is kept, the extension written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " " + c.well);
    doc.SetPathName(c.document, FALSE);
    CWellObj well;
    well.CreateObj(CRect(0, 200, 300, 400), nullptr, &doc, 1000, 1100);
    well.m_WellName = c.well;
    EXPECT_EQ(well.StoredWellName(), c.stored);
  }
}

TEST_F(TrackRecord, TrackStoresNoPathWhenItSharesItsWellsFile) {
  CWellObj well;
  well.CreateObj(CRect(0, 200, 300, 400), nullptr, &doc, 1000, 1100);
  well.m_WellName = "/data/W1.vok";
  CTrackObj* track = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, &well);
  well.GetObjList().AddTail(track);
  struct Case {
    const char* path;
    const char* stored;
  };
  // A path equal to the well's, letter case aside, is replaced by the filler. Another file's path
  // is stored as it is, so such a track keeps its own data file.
  for (const Case& c : {Case{"/data/W1.vok", "########"}, Case{"/DATA/w1.VOK", "########"},
                        Case{"/data/W2.vok", "/data/W2.vok"}}) {
    track->m_WellName = c.path;
    EXPECT_EQ(track->StoredWellName(), c.stored);
  }
  // Set back because the loop ended with W2. Searching the record itself then shows that storing
  // follows the same rule as StoredWellName.
  track->m_WellName = "/data/W1.vok";
  const std::vector<BYTE> bytes = StoreRecord(*track, doc);
  EXPECT_EQ(FindBytes(bytes, "/data/W1.vok"), -1);
  EXPECT_GE(FindBytes(bytes, "########"), 0);
  // A track outside any well keeps its own path.
  CTrackObj* loose = NewTrack();
  // The path is the same as the well's, but this track has no well as its parent, so it is the
  // parent that decides and not the text.
  loose->m_WellName = "/data/W1.vok";
  EXPECT_EQ(loose->StoredWellName(), "/data/W1.vok");
}

}  // namespace
