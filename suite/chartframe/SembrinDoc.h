#pragma once
// CSembrinDoc: the chart-frame document. Its body (after a plot file's
// header) is the document's magic, its own version, the plot-base body with
// every object, and the list of well data files with their zones. It loads
// chart-frame templates, keeps the well-name list, computes the automatic
// page length and refreshes objects when a data file changed.
#include <memory>
#include <vector>

#include "platform/core/PtrArray.h"
#include "suite/chartframe/ZoneRange.h"
#include "suite/plotbase/DraxelDoc.h"

// One data file of the document and, optionally, zones of it.
class CWellNameEntry {
 public:
  CWellNameEntry(const char* path, CPtrArray* zones);
  ~CWellNameEntry();
  CWellNameEntry(const CWellNameEntry&) = delete;
  CWellNameEntry& operator=(const CWellNameEntry&) = delete;

  CString m_WellName;
  CPtrArray* m_pZones;  // ZONE_RANGE records, owned; nullptr for none
  int GetZoneCount() const { return m_pZones ? static_cast<int>(m_pZones->GetSize()) : 0; }
  const ZONE_RANGE* GetZone(int i) const;
};

using CWellNameList = std::vector<std::unique_ptr<CWellNameEntry>>;

class CSembrinDoc : public CDraxelDoc {
  DECLARE_DYNCREATE(CSembrinDoc)

 public:
  CSembrinDoc();
  ~CSembrinDoc() override;

  // ---- the body
  void Serialize(CArchive& ar) override;
  // Loads a file written by this document class into it (replacing the
  // objects when flag is 1); the path and the modified flag stay. TRUE when loaded.
  // A ".SBT" chart-frame template is read under the magic "QUENDAR CPF".
  virtual BOOL LoadTemplateFile(const char* path, int flag);
  // Writes the document as a template file (".SBT" under "QUENDAR CPF"); TRUE when written.
  virtual BOOL SaveTemplateFile(const char* path);
  static BOOL IsChartTemplatePath(const char* path);
  // The default plot template: template folder "default." template extension.
  virtual BOOL LoadDefaultTemplate();
  // The path of the default plot template, empty when the template folder cannot be had.
  CString GetDefaultTemplatePath();

  // ---- wells
  // Appends a data file; the document takes the zone list (ZONE_RANGE records) over.
  virtual void AddWellName(const char* file, CPtrArray* zones);
  void RemoveAllWellNames();
  const CWellNameList& GetWellNames() const { return m_WellNames; }
  // Hands the first data file to the text and table objects; 1.
  virtual int SetWellZoneInfor();
  // Opens a template as part of this document, any other file as the document.
  virtual BOOL OpenWellTemplate(const char* path);
  // The initial depth range of a data file: the union of its curves' ranges.
  virtual BOOL GetInitDepth(const char* file, double& top, double& bottom);

  // ---- page
  // The union of every object's area; empty at the page origin without objects.
  CRect GetUnionRect();
  // The automatic page length: the page bottom follows the objects, never
  // above half a printer page (a bound plot) or a whole one (a template).
  virtual void SetSize();

  // ---- data updates (delivered by the chart frame to every open document)
  virtual void OnWellDataUpdate(const char* file);
  virtual void OnVokObjectUpdate(const char* file, const char* object, int kind);

  void DeleteContents() override;

  static const char kChartVersion[];
  static const char kTemplateMagic[];  // "QUENDAR CPF"

 protected:
  // Re-reads the text and table objects among the found ones; the views are updated.
  void RefreshFound(CQndObList& found);

  CWellNameList m_WellNames;
};
