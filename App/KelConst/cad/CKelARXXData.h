// Extended data as text: one string per item, and appending a string item
// to an object's data under one application.
#pragma once

#include "CKelARX.h"
#include "afx.h"
#include "dbhost.h"

class CKelARXXData : public CKelARX {
 public:
  CKelARXXData();
  virtual ~CKelARXXData();

  // Appends one string per item of the list to m_arrStrings.
  void ResBufToStrings(const resbuf* pList);
  // The data of m_pObject under m_strApp as strings; m_pObject is closed.
  void ReadStrings();
  // Adds (1000 m_strValue) at the end of m_pObject's data under m_strApp; m_pObject is closed.
  void AppendString();
  // Lets the user pick an entity or give its handle, and opens it; null when
  // nothing was had. m_strApp becomes the object's handle text.
  OdDbObject* SelectObject(OdDb::OpenMode mode);
  // pszBuffer holds at least 133 characters.
  int PromptHandle(wchar_t* pszBuffer);

  CString m_strApp;
  CString m_strValue;
  OdDbObject* m_pObject;
  CStringArray m_arrStrings;
};
