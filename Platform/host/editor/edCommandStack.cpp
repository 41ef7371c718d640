/*
 * Keeps the host's command table as a vector in the order commands were added, comparing names
 * through EditorCommandKey so that case does not matter. Applications add commands singly or from
 * a table. Commands leave by group and name, by whole group, or by the module that added them.
 * lookup turns a typed name into an entry. It returns a pointer into the vector, which stays valid
 * only until the next add, remove or clear.
 */
#include "edCommandStack.h"

#include "DbResbuf.h"
#include "EditorRecorder.h"

int OdEdCommandStack::addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                                 GcRxFunctionPtr handler, HINSTANCE module) {
  // An empty global name or a missing handler is refused before the duplicate scan. A null group
  // or local name is accepted and given a default below.
  if (!globalName || !*globalName || !handler) return RTERROR;
  CString key = EditorCommandKey(globalName);
  // Only global names must be unique, so two commands may share a local name; lookup then finds
  // the one added first.
  for (const OdEdCommandEntry& c : m_commands)
    if (EditorCommandKey(c.globalName) == key) return RTERROR;
  OdEdCommandEntry e;
  e.group = group ? group : L"";
  e.globalName = globalName;
  e.localName = localName ? localName : globalName;
  e.flags = flags;
  e.handler = handler;
  e.module = module;
  m_commands.push_back(e);
  return RTNORM;
}

int OdEdCommandStack::removeCmd(const wchar_t* group, const wchar_t* globalName) {
  CString g(group ? group : L"");
  CString key = EditorCommandKey(globalName ? globalName : L"");
  for (auto it = m_commands.begin(); it != m_commands.end(); ++it) {
    // Group and name must both match. Only the first match is erased, which is enough because
    // addCommand keeps global names unique.
    if (it->group.CompareNoCase(g) == 0 && EditorCommandKey(it->globalName) == key) {
      m_commands.erase(it);
      return RTNORM;
    }
  }
  return RTERROR;
}

int OdEdCommandStack::removeGroup(const wchar_t* group) {
  CString g(group ? group : L"");
  size_t before = m_commands.size();
  for (auto it = m_commands.begin(); it != m_commands.end();)
    it = it->group.CompareNoCase(g) == 0 ? m_commands.erase(it) : it + 1;
  // Success means at least one command went; an unknown or empty group gives RTERROR.
  return before != m_commands.size() ? RTNORM : RTERROR;
}

void OdEdCommandStack::removeModule(HINSTANCE module) {
  // A null module would match every command added without one, so it removes nothing.
  if (!module) return;
  for (auto it = m_commands.begin(); it != m_commands.end();) it = it->module == module ? m_commands.erase(it) : it + 1;
}

const OdEdCommandEntry* OdEdCommandStack::lookup(const CString& name) const {
  CString key = EditorCommandKey(name);
  if (key.IsEmpty()) return nullptr;
  // The global name first: "_NAME" must never reach a translated local name.
  for (const OdEdCommandEntry& c : m_commands)
    if (EditorCommandKey(c.globalName) == key) return &c;
  CString typed(name);
  typed.Trim();
  // A leading underscore asks for a global name only: once that search fails, local names are not
  // tried.
  if (typed[0] == L'_') return nullptr;
  for (const OdEdCommandEntry& c : m_commands)
    if (EditorCommandKey(c.localName) == key) return &c;
  return nullptr;
}

OdEdCommandStack* odedRegCmds() {
  // A function-local static, built on the first call: every caller shares this one stack.
  static OdEdCommandStack stack;
  return &stack;
}
