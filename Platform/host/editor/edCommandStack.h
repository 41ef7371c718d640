// The host's command stack: plug-ins add their commands by group, global and
// local name; the host runs them by either name (without case).
#pragma once

#include <vector>

#include "CString.h"
#include "wintypes.h"

typedef void (*GcRxFunctionPtr)();

struct OdEdCommandEntry {
  CString group;
  CString globalName;
  CString localName;
  int flags = 0;
  GcRxFunctionPtr handler = nullptr;
  HINSTANCE module = nullptr;
};

class OdEdCommandStack {
 public:
  // RTNORM; RTERROR when the global name is already in the stack or the
  // handler is missing.
  int addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                 GcRxFunctionPtr handler, HINSTANCE module = nullptr);
  // RTNORM; RTERROR when no such command is in that group.
  int removeCmd(const wchar_t* group, const wchar_t* globalName);
  int removeGroup(const wchar_t* group);
  // Drops what a module left in the stack when it is unloaded.
  void removeModule(HINSTANCE module);
  // The command called name (global name, with or without "_", or local
  // name), or null.
  const OdEdCommandEntry* lookup(const CString& name) const;
  // In the order they were added.
  const std::vector<OdEdCommandEntry>& commands() const { return m_commands; }
  void clear() { m_commands.clear(); }

 private:
  std::vector<OdEdCommandEntry> m_commands;
};

OdEdCommandStack* odedRegCmds();
