// The plot header: its gates by version tag, refusals, what saving writes,
// the chart-frame template route, and the document's state.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "DocumentTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/UserException.h"
#include "platform/os/Printer.h"
#include "platform/os/SettingsStore.h"
#include "suite/wellbase/WellBase.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"

namespace {
// These differ from a new document's defaults (arrangement 3 against 5, alignment 2 against 1,
// scale 1234 against 3000), so a field the loader skips shows up as its default.
struct HeaderValues {
  WORD hori = 3;
  int vert = 2;
  int unionDepth = 1;
  int beginTop = 0;
  int alignMax = 0;
  int headAuto = 0;
  int viewScale = 1234;
  int viewAngle = 45;
  std::string direction = "YN";
  int symmetric = 1;
};

// A plot file image with the given tag: header fields by their gates, then
// the body the tag calls for, holding one text object.
std::vector<BYTE> PlotImage(const char* tag, const HeaderValues& v, const char* magic = "QUENDAR WPF") {
  CCorvaneDoc source;
  source.AddObj(new CTextObj(CRect(10, 10, 60, 40), "body"));
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &source;
    ar.Write(magic, 11);
    ar << VersionTag(tag);
    ar << v.hori << std::int32_t(v.vert) << std::int32_t(v.unionDepth) << std::int32_t(v.beginTop)
       << std::int32_t(v.alignMax) << std::int32_t(v.headAuto);
    // The gate is strict: a 3.0 image goes from the head flags straight to the body, while 3.01
    // already carries scale, angle and direction.
    if (VersionTag(tag) > VersionTag("3.0   ")) ar << std::int32_t(v.viewScale) << std::int32_t(v.viewAngle) << CString(v.direction);
    if (VersionTag(tag) >= VersionTag("3.03  ")) ar << std::int32_t(v.symmetric);
    // The qualified calls bypass virtual dispatch, so nothing of CCorvaneDoc's own serialization
    // is added to the header fields written by hand above. 3.11 still gets the CDraxelDoc body.
    if (VersionTag(tag) >= VersionTag("3.12  ")) source.CSembrinDoc::Serialize(ar);
    else source.CDraxelDoc::Serialize(ar);
    // Close flushes what the archive still buffers, so Detach below returns the complete image.
    ar.Close();
  }
  return file.Detach();
}

bool LoadThrows(CCorvaneDoc& doc, const std::vector<BYTE>& bytes) {
  try {
    doc.LoadFrom(bytes);
  } catch (const CUserException&) {
    return true;
  }
  return false;
}
}  // namespace

TEST_F(DocumentTest, NewDocumentHasTheDocumentedDefaults) {
  // Set before the document is constructed, because the constructor takes the flag over; the
  // second document below is built after it is cleared and must hold 0.
  main->m_bSymmetricHead = 1;
  CCorvaneDoc doc;
  EXPECT_EQ(doc.m_bEditTemplate, 1);
  EXPECT_EQ(doc.m_bSymmetricHead, 1) << "taken from the main frame";
  EXPECT_EQ(doc.m_bShowWellTitle, 1);
  EXPECT_EQ(doc.m_bWellHeadHeightAuto, 1);
  EXPECT_EQ(doc.m_bWellHeadHeightAlignMax, 1);
  EXPECT_EQ(doc.m_nHoriArrangle, 5);
  EXPECT_EQ(doc.m_nVertAlign, 1);
  EXPECT_EQ(doc.m_bBeginTop, 1);
  EXPECT_EQ(doc.m_bUnionDepth, 0);
  EXPECT_EQ(doc.m_nViewScale, 3000);
  EXPECT_EQ(doc.m_ViewDirection, "XE");
  EXPECT_EQ(doc.m_nViewAngle, 0);
  EXPECT_EQ(doc.m_pProcessWell, nullptr);
  EXPECT_EQ(doc.m_nSelZoneLayer, -1);
  EXPECT_EQ(doc.GetMethodInfor().m_TemplateFolder, "logplot");
  EXPECT_EQ(doc.GetMethodInfor().m_TemplateExt, "cvt");
  EXPECT_EQ(std::string(doc.GetMagic(), 11), "QUENDAR WPF");
  main->m_bSymmetricHead = 0;
  CCorvaneDoc plain;
  EXPECT_EQ(plain.m_bSymmetricHead, 0);
}

