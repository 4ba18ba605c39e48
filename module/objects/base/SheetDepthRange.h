#pragma once
// The depth range after a property sheet: the data and depth pages write a
// new range straight into the object, so the sheet notes the range first and,
// after OK, sets it back and lets SetDepth apply the new one (which moves
// the body and carries what hangs on it along).

// Nothing happens, and the answer is false, when the range did not change.
template <class Obj>
bool ApplySheetDepthRange(Obj& obj, double topBefore, double bottomBefore) {
  if (obj.m_TopDepth == topBefore && obj.m_BottomDepth == bottomBefore) return false;
  const double top = obj.m_TopDepth;
  const double bottom = obj.m_BottomDepth;
  obj.m_TopDepth = topBefore;
  obj.m_BottomDepth = bottomBefore;
  obj.SetDepth(top, bottom);
  return true;
}
