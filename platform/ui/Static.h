#pragma once
// A static text, frame, bitmap or icon; clicks reach the parent only with SS_NOTIFY.
#include <memory>

#include "platform/ui/Wnd.h"

class CBitmap;

struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HICON__;
using HICON = HICON__*;

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  CStatic();
  ~CStatic() override;
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const { return m_bitmap; }
  HICON SetIcon(HICON icon);
  HICON GetIcon() const { return m_icon; }
  // A user's click (scripted runs and hosts).
  void Click();

 protected:
  // A picture control of a template (SS_BITMAP with the text "#id" or a
  // name) shows that bitmap resource, as the framework's statics do.
  void OnCreatedFromTemplate() override;

 private:
  std::unique_ptr<CBitmap> m_templateBitmap;
  HBITMAP m_bitmap = nullptr;
  HICON m_icon = nullptr;
};
