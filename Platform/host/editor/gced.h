// The host's editor interface under the names the plug-in calls: prompts,
// printing, alerts, host commands, system variables, selection sets, file
// search, coordinate conversion and the LISP interface.
//
// Points handed in or out are three doubles in the current UCS (the database
// is in world coordinates). Results are the RT codes of DbResbuf.h: RTNORM on
// success, RTCAN when the user cancelled, RTERROR on failure, RTNONE for Enter
// at a point or distance prompt, RTKWORD for a keyword after gcedInitGet.
// An output argument is written only when RTNORM is returned.
#pragma once

#include "CString.h"
#include "DbResbuf.h"

// --- printing and alerts
// Prints text on the command line and records it.
int gcutPrintText(const CString& text);
// Formats with the Windows meaning of wide formats ("%s" a wide string, "."
// decimal point whatever the locale) and prints.
template <class... Args>
int gcutPrintf(const wchar_t* format, const Args&... args) {
  const CFormatArg list[] = {CFormatArg(args)..., CFormatArg()};
  return gcutPrintText(CString(CString::FormatList(format, list, sizeof...(Args)).c_str()));
}
// An alert box: recorded and printed as a line; answers at once.
int gcedAlert(const wchar_t* text);

// --- prompts (each takes the next answer of the input; see EditorRecorder)
// cronly non-zero: blanks allowed (the input ends with Enter only); zero: the
// answer ends at the first blank. The answer is cut to bufLen - 1 characters.
int gcedGetString(int cronly, const wchar_t* prompt, wchar_t* result, int bufLen);
// A point; base (or null) is the point "@" answers are relative to.
int gcedGetPoint(const double* base, const wchar_t* prompt, double* result);
// The other corner of a window from base (required).
int gcedGetCorner(const double* base, const wchar_t* prompt, double* result);
// A distance: a number, or a point whose distance from base is taken.
int gcedGetDist(const double* base, const wchar_t* prompt, double* result);
// An angle in radians: a number in degrees, or a point seen from base.
int gcedGetAngle(const double* base, const wchar_t* prompt, double* result);
int gcedGetOrient(const double* base, const wchar_t* prompt, double* result);
// Keywords ("Handle _Handle": local names, then after "_" the global ones)
// for the next prompt only; flag 128 also takes any text as a keyword.
int gcedInitGet(int flags, const wchar_t* keywords);
// Picks one entity at a point: RTNORM with its name and the pick point,
// RTERROR when nothing lies within the pick aperture, RTCAN, RTKWORD.
int gcedEntSel(const wchar_t* prompt, gds_name entity, double* point);

// --- host commands
// Pairs of value type and value ending with 0: RTSTR (const wchar_t*),
// RT3DPOINT (const double*, three doubles), RTREAL and RTANG (double),
// RTSHORT (int). Runs one complete command: RTNORM, or RTERROR when the
// arguments do not fit, with no effect at all.
int gcedCommand(int type, ...);

// --- system variables: integers as RTSHORT, CLAYER as RTSTR (a copy the
// caller frees with odutDelString or by releasing the node).
int gcedGetVar(const wchar_t* name, resbuf* result);
// RTERROR, with no change, for an unknown name, a wrong type or a value out
// of range.
int gcedSetVar(const wchar_t* name, const resbuf* value);

// --- selection sets (points in the current UCS)
// mode "c" crossing or "w" window with two corners; null or "" picks at pt1.
// RTERROR when nothing was selected. filter must be null.
int gcedSSGet(const wchar_t* mode, const double* pt1, const double* pt2, const resbuf* filter, gds_name ss);
int gcedSSLength(const gds_name ss, LONG* length);
int gcedSSName(const gds_name ss, LONG index, gds_name entity);
int gcedSSFree(const gds_name ss);

// --- files: the name as given, then each search folder; RTNORM with the full path.
int gcedFindFile(const wchar_t* name, wchar_t* result, int bufLen = 512);

// --- coordinates: positions (displacement 0) or vectors (non-zero)
int gcdbUcs2Wcs(const double* from, double* to, int displacement = 0);
int gcdbWcs2Ucs(const double* from, double* to, int displacement = 0);

// --- LISP interface
// Defines a LISP function of the calling module in this document: RTNORM,
// or 0 when the host refuses.
int gcedDefun(const wchar_t* name, int code);
int gcedGetFunCode();
// The arguments of the running call (the host's list; do not release).
resbuf* gcedGetArgs();
int gcedRetT();
int gcedRetNil();
int gcedRetVoid();
int gcdbFail(const wchar_t* message);

// --- user interface library
class CWnd;
// The host's main window; our host has none (dialogs get no parent).
CWnd* gcedGetGcadFrame();
// Called once per attach by a module that uses the host's UI library.
void InitGcUiDLL();
int InitGcUiDLLCount();
