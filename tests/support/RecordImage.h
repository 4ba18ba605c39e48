#pragma once
// An archive image of one object's record, and the object read back from one.
#include <string>
#include <vector>

#include "module/shell/document/CorvaneDoc.h"

std::vector<BYTE> StoreRecord(CObject& obj, CCorvaneDoc& doc);
void LoadRecord(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc);
// Whether loading throws (the load is abandoned).
bool LoadFails(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc);
// The offset of the first occurrence of text in the bytes, -1 when none.
long FindBytes(const std::vector<BYTE>& bytes, const std::string& text, size_t from = 0);