TEST_F(DocumentTest, HeaderFieldsAreReadByTheirVersionGates) {
  struct Case {
    const char* tag;
    bool viewing;
    bool symmetric;
  };
  // Each tag sits on or beside a gate: 3.0 has no view fields, 3.01 adds them, 3.03 adds the
  // symmetric flag, 3.11 is still below the body change and 3.12 is at it.
  const Case cases[] = {{"3.0   ", false, false}, {"3.01  ", true, false}, {"3.03  ", true, true},
                        {"3.11  ", true, true},   {"3.12  ", true, true}};
  const HeaderValues v;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    CCorvaneDoc doc;
    doc.LoadFrom(PlotImage(c.tag, v));
    EXPECT_EQ(doc.m_nHoriArrangle, v.hori);
    EXPECT_EQ(doc.m_nVertAlign, v.vert);
    EXPECT_EQ(doc.m_bUnionDepth, v.unionDepth);
    EXPECT_EQ(doc.m_bBeginTop, v.beginTop);
    EXPECT_EQ(doc.m_bWellHeadHeightAlignMax, v.alignMax);
    EXPECT_EQ(doc.m_bWellHeadHeightAuto, v.headAuto);
    EXPECT_EQ(doc.m_nViewScale, c.viewing ? v.viewScale : 3000);
    EXPECT_EQ(doc.m_nViewAngle, c.viewing ? v.viewAngle : 0);
    EXPECT_EQ(doc.m_ViewDirection, c.viewing ? v.direction : std::string("XE"));
    EXPECT_EQ(doc.m_bSymmetricHead, c.symmetric ? v.symmetric : 0);
    ASSERT_EQ(doc.GetObjList().GetCount(), 1) << "the body the tag calls for";
    EXPECT_EQ(doc.GetObjList().GetHeadObj()->GetRect(), CRect(10, 10, 60, 40));
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

TEST_F(DocumentTest, NewerTagAndBadMagicAreRefused) {
  CCorvaneDoc newer;
  // PlotImage compares with >=, so a 3.13 image is laid out exactly like a 3.12 one and the tag
  // alone causes the refusal.
  EXPECT_TRUE(LoadThrows(newer, PlotImage("3.13  ", HeaderValues())));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_NEWER_VERSION);
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);

  boxes.Clear();
  CCorvaneDoc bad;
  bad.SetPathName(temp.File("W.cvf").c_str(), FALSE);
  // As long as the real magic and different in the last letter only, so a comparison that stops
  // short would let it through.
  EXPECT_TRUE(LoadThrows(bad, PlotImage("3.12  ", HeaderValues(), "QUENDAR WPT")));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_BAD_MAGIC);
  EXPECT_EQ(boxes.Shown()[0].argument, temp.File("W.cvf"));
}

TEST_F(DocumentTest, CodesOutsideTheirModesAreReadAsNone) {
  HeaderValues v;
  v.hori = 9;
  v.vert = -4;
  CCorvaneDoc doc;
  doc.LoadFrom(PlotImage("3.12  ", v));
  EXPECT_EQ(doc.m_nHoriArrangle, 0);
  EXPECT_EQ(doc.m_nVertAlign, 0);
  // The second load goes into the same document: 7 and 3 must replace the zeros left by 9 and -4,
  // so the range check may not drop these codes too.
  v.hori = 7;
  v.vert = 3;
  doc.LoadFrom(PlotImage("3.12  ", v));
  EXPECT_EQ(doc.m_nHoriArrangle, 7);
  EXPECT_EQ(doc.m_nVertAlign, 3);
}

