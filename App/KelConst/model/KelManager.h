// A loaded template: figures (lines and arcs), dimensions, control points,
// parameters and slave links, and the result figures the recompute builds.
// The manager owns every object of its lists.
#pragma once

#include "KelFigureArc.h"
#include "KelFigureDimension.h"
#include "KelFigureLine.h"
#include "KelFigurePoint.h"
#include "KelParam.h"
#include "KelSlaveLinkManager.h"

class KelManager : public CObject {
  DECLARE_SERIAL(KelManager)

 public:
  KelManager();
  ~KelManager() override;
  KelManager(const KelManager&) = delete;
  KelManager& operator=(const KelManager&) = delete;

  BYTE IsValid() const { return m_bValid; }

  // Builds radius lines, parameters, link trees and partners from plain
  // figures, dimensions and control points.
  virtual int Analyse();
  // Files each NAME=VALUE string in the parameters whose expression contains
  // the name; 0 when a name occurs twice in the array.
  virtual int SetParameters(CStringArray* assignments);
  // Recomputes every figure and rebuilds the result list; 0 on failure, when
  // the result list is left as it was.
  virtual int Compute();
  virtual int MakeParams();
  virtual int LinkParamPoints(KelFigurePtrArray& figures);
  virtual int BuildLinkTrees();
  virtual int FindPartnerLines();
  virtual int LinkArcsToRadiusLines();
  virtual int UpdateArcs();
  virtual int MoveToOrigin();
  virtual int FollowPartners();

  int RebuildLines();
  void MergeCollinearLines(KelFigureLine* target, KelFigureLine* other);

  KelFigurePtrArray& GetResultFigures() { return m_result; }
  KelFigure* GetResultFigure(INT_PTR i) const { return m_result.GetAt(i); }
  KelFigurePtrArray& GetFigures() { return m_figures; }
  KelFigurePtrArray& GetDimensions() { return m_dimensions; }
  KelFigurePtrArray& GetPoints() { return m_points; }
  KelParamPtrArray& GetParams() { return m_params; }
  KelSlaveLinkPtrArray& GetLinks() { return m_links; }
  // Copy pointers only: the objects stay owned by whoever owned them.
  void SetFigures(const KelFigurePtrArray& list) { m_figures.Copy(list); }
  void SetDimensions(const KelFigurePtrArray& list) { m_dimensions.Copy(list); }
  void SetPoints(const KelFigurePtrArray& list) { m_points.Copy(list); }
  void SetParams(const KelParamPtrArray& list) { m_params.Copy(list); }
  KelFigure* GetFigure(INT_PTR i) const { return m_figures.GetAt(i); }
  KelFigureDimension* GetDimension(INT_PTR i) const { return static_cast<KelFigureDimension*>(m_dimensions.GetAt(i)); }
  KelFigurePoint* GetPoint(INT_PTR i) const { return static_cast<KelFigurePoint*>(m_points.GetAt(i)); }
  KelParam* GetParam(INT_PTR i) const { return m_params.GetAt(i); }
  KelSlaveLinkManagerBase* GetLink(INT_PTR i) const { return m_links.GetAt(i); }
  // Index -1 appends; another index stores there, growing the list.
  void AddFigure(KelFigure* figure, INT_PTR index);
  void AddDimension(KelFigureDimension* dimension, INT_PTR index);
  void AddPoint(KelFigurePoint* point, INT_PTR index);
  void AddParam(KelParam* param, INT_PTR index);
  void AddLink(KelSlaveLinkManagerBase* link, INT_PTR index);

  // Empties every list without deleting: for a reader that gives up and
  // deletes the objects it made itself.
  void DetachAll();

  void Serialize(CArchive& ar) override;

 private:
  void DeleteResult();

  KelFigurePtrArray m_figures;
  KelFigurePtrArray m_dimensions;
  KelFigurePtrArray m_points;
  KelParamPtrArray m_params;
  KelSlaveLinkPtrArray m_links;
  KelFigurePtrArray m_result;
  BYTE m_bValid;
};

// Trace hook of the line rebuild; writes nothing.
template <class... Args>
int TraceMessage(const wchar_t*, const Args&...) {
  return 0;
}
