#pragma once
// Shared set-up of the result tests: results placed in the zone lists'
// well (body from y 100 at its top depth, 1 m = 100 units, x 300 to 400),
// zones with their interlayers, and result tables in data files.
#include <string>
#include <utility>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultRecord.h"

struct InterlineSpec {
  float top;
  float bottom;
  const char* name = "";
};

class ResultTest : public ZoneListTest {
 protected:
  CResultObj* AddResult(double top, double bottom, double depC = kDepC) { return AddList<CResultObj>(top, bottom, depC); }
  static RESULT_DATA* AddResultZone(CResultObj* result, float top, float bottom, std::vector<InterlineSpec> interlines = {},
                                    const char* name = "", int code = 0);
  static std::vector<std::pair<float, float>> Interlines(const RESULT_DATA* zone);
  static std::vector<int> InterlineIds(const RESULT_DATA* zone);
  // A record as the table would hold it.
  static RESULT_RECORD Record(int order, float top, float bottom, const char* name = "", int code = 0,
                              const char* interlines = "");
  static std::vector<unsigned char> Bytes(const std::vector<RESULT_RECORD>& records);
  // The fixture's data file again, with a result table of these records.
  void WriteResultTable(const std::vector<RESULT_RECORD>& records, const std::string& table = "OG_Result",
                        const std::string& kind = "");
  // The table's records; empty when it is missing.
  std::vector<RESULT_RECORD> ReadResultTable(const std::string& table = "OG_Result") const;
  bool TableExists(const std::string& table) const;
  std::string TableKind(const std::string& table) const;
  // The strings of the message boxes shown, in order.
  std::vector<UINT> Messages() const;
};