TEST_F(DocumentTest, SavingAnOldFileWritesTheCurrentTagAndEveryField) {
  HeaderValues v;
  CCorvaneDoc doc;
  // A 3.0 image has no view fields, so the document keeps 3000 and XE, and the save has to write
  // those defaults.
  doc.LoadFrom(PlotImage("3.0   ", v));
  std::vector<BYTE> saved;
  doc.StoreTo(saved);
  ASSERT_GT(saved.size(), 51u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()), 17), "QUENDAR WPF3.12  ");
  std::int32_t viewScale = 0;
  // Offset 39 is 11 bytes of magic, 6 of tag, 2 for the arrangement and 20 for five integers. The
  // 4-byte angle follows at 43, so the direction's length byte is at 47, its two letters at 48,
  // the 4-byte symmetric flag at 50 and the body at 54.
  std::memcpy(&viewScale, saved.data() + 39, 4);
  EXPECT_EQ(viewScale, 3000);
  EXPECT_EQ(saved[47], 2) << "the direction's length";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + 48, 2), "XE");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + 54, 11), "QUENDAR WPF") << "the chart-frame body";

  CCorvaneDoc again;
  again.LoadFrom(saved);
  EXPECT_EQ(again.m_nHoriArrangle, v.hori);
  EXPECT_EQ(again.m_nVertAlign, v.vert);
  EXPECT_EQ(again.m_nViewScale, 3000);
  EXPECT_EQ(again.GetObjList().GetCount(), 1);
}

TEST_F(DocumentTest, ChartFrameTemplateIsTheBodyAloneAndLeavesThePlotMagic) {
  CCorvaneDoc doc;
  doc.AddObj(new CTextObj(CRect(0, 0, 50, 20), "t"));
  // Differs from the default 5, so the 5 found in the reader further down shows that this value
  // did not travel with the template.
  doc.m_nHoriArrangle = 2;
  const std::string path = temp.File("chart.SBT");
  ASSERT_TRUE(doc.SaveTemplateFile(path.c_str()));
  {
    std::ifstream in(path, std::ios::binary);
    std::string head(11, '\0');
    in.read(head.data(), 11);
    EXPECT_EQ(head, "QUENDAR CPF");
  }
  // The body went out with the chart-frame magic, yet the document must still answer with the plot
  // magic after the save.
  EXPECT_EQ(std::string(doc.GetMagic(), 11), "QUENDAR WPF");

  // A lower-case extension must take the same template route as the upper-case one saved above.
  const std::string lower = temp.File("copy.sbt");
  std::filesystem::copy_file(path, lower);
  CCorvaneDoc reader;
  ASSERT_TRUE(reader.OnOpenDocument(lower.c_str()));
  EXPECT_EQ(reader.GetObjList().GetCount(), 1);
  EXPECT_EQ(reader.m_nHoriArrangle, 5) << "no plot header was read";
  EXPECT_EQ(std::string(reader.GetMagic(), 11), "QUENDAR WPF");
}

TEST_F(DocumentTest, PageLengthFollowsThePrinterAndTheMode) {
  CCorvaneDoc doc;
  doc.AddObj(new CTextObj(CRect(0, 0, 50, 100), "t"));
  {
    // Without a printer the plot page is 584, half of the template's 1169 rounded down; with the
    // printer below, 1400 gives 700 in the same proportion.
    CFixedPrinter none(std::nullopt);
    doc.SetSize();
    EXPECT_EQ(doc.GetRect().bottom, 584);
    doc.m_bDocMode = 0;
    doc.SetSize();
    EXPECT_EQ(doc.GetRect().bottom, 1169) << "a template takes the whole length";
    doc.m_bDocMode = 1;
  }
  {
    CFixedPrinter printer(PrinterPage{800, 1400, 100, false});
    doc.SetSize();
    EXPECT_EQ(doc.GetRect().bottom, 700);
    doc.AddObj(new CTextObj(CRect(0, 900, 50, 1000), "low"));
    doc.SetSize();
    EXPECT_EQ(doc.GetRect().bottom, 1000 + doc.m_nBottomMargin);
    main->m_bAutoPageLength = 0;
    doc.AddObj(new CTextObj(CRect(0, 1900, 50, 2000), "lower"));
    doc.SetSize();
    EXPECT_EQ(doc.GetRect().bottom, 1050) << "the option is off";
    // The option goes back on first, so the missing main window is the sole reason the page still
    // ignores the object ending at 2000.
    main->m_bAutoPageLength = 1;
    app.m_pMainWnd = nullptr;
    doc.SetSize();
    EXPECT_EQ(doc.GetRect().bottom, 1050) << "no main window";
    app.m_pMainWnd = main;
  }
}

