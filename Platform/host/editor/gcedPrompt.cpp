// Prompts: each shows its text, takes the next answer and parses it as a
// user's typing would be read. A malformed answer is reported on one line and
// the prompt asks again, as a CAD host does.
#include <cmath>
#include <vector>

#include "EditorRecorder.h"
#include "DbTestHooks.h"
#include "gced.h"

namespace {

struct InitGet {
  int flags = 0;
  std::vector<CString> local, global;
};
InitGet g_initGet;

constexpr double kPi = 3.141592653589793;

// Takes the keywords set for this prompt.
InitGet TakeInitGet() {
  InitGet k = g_initGet;
  g_initGet = InitGet();
  return k;
}

// The global keyword the text names, or "" when it names none.
CString MatchKeyword(const InitGet& k, const CString& text) {
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return CString();
  for (size_t i = 0; i < k.local.size(); ++i) {
    const CString& kw = k.local[i];
    if (t.GetLength() <= kw.GetLength() && kw.Left(t.GetLength()).CompareNoCase(t) == 0)
      return i < k.global.size() ? k.global[i] : kw;
  }
  for (const CString& kw : k.global)
    if (kw.CompareNoCase(t) == 0 || (L"_" + kw).CompareNoCase(t) == 0) return kw;
  if (k.flags & 128) return t;
  return CString();
}

// Shows the prompt and takes one answer. RTNORM with the text typed, or the
// result the answer stands for (RTCAN for a cancel or when no input is left).
int Ask(const wchar_t* prompt, CString& text) {
  EditorRecorder& r = EditorRecorder::Instance();
  CString p(prompt ? prompt : L"");
  r.Show(p);
  EditorEvent e;
  e.kind = EditorEvent::kPrompt;
  e.text = p;
  const size_t index = r.Record(e);
  auto setDetail = [&](const CString& d) { r.SetDetail(index, d); };
  if (HostCallFaults::Instance().Fails(HostCall::kPrompt)) {
    setDetail(L"<failed>");
    r.Show(L"*Cancel*");
    return RTCAN;
  }
  EditorAnswer a;
  if (!r.TakeAnswer(p, a)) {
    setDetail(L"<no input>");
    return RTCAN;
  }
  if (a.kind == EditorAnswer::kCancel || (a.kind == EditorAnswer::kText && EditorIsCancelText(a.text))) {
    setDetail(L"*cancel*");
    r.Show(L"*Cancel*");
    return RTCAN;
  }
  if (a.kind == EditorAnswer::kResult) {
    CString d;
    d.Format(L"<result %d>", a.result);
    setDetail(d);
    return a.result;
  }
  setDetail(a.text);
  text = a.text;
  return RTNORM;
}

enum class Want { kPoint, kPick, kDist, kAngle };

// The shared loop of the point, pick, corner, distance and angle prompts.
int AskValue(Want want, const double* base, const wchar_t* prompt, double* out) {
  InitGet k = TakeInitGet();
  EditorRecorder& r = EditorRecorder::Instance();
  while (true) {
    CString text;
    int rc = Ask(prompt, text);
    if (rc != RTNORM) return rc;
    CString t(text);
    t.Trim();
    if (t.IsEmpty()) return want == Want::kPick ? RTERROR : RTNONE;  // Enter at a pick: nothing picked
    double pt[3];
    double v = 0.0;
    if (EditorParsePoint(t, base, pt)) {
      if (want == Want::kPoint || want == Want::kPick) {
        for (int i = 0; i < 3; ++i) out[i] = pt[i];
        return RTNORM;
      }
      double from[3] = {0.0, 0.0, 0.0};
      if (base) {
        for (int i = 0; i < 3; ++i) from[i] = base[i];
      } else {
        // No base: the point given is the first of two.
        for (int i = 0; i < 3; ++i) from[i] = pt[i];
        double second[3];
        int rc2 = AskValue(Want::kPoint, from, L"\nSecond point: ", second);
        if (rc2 != RTNORM) return rc2;
        for (int i = 0; i < 3; ++i) pt[i] = second[i];
      }
      const double dx = pt[0] - from[0], dy = pt[1] - from[1], dz = pt[2] - from[2];
      if (want == Want::kDist) {
        *out = std::sqrt(dx * dx + dy * dy + dz * dz);
      } else {
        double a = std::atan2(dy, dx);
        if (a < 0) a += 2 * kPi;
        *out = a;
      }
      return RTNORM;
    }
    if ((want == Want::kDist || want == Want::kAngle) && EditorParseReal(t, v)) {
      if (want == Want::kDist) {
        *out = v;
      } else {
        double a = std::fmod(v, 360.0);
        if (a < 0) a += 360.0;
        *out = a * kPi / 180.0;
      }
      return RTNORM;
    }
    if (!MatchKeyword(k, t).IsEmpty()) return RTKWORD;
    r.Error(want == Want::kPoint || want == Want::kPick ? L"Invalid point: " + t
            : want == Want::kDist                       ? L"Requires a distance or a point: " + t
                                                        : L"Requires an angle or a point: " + t);
  }
}

}  // namespace

