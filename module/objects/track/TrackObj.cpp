#include "module/objects/track/TrackObj.h"

IMPLEMENT_SERIAL(CTrackObj, CDrawObj, 0)

const char CTrackObj::kVersion[] = "3.06  ";

CTrackObj::CTrackObj() {
  m_ClassName = "CTrackObj";
  m_Version = kVersion;
}

void CTrackObj::SetClientRect(const CRect& rect) { m_ClientRect = rect; }

void CTrackObj::DoVertArrangle() {}
