/*
 * Scripts the answers to modal dialogs and message boxes for tests. RunModal takes entries in
 * order from one shared cursor until the dialog reports it has ended, calling function steps on
 * the dialog and handing text lines to Perform; NextLine uses the same cursor but skips function
 * steps. Errors are kept here and also passed to the base class.
 */
#include "KelTestUiDriver.h"

#include "CPropertySheet.h"

KelTestUiDriver::KelTestUiDriver() = default;

KelTestUiDriver::KelTestUiDriver(std::vector<CString> lines) : KelTestUiDriver() {
  for (CString& l : lines) Add(l);
}

KelTestUiDriver::~KelTestUiDriver() = default;

void KelTestUiDriver::Add(const CString& line) { m_steps.push_back({line, nullptr}); }

void KelTestUiDriver::Add(Step step) { m_steps.push_back({CString(), std::move(step)}); }

int KelTestUiDriver::MessageBox(const CString& text, const CString& caption, UINT type) {
  // A queued answer replaces the result, while the base still handles the box as a plain MB_OK.
  if (m_nextAnswer < m_answers.size()) {
    KelActionUiDriver::MessageBox(text, caption, MB_OK);
    return m_answers[m_nextAnswer++];
  }
  return KelActionUiDriver::MessageBox(text, caption, (type & MB_TYPEMASK) == MB_OK ? MB_OK : type);
}

INT_PTR KelTestUiDriver::RunModal(CWnd& dialog) {
  while (!dialog.KelModalEnded()) {
    // Without this the loop would never end for a dialog that stays open.
    if (m_next >= m_steps.size()) {
      ReportError(L"no steps left for the open dialog; it is cancelled");
      if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog))
        sheet->KelPressCancel();
      else
        dialog.KelEndModal(IDCANCEL);
      break;
    }
    Entry& e = m_steps[m_next++];
    if (e.step) {
      e.step(dialog);
      continue;
    }
    CString error;
    if (!Perform(dialog, e.line, error)) ReportError(e.line + L": " + error);
  }
  return dialog.KelModalResult();
}

bool KelTestUiDriver::NextLine(CString& line) {
  while (m_next < m_steps.size()) {
    Entry& e = m_steps[m_next++];
    if (!e.step) {
      line = e.line;
      return true;
    }
  }
  return false;
}

void KelTestUiDriver::ReportError(const CString& error) {
  m_errors.push_back(error);
  KelActionUiDriver::ReportError(error);
}

std::vector<CString> KelTestUiDriver::TraceOf(const CString& prefix) const {
  std::vector<CString> out;
  for (const CString& t : m_trace)
    if (t.Left(prefix.GetLength()) == prefix) out.push_back(t);
  return out;
}
