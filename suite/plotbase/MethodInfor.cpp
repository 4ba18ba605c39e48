/*
 * Fills a plain data record from the caller's arguments or the header's defaults; the method name,
 * template extension and card name start empty and are left for later assignment.
 */
#include "suite/plotbase/MethodInfor.h"

CMethodInfor::CMethodInfor(const char* product, const char* title, const char* programPath, const char* dataExt,
                           const char* docClass, const char* viewClass, const char* text1, const char* text2, int flag,
                           int kind, DWORD_PTR data)
    : m_Product(product),
      m_Title(title),
      m_ProgramPath(programPath),
      m_DataExt(dataExt),
      m_DocClass(docClass),
      m_ViewClass(viewClass),
      m_Text1(text1),
      m_Text2(text2),
      m_nFlag(flag),
      m_nKind(kind),
      m_Data(data),
      m_TemplateFolder("logplot") {}
