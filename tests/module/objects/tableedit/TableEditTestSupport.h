#pragma once
// Shared set-up for the table editor tests: a temp folder, fresh resources
// and headless services, a document with undo, an object bound to a table,
// and a layer table with one field of each kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokRecords.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/Undo.h"
#include "tests/support/ModuleTestSetup.h"

class CUndoPlotDoc : public CDraxelDoc, public CUndo {
  DECLARE_DYNCREATE(CUndoPlotDoc)
};

// One record of the layer table.
struct LayerRecord {
  int number = 0;
  std::string name;      // STRING 8, written without a zero byte when 8 long
  int type = 0;          // INT with three options
  int colour = 0;        // "LineColor", INT without options
  signed char code = 0;  // CHAR
  float thickness = 0;   // FLOAT
  double top = 0;        // DOUBLE
  short level = 0;       // SHORT
  int count = 0;         // LONG
};

constexpr int kLayerRecordLength = 39;

tagVOK_DEFAULT_TABLE LayerDefinition(const char* name = "LAYERS");
std::vector<unsigned char> LayerBytes(const std::vector<LayerRecord>& records);
std::vector<LayerRecord> ParseLayers(const std::vector<unsigned char>& bytes);

class TableEditTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string File(const std::string& name) const { return m_dir + "/" + name; }
  // A data file holding the layer definition and table "LAYERS" with these records.
  std::string MakeLayerFile(const std::vector<LayerRecord>& records);
  // The object whose table the editor edits, in the undo document.
  CVokDrawObj& Object(const std::string& file, const char* table = "LAYERS");
  // The table's records as the file holds them; none when it cannot be read.
  static std::vector<unsigned char> TableBytes(const std::string& file, const char* table = "LAYERS");
  static int RecordCount(const std::string& file, const char* table);

  std::unique_ptr<TestTempDir> m_temp;
  std::string m_dir;
  std::unique_ptr<CScriptedMessageBox> m_boxes;
  CUndoPlotDoc m_doc;
  std::unique_ptr<CVokDrawObj> m_obj;
};
