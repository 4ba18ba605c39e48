#pragma once
// CParaCard: the processing parameter card of one well, held by value in
// the well. Its layers are the well's depth zones: depth intervals, each with
// parameter values. Beside them it keeps the redirections of the method's
// input and output curves, the RLEV setting, and the method's definitions
// (curves, parameters, defaults and groups) from its configuration file.
//
// The card text lives in a stream of the well's data file (else in a sibling
// file, else the method's defaults file fills a new card). Sources by
// concern: ParaCard.cpp (binding, questions, layers and effective values),
// ParaCardRead.cpp (the card text reader), ParaCardWrite.cpp (the card
// writers, keeping and restoring the stream), ParaCardConfig.cpp (the
// configuration and defaults files).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/objects/well/CardLayerZone.h"
#include "module/paracard/ParaGroup.h"
#include "platform/core/StdioFile.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/WinTypes.h"

class CDraxelDoc;
class CWellObj;

class CParaCard {
 public:
  CParaCard() = default;
  virtual ~CParaCard();
  CParaCard(const CParaCard&) = delete;
  CParaCard& operator=(const CParaCard&) = delete;

  // ---- virtual operations, in their fixed order
  // Offers to save a modified card, then modified definitions. FALSE when
  // the user cancelled or a save that was chosen failed. No to the card
  // gives a one-layer card's stream its kept text back.
  virtual BOOL SaveModified();
  // Frees every layer and every group; the well forgets its zone selection.
  virtual void ResetLayers();
  // Binds the card to a well, its data file and its card stream, and reads
  // definitions and card anew (after offering to save the present card).
  virtual void Attach(CWellObj* well, const char* wellPath, const char* cardName);
  // Callers that rewrote the stream themselves clear the flag before they
  // attach again: the stream then holds the card, and a one-layer card's
  // kept text has nothing left to give back.
  virtual void SetModified(BOOL modified);

  // RLEV back to unset, the definitions emptied, then the layers.
  void Clear();
  BOOL IsModified() const { return m_bModified; }
  BOOL IsCfgModified() const { return m_bCfgModified; }
  void SetCfgModified(BOOL modified) { m_bCfgModified = modified; }

  // ---- layers
  int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
  DEPTHZONE* GetLayer(int i) const;
  // Takes a layer over at index i (appended when i is at or past the end).
  void InsertLayer(int i, std::unique_ptr<DEPTHZONE> layer);
  void RemoveLayer(int i);

  // ---- values
  // The value of name at layer n: its value in the nearest layer at or
  // before n that names it, else the configuration's default.
  CString GetEffectiveValue(int layer, const char* name) const;
  // The items of layers 0 to n merged in order, later layers winning; names
  // keep the order of their first appearance.
  std::vector<std::pair<CString, CString>> MergeLayers(int last) const;
  // Index of a configured parameter, -1 when the configuration lacks it.
  int FindParaName(const char* name) const;
  // The configured default of a parameter; empty without one.
  CString GetParaDefault(const char* name) const;
  // The value of name in the nearest layer at or before last that names it; nullptr when none does.
  const CString* FindLayerValue(int last, const char* name) const;
  // The general group, nullptr before the reader appended it.
  ParaGroup* GetGeneralGroup() const;
  // The group that lists a name, nullptr when none does.
  ParaGroup* FindGroupOf(const char* name) const;

  // The lists of one direction's curves (input TRUE, else output), one
  // entry per curve in each.
  struct CurveLists {
    CStringArray& names;
    CStringArray& redirs;
    CStringArray& aliases;
    CStringArray& descs;
  };
  CurveLists Curves(BOOL input) {
    return input ? CurveLists{m_InNames, m_InRedirs, m_InAliases, m_InDescs}
                 : CurveLists{m_OutNames, m_OutRedirs, m_OutAliases, m_OutDescs};
  }

  // ---- reader
  void ReadCard();
  // The next line of the card text, as the line rules see it; FALSE at the
  // end of the text (line empty) or at "END" (line "END").
  BOOL GetCardLine(CString& line);
  // TRUE when the configuration accepts the name (message 7299 otherwise).
  BOOL CheckParaName(const char* name);

