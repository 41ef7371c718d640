/*
 * Holds the host's integer system variables in a map keyed by trimmed upper-case name, each with
 * an inclusive range that Set enforces.
 */
#include "Sysvar.h"

namespace {
// So " pickstyle" and "PICKSTYLE" find the same entry.
std::wstring Key(const CString& name) {
  CString k(name);
  k.Trim();
  k.MakeUpper();
  return k.str();
}
}  // namespace

Sysvar& Sysvar::Instance() {
  static Sysvar vars;
  return vars;
}

void Sysvar::Reset() {
  m_vars = {
      {L"OSMODE", {0, 0, 32767}}, {L"CMDECHO", {1, 0, 1}},  {L"PICKSTYLE", {1, 0, 3}},
      {L"HIGHLIGHT", {1, 0, 1}},  {L"SNAPMODE", {0, 0, 1}}, {L"BLIPMODE", {0, 0, 1}},
  };
}

bool Sysvar::Has(const CString& name) const { return m_vars.count(Key(name)) != 0; }

int Sysvar::Get(const CString& name) const {
  auto it = m_vars.find(Key(name));
  return it == m_vars.end() ? 0 : it->second.value;
}

bool Sysvar::Set(const CString& name, int value) {
  auto it = m_vars.find(Key(name));
  // Bounds are inclusive: PICKSTYLE takes 0 to 3 and refuses 4.
  if (it == m_vars.end() || value < it->second.min || value > it->second.max) return false;
  it->second.value = value;
  return true;
}
