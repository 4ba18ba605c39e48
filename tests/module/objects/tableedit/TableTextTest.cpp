/*
 * Checks two static helpers of CTableText: the field count of a tab-separated row, and the
 * cleaning of a text for use as a file name.
 */
#include <gtest/gtest.h>

#include "module/objects/tableedit/TableText.h"

namespace {

TEST(TableText, ColsCountsTheFirstRowsFields) {
  struct Case {
    const char* row;
    int fields;
  };
  // A trailing tab opens no fourth field, while nothing between two tabs counts as one.
  for (const Case& c : {Case{"a\tb\tc", 3}, Case{"a\tb\tc\t", 3}, Case{"a", 1}, Case{"a\t\tc", 3}})
    EXPECT_EQ(CTableText::CountFields(c.row), c.fields) << c.row;
}

TEST(TableText, ListDocumentNameStaysInsideTheFolder) {
  EXPECT_EQ(CTableText::SafeFileName("GR"), "GR");
  EXPECT_EQ(CTableText::SafeFileName("../../etc/x"), "____etc_x");
  EXPECT_EQ(CTableText::SafeFileName("a\\b"), "a_b");
  EXPECT_EQ(CTableText::SafeFileName(".."), "_");
  EXPECT_EQ(CTableText::SafeFileName(""), "_");
}

}  // namespace