  // ---- writers
  // The whole card into its stream; FALSE (message 7201, flag kept) when it
  // could not be written.
  BOOL WriteCard();
  // Keeps the stream's text, then writes a card of layer n alone with its
  // effective values; the card stays modified until the text is restored.
  BOOL WriteLayerCard(int layer);
  // Keeps the stream's text unless a text is kept already. FALSE when a
  // stream may exist whose text could not be read.
  BOOL BackupCard();
  // Writes the kept text back (message 7201 and the text kept when that
  // fails); the card's flag returns to what it was before the backup.
  BOOL RestoreCard();
  BOOL HasKeptText() const { return m_pKeptText != nullptr; }

  // The stream write shared by every writer of card texts: opens the data
  // file for writing, opens the card stream or creates it, writes the text
  // from its start and ends the stream there. FALSE when any step failed.
  static BOOL WriteStreamText(const char* wellPath, const char* cardName, const std::string& text);
  // The lines that close every card text: "end", a dashed line and the date
  // line with the clock service's local time.
  static std::string ClosingLines();

  // ---- configuration and defaults files
  // A file of the document's method in its template folder ("name.cfg",
  // "name.def"); empty without the folder or with a method name that is no
  // plain file name.
  static CString MethodFilePath(CDraxelDoc* doc, const char* extension);
  // The next significant line of m_File; FALSE at the end of the file.
  BOOL ReadLine(CString& line);
  BOOL ReadConfig();
  // FALSE (message 7301, flag kept) when the file could not be written.
  BOOL WriteConfig();
  // A new layer (depths 0) holding the defaults file's values.
  std::unique_ptr<DEPTHZONE> ReadDefault();
  // The effective values of layer n into the defaults file; FALSE (7201)
  // when n names no layer or the file could not be written.
  BOOL WriteDefault(int layer);

  static constexpr double kUnsetRLEV = -9999;

  // ---- data, in declaration order
  double m_dRLEV = kUnsetRLEV;
  CWellObj* m_pWell = nullptr;  // not owned
  CString m_strWellPath;
  CString m_strCardName;
  CString m_strCfgPath;
  CString m_strDefPath;
  CStdioFile m_File;  // the configuration or defaults file while one is read or written
  BOOL m_bModified = FALSE;
  BOOL m_bCfgModified = FALSE;
  BOOL m_bCfgLoaded = FALSE;
  std::vector<std::unique_ptr<DEPTHZONE>> m_Layers;
  CStringArray m_InNames, m_InRedirs, m_InAliases, m_InDescs;
  CStringArray m_OutNames, m_OutRedirs, m_OutAliases, m_OutDescs;
  CStringArray m_ParaNames, m_ParaAliases, m_ParaDefaults, m_ParaDescs, m_ParaTypes;
  std::vector<std::unique_ptr<ParaGroup>> m_Groups;
  std::unique_ptr<std::string> m_pText;  // the card text during one read
  size_t m_nTextPos = 0;
  // The stream's text while a one-layer card stands in for it.
  std::unique_ptr<std::string> m_pKeptText;

  // Redirections read for a direction that the configuration gives no
  // curves: written back as they were read.
  std::vector<std::pair<CString, CString>> m_InUnconfigured, m_OutUnconfigured;

 private:
  // Line rules of the reader.
  void ReadCardText();
  void ReadRedirections(const CString& line);
  void ReadLayerLine(std::unique_ptr<DEPTHZONE>& layer, const CString& line);
  void ReadItems(DEPTHZONE& layer, const CString& line);
  void CloseLayer(std::unique_ptr<DEPTHZONE>& layer);
  // Appends the general group and files into it every name no group lists.
  void AddGeneralGroup();
  void FileUngroupedNames(const DEPTHZONE& layer);
  // The sibling file of the data file named after the card; empty when the
  // card name is no plain file name.
  CString SiblingPath() const;
  // The configuration and defaults paths of the document's method.
  void SetMethodPaths();
  // Replaces a text file by m_File; FALSE when any of it was not written.
  BOOL WriteTextFile(const CString& path, const std::string& text);

  // The input and output lines of a card.
  std::string RedirectionLines() const;
  void AppendLayer(std::string& text, int layer) const;
  void ReportWriteFailure(const char* what) const;
  bool KeptTextBelongsHere() const;
  void DropKeptText();

  // Where the kept text belongs and the card's flag before it was kept.
  CString m_strKeptWellPath;
  CString m_strKeptCardName;
  BOOL m_bKeptModified = FALSE;
};