int gcutPrintText(const CString& text) {
  EditorRecorder::Instance().RecordShown(EditorEvent::kPrint, text, text);
  return RTNORM;
}

int gcedAlert(const wchar_t* text) {
  CString t(text ? text : L"");
  EditorRecorder::Instance().RecordShown(EditorEvent::kAlert, t, L"\n[Alert] " + t + L"\n");
  return RTNORM;
}

int gcedInitGet(int flags, const wchar_t* keywords) {
  g_initGet = InitGet();
  g_initGet.flags = flags;
  CString list(keywords ? keywords : L"");
  bool global = false;
  int pos = 0;
  while (true) {
    CString word = list.Tokenize(L" ", pos);
    if (pos < 0) break;
    if (word[0] == L'_') {
      global = true;
      word = word.Mid(1);
      if (word.IsEmpty()) continue;
    }
    (global ? g_initGet.global : g_initGet.local).push_back(word);
  }
  return RTNORM;
}

int EditorGetWholeString(const wchar_t* prompt, CString& text) {
  TakeInitGet();
  return Ask(prompt, text);
}

int gcedGetString(int cronly, const wchar_t* prompt, wchar_t* result, int bufLen) {
  TakeInitGet();
  if (!result || bufLen <= 0) return RTERROR;
  CString text;
  int rc = Ask(prompt, text);
  if (rc != RTNORM) return rc;
  if (!cronly) {
    text.TrimLeft(L' ');
    int blank = text.FindOneOf(L" \t");
    if (blank >= 0) text = text.Left(blank);
  }
  int n = text.GetLength() < bufLen - 1 ? text.GetLength() : bufLen - 1;
  for (int i = 0; i < n; ++i) result[i] = text[i];
  result[n] = L'\0';
  return RTNORM;
}

int gcedGetPoint(const double* base, const wchar_t* prompt, double* result) {
  if (!result) return RTERROR;
  return AskValue(Want::kPoint, base, prompt, result);
}

int gcedGetCorner(const double* base, const wchar_t* prompt, double* result) {
  if (!base || !result) return RTERROR;
  return AskValue(Want::kPoint, base, prompt, result);
}

int gcedGetDist(const double* base, const wchar_t* prompt, double* result) {
  if (!result) return RTERROR;
  return AskValue(Want::kDist, base, prompt, result);
}

int gcedGetAngle(const double* base, const wchar_t* prompt, double* result) {
  if (!result) return RTERROR;
  return AskValue(Want::kAngle, base, prompt, result);
}

int gcedGetOrient(const double* base, const wchar_t* prompt, double* result) {
  if (!result) return RTERROR;
  return AskValue(Want::kAngle, base, prompt, result);
}

// Used by gcedEntSel, which shares the prompt reading.
int EditorAskPick(const wchar_t* prompt, double* point) { return AskValue(Want::kPick, nullptr, prompt, point); }