TEST_F(DocumentTest, WellUnionRectIsEmptyAtThePageOriginWithoutWells) {
  CCorvaneDoc doc;
  // Not a well, so its rectangle must not enter the union; the result has no size and sits at the
  // margin corner.
  doc.AddObj(new CTextObj(CRect(300, 300, 400, 400), "t"));
  EXPECT_EQ(doc.GetWellUnionRect(), CRect(doc.m_nLeftMargin, doc.m_nTopMargin, doc.m_nLeftMargin, doc.m_nTopMargin));
  const std::string file = DataFile("W1.vok", 1000, 1100, NAN);
  CWellObj* a = AddWell(doc, file, CRect(100, 120, 300, 500));
  CWellObj* b = AddWell(doc, file, CRect(400, 80, 500, 700));
  const CRect expected = a->GetRect() | b->GetRect();
  EXPECT_EQ(doc.GetWellUnionRect(), expected);
}

TEST_F(DocumentTest, NotificationsLayOutOnlyWhileTheFlagIsSet) {
  CHintDoc doc;
  doc.SetRect(CRect(0, 50, 1000, 3000));
  const std::string file = DataFile("W1.vok", 1000, 1100, NAN);
  CWellObj* well = AddWell(doc, file, CRect(100, 300, 300, 800));
  doc.m_hints.clear();
  doc.m_bLayoutNotify = 0;
  const CRect before = well->GetRect();
  doc.OnChildPosChange(well);
  doc.OnChildCreate(well);
  doc.OnChildScaleChange(well);
  EXPECT_TRUE(doc.m_hints.empty());
  EXPECT_EQ(well->GetRect(), before);

  doc.m_bLayoutNotify = 1;
  // The lone well goes from 100..300 to the full page width 0..1000, and its top from 300 to the
  // page's 50.
  doc.OnChildPosChange(well);
  EXPECT_EQ(well->GetRect().left, 0) << "even arrangement";
  EXPECT_EQ(well->GetRect().right, 1000);
  EXPECT_EQ(well->GetRect().top, 50) << "begin at the page top";
  EXPECT_EQ(doc.m_hints.back(), HINT_OBJECT_MOVED);
  EXPECT_EQ(doc.m_bLayoutNotify, 1);
  doc.OnChildScaleChange(well);
  EXPECT_EQ(doc.m_hints.back(), HINT_SCALE_CHANGED);
  // This only announces a removal; the well stays in the document, so the next call can still pass
  // it.
  doc.OnChildRemove(well);
  EXPECT_EQ(doc.m_hints.back(), HINT_OBJECT_REMOVED);
  doc.OnChildWidthChange(well);
  EXPECT_EQ(doc.m_hints.back(), HINT_OBJECT_RESIZED);
}

TEST_F(DocumentTest, NoPlotIsBuiltWithoutATemplateFolder) {
  // Nothing here creates this folder, so the setting names a missing path, and opening an existing
  // data file must still give no document.
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey,
                                         "TemplateDir", temp.File("missing"));
  EXPECT_EQ(Open(DataFile("W.vok", 1000, 1100, NAN)), nullptr);
}
