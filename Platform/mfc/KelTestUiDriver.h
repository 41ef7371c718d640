// The driver for tests: a list of steps (action lines as KelActionUiDriver.h
// defines them, or functions run on the open dialog), a trace of every
// notification, page event and message box, and the errors of the steps.
// It installs itself while it lives; drivers may end in any order.
//
//   KelTestUiDriver ui({"tab 詳細", "set Ｎ 40", "ok"});
//   EXPECT_EQ(sheet.DoModal(), IDOK);
//   EXPECT_EQ(ui.Trace(), (std::vector<CString>{...}));
#pragma once

#include <vector>

#include "KelActionUiDriver.h"
#include "KelUiDriverScope.h"

class KelTestUiDriver : public KelActionUiDriver {
 public:
  typedef std::function<void(CWnd& dialog)> Step;
  KelTestUiDriver();
  explicit KelTestUiDriver(std::vector<CString> lines);
  ~KelTestUiDriver() override;

  void Add(const CString& line);
  void Add(Step step);
  // Answers given to message boxes in turn (IDOK when none is left).
  void AnswerMessageBoxes(std::vector<int> answers) { m_answers = std::move(answers); }

  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  INT_PTR RunModal(CWnd& dialog) override;
  void OnUiEvent(const CString& event) override { m_trace.push_back(event); }

  const std::vector<CString>& Trace() const { return m_trace; }
  void ClearTrace() { m_trace.clear(); }
  // Trace lines that start with this prefix ("EN_", "On", "MessageBox").
  std::vector<CString> TraceOf(const CString& prefix) const;
  const std::vector<CString>& ErrorLines() const { return m_errors; }
  const std::vector<CString>& Printed() const { return m_printed; }
  int Remaining() const { return static_cast<int>(m_steps.size() - m_next); }

 protected:
  bool NextLine(CString& line) override;
  void Print(const CString& text) override { m_printed.push_back(text); }
  void ReportError(const CString& error) override;

 private:
  struct Entry {
    CString line;
    Step step;
  };
  std::vector<Entry> m_steps;
  size_t m_next = 0;
  std::vector<int> m_answers;
  size_t m_nextAnswer = 0;
  std::vector<CString> m_trace;
  std::vector<CString> m_errors;
  std::vector<CString> m_printed;
  KelUiDriverScope m_installed{this};
};
