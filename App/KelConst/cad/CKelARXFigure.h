// Entities in model space: lines and arcs with their layer, linetype, colour,
// marker and style extended data; the last appended entity; and the wrappers
// of the "-group" command.
#pragma once

#include "CKelARX.h"
#include "CKelARXGroup.h"
#include "afx.h"
#include "dbhost.h"

class CKelARXFigure : public CKelARX {
 public:
  CKelARXFigure();
  virtual ~CKelARXFigure();

  // Puts a new entity into model space and gives it colour, style data,
  // linetype and layer; it stays open for the caller. 5100, -1 (a database
  // step failed) or 6 (no entity).
  int AppendToModelSpace(OdDbEntity* pEntity, LPCWSTR pszLayer);
  int AddLine(const double p1[3], const double p2[3]);
  int AddLines(const double (*pPoints)[3], int nCount);
  int AddArc(const double ptCenter[3], double dRadius, double dStartAngle, double dEndAngle);
  int AddArcByPoints(const double ptCenter[3], const double ptStart[3], const double ptEnd[3]);
  int AddArcBySweep(const double ptCenter[3], const double ptStart[3], double dSweep);
  int AddCircle(const double ptCenter[3], double dRadius);
  int AddText(const double ptInsert[3], double dHeight, double dRotation, LPCWSTR pszText);
  // 0, the database's result of a failing step, or 124 without a working database.
  int AppendEntity(OdDbEntity* pEntity, OdDbObjectId& idOut);
  // The caller releases the list.
  resbuf* BuildMarkerList();
  void MarkLastEntity();
  int SetLayer(LPCWSTR pszName);
  void SetDefaultGroupName();
  void ApplyDefaultLinetype();
  void GetLastHandle(wchar_t* pszOut, int nSize);
  void OwnerHandleOfNewLine(wchar_t* pszOut, int nSize, const double p1[3], const double p2[3]);
  void ResetGroupFlag() { m_bGroupCreated = 0; }
  int GroupWindow(const double p1[3], const double p2[3]);
  int GroupLast();
  int ExplodeGroup(LPCWSTR pszName);
  int MergeGroups(LPCWSTR pszName, LPCWSTR pszGroupA, LPCWSTR pszGroupB);

  CKelARXGroup m_group;
  wchar_t m_szLayer[512];
  wchar_t m_szGroupName[512];
  OdDbObjectId m_idLast;
  int m_bGroupCreated;
  OdDbHandle m_handleLast;
  wchar_t m_szHandle[256];
  wchar_t m_szLinetype[256];

 protected:
  // Sets the style data on an appended entity, keeping data it already has.
  void ApplyStyleData(OdDbEntity* pEntity);
  // An arc appended and then marked as the drawing's last entity; -5001 when not appended.
  int AddMarkedArc(const double ptCenter[3], double dRadius, double dStartAngle, double dEndAngle);
};
