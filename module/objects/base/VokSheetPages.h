#pragma once
// CVokSheetPages: the pages of a depth-indexed object's property sheet as
// the object base shows them: the data page and the location page first,
// then the line and fill pages (when the head's pen and fill are the
// object's own to edit) and the font page last. A subclass's sheet adds its
// own pages between the two groups and its own font records, and after OK
// takes the head's font record back before the shared write-back.
#include "module/objects/base/VokBasePage.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/LocationPage.h"
#include "suite/drawres/MinFontPage.h"

class CCSPropertySheet;
class CVokDrawObj;

class CVokSheetPages {
 public:
  explicit CVokSheetPages(CVokDrawObj& obj);
  CVokSheetPages(const CVokSheetPages&) = delete;
  CVokSheetPages& operator=(const CVokSheetPages&) = delete;

  // The data and location pages.
  void AddLeading(CCSPropertySheet& sheet);
  // The line and fill pages where they belong, then the font page.
  void AddTrailing(CCSPropertySheet& sheet);
  // The head's record: the alias text in the head font and colour, under the label.
  int AddHeadFont(UINT labelId);
  // After OK: the head's colour, font and alias from its record.
  void TakeHeadFont();

  CMinFontPage& Fonts() { return m_fontPage; }
  // The rectangle the location page leaves.
  CRect Placed() const { return m_locationPage.GetRect(); }

 private:
  CVokDrawObj& m_obj;
  CVokBasePage m_dataPage;
  CLocationPage m_locationPage;
  CLineListPage m_linePage;
  CBitmapFillListPage m_fillPage;
  CMinFontPage m_fontPage;
  CString m_aliasBefore;
  int m_headFont = -1;
};
