#pragma once
// Record fields the track and the well write alike: an int as four bytes,
// whatever the platform's int, so a record reads back everywhere.
class CArchive;

namespace corvane::record {

// Stores or loads, as the archive goes.
void Int(CArchive& ar, int& value);

}  // namespace corvane::record
