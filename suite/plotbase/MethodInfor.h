#pragma once
// CMethodInfor: a processing method or a started tool, as the document holds
// it and as host requests carry it. The data field is pointer-sized: it holds
// the address of a data-file path buffer or a process id.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

// Kinds: 0, 1, 2 processing methods; 3 a started tool.
constexpr int METHOD_KIND_TOOL = 3;

class CMethodInfor {
 public:
  CMethodInfor(const char* product = "Quendar", const char* title = "", const char* programPath = "",
               const char* dataExt = "", const char* docClass = "CDraxelDoc", const char* viewClass = "CDraxelView",
               const char* text1 = "", const char* text2 = "", int flag = -1, int kind = 0, DWORD_PTR data = 0);

  CString m_Product;
  CString m_Title;
  CString m_ProgramPath;     // may begin with "%QUENDARBIN%"
  CString m_DataExt;         // "vok"
  CString m_DocClass;
  CString m_ViewClass;
  CString m_Text1;
  CString m_Text2;
  int m_nFlag;
  int m_nKind;
  DWORD_PTR m_Data;          // path buffer address or process id
  CString m_TemplateFolder;  // "logplot"
  CString m_MethodName;
  CString m_TemplateExt;     // "cvt"; "hxt" fallback
  CString m_CardName;        // card stream name
};
