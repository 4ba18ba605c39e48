/*
 * Sets up the module environment for each test and places tracks, heads and child tracks in a
 * document. Parentless tracks go into owned, which the destructor deletes before the module is
 * torn down.
 */
#include "TrackTestSupport.h"

TrackTest::TrackTest() {
  SetUpModuleTest(temp);
  doc.SetRect(CRect(0, 0, 2000, 3000));
}

TrackTest::~TrackTest() {
  for (CDrawObj* obj : owned) delete obj;
  TearDownModuleTest(temp);
}

CTrackObj* TrackTest::NewTrack(const CRect& rect, double top, double bottom, CDrawObj* parent) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(rect, parent, &doc, top, bottom);
  if (!parent) owned.push_back(track);
  return track;
}

CVokDrawObj* TrackTest::Head(CTrackObj* track, int dir, const CRect& head, WORD parentType) {
  auto* vok = new CVokDrawObj;
  vok->m_nDrawDirect = dir;
  vok->CreateObj("", "V", head, track, &doc);
  // The rectangle gets zero height at y 200 while the head keeps its own rectangle, as before a
  // layout.
  vok->SetRect(CRect(head.left, 200, head.right, 200));
  vok->m_HeadRect = head;
  track->CDrawObj::AddObj(vok, parentType);
  return vok;
}

CTrackObj* TrackTest::Child(CTrackObj* track, int left, int width, WORD parentType) {
  CTrackObj* child = NewTrack(CRect(left, 200, left + width, 400), 1000, 1100, track);
  track->CDrawObj::AddObj(child, parentType);
  return child;
}
