// The one test-facing interface of the editor: everything the host shows or
// is asked (host commands with their typed arguments, printed text, prompts
// with their answers, message boxes, alerts, LISP results) is recorded here in
// order; the scripted answers, the forced command results, the refused LISP
// definition and the host settings (pick aperture, file search folders) are
// set here. gcad uses the same object to print the command line, but keeps
// no record: a session's memory and a command's cost must not grow with the
// commands run before it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "CString.h"
#include "EditorInput.h"

// One typed argument of a host command.
struct EditorCommandArg {
  int type = 0;  // 5005 string, 5009 point, 5001 real, 5004 angle, 5003 short
  CString text;
  double point[3] = {0.0, 0.0, 0.0};
  double real = 0.0;
  int integer = 0;

  static EditorCommandArg String(const CString& s);
  static EditorCommandArg Point(double x, double y, double z = 0.0);
  static EditorCommandArg Real(double v);
  static EditorCommandArg Angle(double v);
  // The argument as a person would read it: a string quoted, a point "(x,y,z)".
  CString Describe() const;
};

struct EditorEvent {
  enum Kind {
    kCommand,     // text: command name; args: every argument; result: what the call returned
    kPrint,       // text: what was printed
    kPrompt,      // text: the prompt; detail: the answer as typed ("*cancel*", "<result N>", "<no input>")
    kMessageBox,  // text, detail: caption
    kAlert,       // text
    kLispCall,    // text: function name; detail: the result "T", "nil", "void" or "none"
    kLispFail,    // text: the message given to gcdbFail
    kError        // text: a host error line (unknown command, bad input, no input left...)
  };
  Kind kind = kPrint;
  CString text;
  CString detail;
  std::vector<EditorCommandArg> args;
  int result = 0;
};

class EditorRecorder {
 public:
  static EditorRecorder& Instance();

  // Forgets the record, answers, hooks and settings (not the drawing).
  void Clear();
  // Whether events and the transcript are kept (the default, for tests). Off,
  // only the error count and the last LISP result are kept.
  void SetKeeping(bool keep) { m_keep = keep; }

  // --- the record
  const std::vector<EditorEvent>& Events() const { return m_events; }
  std::vector<EditorEvent> EventsOf(EditorEvent::Kind kind) const;
  // Every host command as one line: name, then the arguments ("_erase" (1,2,0) "").
  std::vector<CString> CommandLines() const;
  // The command line as a person saw it: prompts, answers, printed text, boxes.
  const CString& Transcript() const { return m_transcript; }
  // The last LISP call's result ("T", "nil", "void", "none"), "" when none ran.
  CString LastLispResult() const;
  // Host errors reported since Clear (unknown commands, bad input, no input left).
  int ErrorCount() const;

  // --- scripted input: each prompt takes the next answer
  void PushAnswer(const EditorAnswer& answer) { m_queue.Push(answer); }
  void PushAnswers(std::initializer_list<EditorAnswer> answers);
  size_t PendingAnswers() const { return m_queue.Size(); }
  // Another source (gcad's script or terminal); nullptr returns to the queue.
  void SetInputSource(EditorInputSource* source) { m_source = source; }
  // Called when a prompt finds no answer left; the prompt then answers RTCAN.
  void SetNoInputHandler(std::function<void(const CString& prompt)> handler) { m_noInput = std::move(handler); }

  // --- hooks
  // The named command (any prefix and case) returns this result without effect.
  void ForceCommandResult(const CString& command, int result);
  void ClearForcedResults() { m_forced.clear(); }
  // The n-th gcedDefun from now on (1 = the next one) is refused; 0 refuses none.
  void RefuseDefun(int n) { m_refuseDefun = n; }

  // --- host settings
  void SetPickAperture(double units) { m_aperture = units; }
  double PickAperture() const { return m_aperture; }
  // Folders gcedFindFile searches after the name as given.
  void SetSearchFolders(const std::vector<CString>& folders) { m_folders = folders; }
  const std::vector<CString>& SearchFolders() const { return m_folders; }
  // Echo of the command line (gcad prints to the console); none by default.
  void SetOutputSink(std::function<void(const CString& text)> sink) { m_sink = std::move(sink); }

  // --- used by the host itself
  static constexpr size_t kNotKept = static_cast<size_t>(-1);
  // Returns the event's place for SetDetail/SetResult, kNotKept when not kept.
  size_t Record(const EditorEvent& event);
  void SetDetail(size_t index, const CString& detail);
  void SetResult(size_t index, int result);
  // Records an event of this kind and text and shows the line given.
  void RecordShown(EditorEvent::Kind kind, const CString& text, const CString& shown,
                   const CString& detail = CString());
  void Show(const CString& text);   // appends to the transcript and the sink
  void Error(const CString& line);  // a host error line, recorded and shown
  bool TakeAnswer(const CString& prompt, EditorAnswer& answer);
  bool ForcedResult(const CString& command, int& result) const;
  bool NextDefunRefused();

 private:
  EditorRecorder() = default;

  std::vector<EditorEvent> m_events;
  CString m_transcript;
  bool m_keep = true;
  int m_errors = 0;
  CString m_lastLisp;
  EditorAnswerQueue m_queue;
  EditorInputSource* m_source = nullptr;
  std::function<void(const CString&)> m_noInput;
  std::function<void(const CString&)> m_sink;
  std::map<std::wstring, int> m_forced;
  int m_refuseDefun = 0;
  double m_aperture = 1.0;
  std::vector<CString> m_folders;
};

// Command names and options compare without case and without the "_", "-",
// "." prefixes.
CString EditorCommandKey(const CString& name);
