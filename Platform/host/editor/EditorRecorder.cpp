/*
 * Keeps the editor's record: events with their results, a transcript of the text shown, an error
 * count and the last Lisp result. It also holds the controls tests use: queued answers or another
 * input source, forced command results and a countdown that refuses a defun. One instance is
 * shared through Instance. Message boxes are wired into it when the program starts.
 */
#include "EditorRecorder.h"

#include "KelUiDriver.h"

EditorCommandArg EditorCommandArg::String(const CString& s) {
  EditorCommandArg a;
  // Each constructor sets its own type code, and Describe switches on the same codes.
  a.type = 5005;
  a.text = s;
  return a;
}

EditorCommandArg EditorCommandArg::Point(double x, double y, double z) {
  EditorCommandArg a;
  a.type = 5009;
  a.point[0] = x;
  a.point[1] = y;
  a.point[2] = z;
  return a;
}

EditorCommandArg EditorCommandArg::Real(double v) {
  EditorCommandArg a;
  a.type = 5001;
  a.real = v;
  return a;
}

EditorCommandArg EditorCommandArg::Angle(double v) {
  // Built from Real so the value lands in real; only the type differs, and Describe wraps it in
  // angle brackets.
  EditorCommandArg a = Real(v);
  a.type = 5004;
  return a;
}

// Example: Point(1, 2, 0) describes as "(1,2,0)" and Real(12.5) as "12.5"; an unknown type shows
// as "?" followed by its code.
CString EditorCommandArg::Describe() const {
  switch (type) {
    case 5005:
      return L"\"" + text + L"\"";
    case 5009:
      return L"(" + EditorFormatReal(point[0]) + L"," + EditorFormatReal(point[1]) + L"," + EditorFormatReal(point[2]) +
             L")";
    case 5001:
      return EditorFormatReal(real);
    case 5004:
      return L"<" + EditorFormatReal(real) + L">";
    case 5003: {
      CString s;
      s.Format(L"%d", integer);
      return s;
    }
    default: {
      CString s;
      s.Format(L"?%d", type);
      return s;
    }
  }
}

namespace {
// Every message box the platform shows is recorded and printed as a line.
struct MessageBoxSinkInstaller {
  // This global object's constructor registers the sink at start-up. Each box is recorded as a
  // kMessageBox event with its caption as detail, and shown on its own line with the caption in
  // brackets.
  MessageBoxSinkInstaller() {
    KelSetMessageBoxSink([](const CString& text, const CString& caption) {
      EditorRecorder::Instance().RecordShown(EditorEvent::kMessageBox, text, L"\n[" + caption + L"] " + text + L"\n",
                                             caption);
    });
  }
} g_installSink;
}  // namespace

EditorRecorder& EditorRecorder::Instance() {
  // Created on first use and shared by every caller.
  static EditorRecorder recorder;
  return recorder;
}

// Resets the record and every test control, and turns keeping back on; the display sink set in
// m_sink is left as it is.
void EditorRecorder::Clear() {
  m_events.clear();
  m_transcript.Empty();
  m_keep = true;
  m_errors = 0;
  m_lastLisp.Empty();
  m_queue.Clear();
  m_source = nullptr;
  m_noInput = nullptr;
  m_forced.clear();
  m_refuseDefun = 0;
  m_aperture = 1.0;
  m_folders.clear();
}

std::vector<EditorEvent> EditorRecorder::EventsOf(EditorEvent::Kind kind) const {
  std::vector<EditorEvent> out;
  for (const EditorEvent& e : m_events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

// Example: a "_line" event with Point(0,0,0) and Point(1,1,0) gives "_line (0,0,0) (1,1,0)".
std::vector<CString> EditorRecorder::CommandLines() const {
  std::vector<CString> out;
  for (const EditorEvent& e : m_events) {
    if (e.kind != EditorEvent::kCommand) continue;
    CString line = e.text;
    for (const EditorCommandArg& a : e.args) line += L" " + a.Describe();
    out.push_back(line);
  }
  return out;
}

CString EditorRecorder::LastLispResult() const { return m_lastLisp; }

int EditorRecorder::ErrorCount() const { return m_errors; }

size_t EditorRecorder::Record(const EditorEvent& event) {
  // The error count and the last Lisp result are updated even while events are not kept.
  if (event.kind == EditorEvent::kError) ++m_errors;
  if (event.kind == EditorEvent::kLispCall) m_lastLisp = event.detail;
  if (!m_keep) return kNotKept;
  m_events.push_back(event);
  return m_events.size() - 1;
}

void EditorRecorder::SetDetail(size_t index, const CString& detail) {
  // Indexes beyond the list are ignored.
  if (index < m_events.size()) m_events[index].detail = detail;
}

void EditorRecorder::SetResult(size_t index, int result) {
  if (index < m_events.size()) m_events[index].result = result;
}

void EditorRecorder::PushAnswers(std::initializer_list<EditorAnswer> answers) {
  for (const EditorAnswer& a : answers) m_queue.Push(a);
}

void EditorRecorder::ForceCommandResult(const CString& command, int result) {
  // Keyed by EditorCommandKey, so "_line", "-LINE" and "line" share one entry, and a later call
  // overwrites it.
  m_forced[EditorCommandKey(command).str()] = result;
}

bool EditorRecorder::ForcedResult(const CString& command, int& result) const {
  auto it = m_forced.find(EditorCommandKey(command).str());
  if (it == m_forced.end()) return false;
  result = it->second;
  return true;
}

bool EditorRecorder::NextDefunRefused() {
  // Counts down: with m_refuseDefun at 2, the first call answers false, the second true, and every
  // later call false.
  if (m_refuseDefun <= 0) return false;
  return --m_refuseDefun == 0;
}

void EditorRecorder::Show(const CString& text) {
  // The transcript grows only while keeping is on; the sink sees all text.
  if (m_keep) m_transcript += text;
  if (m_sink) m_sink(text);
}

void EditorRecorder::RecordShown(EditorEvent::Kind kind, const CString& text, const CString& shown,
                                 const CString& detail) {
  EditorEvent e;
  e.kind = kind;
  e.text = text;
  e.detail = detail;
  Record(e);
  Show(shown);
}

void EditorRecorder::Error(const CString& line) { RecordShown(EditorEvent::kError, line, L"\n" + line + L"\n"); }

bool EditorRecorder::TakeAnswer(const CString& prompt, EditorAnswer& answer) {
  // A source that was set takes precedence over the queue.
  EditorInputSource* source = m_source ? m_source : &m_queue;
  if (source->Next(prompt, answer)) return true;
  // The prompt quoted on the message's one line: its line breaks dropped.
  CString shown(prompt);
  shown.Trim(L"\r\n");
  shown.Replace(L'\r', L' ');
  shown.Replace(L'\n', L' ');
  // When no answer is left, the error is recorded and shown before the no-input callback runs.
  Error(L"No input left for the prompt \"" + shown + L"\".");
  if (m_noInput) m_noInput(prompt);
  return false;
}

CString EditorCommandKey(const CString& name) {
  CString key(name);
  key.Trim();
  int i = 0;
  while (i < key.GetLength() && (key[i] == L'_' || key[i] == L'-' || key[i] == L'.')) ++i;
  key = key.Mid(i);
  key.MakeUpper();
  return key;
}
