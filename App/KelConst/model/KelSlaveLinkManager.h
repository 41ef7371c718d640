// Links of a tree of lines that move together: each link moves its slave
// line, and its children follow that line.
#pragma once

#include "KelFigureLine.h"

class KelManager;

class KelSlaveLinkManagerBase : public CObject {
  DECLARE_SERIAL(KelSlaveLinkManagerBase)
};

class KelSlaveLinkManager : public KelSlaveLinkManagerBase {
  DECLARE_SERIAL(KelSlaveLinkManager)

 public:
  explicit KelSlaveLinkManager(int value = 0);

  // Sets the slave line's signed length along its axis, in the direction it
  // was stored in; oblique lines are left alone. 1.
  int ApplyLength(double value);
  // Every child follows this link's slave line. 1.
  int Propagate();
  // Moves the slave line rigidly so that its end that touched the parent in
  // the template touches the parent's moved end again; then the children. 1.
  int FollowParent(KelFigureLine* parent);

  KelFigure* GetSlave() const { return m_pSlave; }
  void SetSlave(KelFigure* slave) { m_pSlave = slave; }
  KelManager* GetManager() const { return m_pManager; }
  void SetManager(KelManager* manager) { m_pManager = manager; }
  void AddChild(KelSlaveLinkManagerBase* link, INT_PTR index);
  KelSlaveLinkManager* GetChild(INT_PTR i) const;
  KelSlaveLinkPtrArray& GetChildren() { return m_children; }
  void SetChildren(const KelSlaveLinkPtrArray& list) { m_children.Copy(list); }
  int GetIntValue() const { return m_nValue; }
  const KelCoordinate& GetEndBefore() const { return m_endBefore; }
  const KelCoordinate& GetEndAfter() const { return m_endAfter; }
  void SetEndBefore(KelCoordinate p) { m_endBefore = p; }
  void SetEndAfter(KelCoordinate p) { m_endAfter = p; }

  // Template analysis.
  void AddTouchingLines(KelFigurePtrArray& figures, KelSlaveLinkManager* root);
  int NotInTree(KelFigure* figure);
  int CompareAlongAxis(KelFigureLine* a, KelFigureLine* b, int code);
  int IsApartFromSlaveStart(KelFigureLine* line, KelSlaveLinkManager* link);
  int IsDrivenAtEnd(KelFigure* figure, KelPointRelation relation);

  void Serialize(CArchive& ar) override;

 private:
  KelManager* m_pManager;
  KelFigure* m_pSlave;
  KelSlaveLinkPtrArray m_children;
  int m_nValue;
  KelCoordinate m_endBefore, m_endAfter;
};
