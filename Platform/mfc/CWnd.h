// Windows of the headless dialog framework. A window (HWND) is the state the
// framework keeps: class, id, style, text, items, parent and children. A CWnd
// object is attached to a window: the dialog or page that created it, or the
// member control bound to it by DDX_Control. Notifications go synchronously
// to the parent's message map; every one is traced to the UI driver first.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "KelMessageBox.h"
#include "KelWinDefs.h"

class CCmdTarget;
class CWnd;
class CDC;
class CDataExchange;

// Message maps: a table per class, chained to the base class's table. Each
// entry calls its handler through a small function made by the macro.
typedef LRESULT (*KelMsgThunk)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  KelMsgThunk pfn;
};
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, nullptr }                                                                          \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                           \
  }

// Command notifications: handlers are "void Handler()", given as &Class::Handler.
#define ON_CONTROL(code, id, memberFxn)                                                                       \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { \
     (static_cast<ThisClass*>(t)->*(memberFxn))();                                                            \
     return 0;                                                                                                \
   }},
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)

// Window messages, handled by the handlers of CWnd's names
// (BOOL OnEraseBkgnd(CDC*), void OnSysColorChange(), int OnCreate(LPCREATESTRUCT)).
#define ON_WM_ERASEBKGND()                                               \
  {WM_ERASEBKGND, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT { \
     CDC dc;                                                             \
     dc.Attach(reinterpret_cast<HDC>(w));                                \
     LRESULT r = static_cast<ThisClass*>(t)->OnEraseBkgnd(&dc);          \
     dc.Detach();                                                        \
     return r;                                                           \
   }},
#define ON_WM_SYSCOLORCHANGE()                                             \
  {WM_SYSCOLORCHANGE, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(t)->OnSysColorChange();                       \
     return 0;                                                             \
   }},
#define ON_WM_CREATE()                                                                 \
  {WM_CREATE, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {                   \
     return static_cast<ThisClass*>(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l)); \
   }},
// The reflected WM_DRAWITEM that an owner-drawn control gets back from its
// parent; it calls the virtual DrawItem.
#define ON_WM_DRAWITEM_REFLECT()                                                         \
  {WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT { \
     static_cast<ThisClass*>(t)->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(l));        \
     return TRUE;                                                                        \
   }},

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // The first entry for this message, code and id along the class chain.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
  friend class CWnd;
};

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The CWnd attached to a window: its owner, or a wrapper of the control's class.
  static CWnd* FromHandle(HWND hWnd);

  void SetWindowText(LPCWSTR lpszString);
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  void GetClientRect(LPRECT lpRect) const;
  int GetDlgCtrlID() const;
  CWnd* GetDlgItem(int nID) const;
  CWnd* GetParent() const;
  void Invalidate(BOOL bErase = TRUE) { (void)bErase; }

  BOOL Attach(HWND hWnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  virtual BOOL DestroyWindow();

  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  int MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption = nullptr, UINT nType = MB_OK);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void PreSubclassWindow();
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSysColorChange();
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

  // Modal state, set by EndDialog and by a sheet's OK and Cancel; the UI
  // driver runs a modal window until it has ended.
  void KelEndModal(int nResult);
  bool KelModalEnded() const { return m_bModalEnded; }
  int KelModalResult() const { return m_nModalResult; }

 protected:
  // Runs the message map entry for a message; false when the class has none.
  bool KelDispatch(UINT nMessage, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  void KelResetModal() {
    m_bModalEnded = false;
    m_nModalResult = 0;
  }

 private:
  bool m_bModalEnded = false;
  int m_nModalResult = 0;
};
