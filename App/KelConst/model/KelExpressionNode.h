// The parameter expression evaluator: decimal numbers, + - * /, blanks and
// parentheses. A text splits at its last operator of the lowest precedence;
// with parentheses only the last group decides the split, so some texts get
// values that differ from the usual precedence ("(1+2)*3+4" is 21).
#pragma once

#include <string>

#include "KelPtrArrays.h"

// Texts longer than this are refused rather than cut.
const int KEL_EXPRESSION_GUARD = 4096;

class KelExpressionNode : public CObject {
 public:
  KelExpressionNode();
  ~KelExpressionNode() override = default;

  // 1 when this node and every node below it were built.
  virtual int Parse(std::wstring text, KelExpressionNodePtrArray* owner);
  // The same for a text without ")".
  virtual int ParseFlat(std::wstring text, KelExpressionNodePtrArray* owner);
  virtual double Evaluate();
  // Deletes both subtrees, children first, and clears the links.
  void DeleteChildren();

  static int FindLast(const std::wstring& text, wchar_t c);
  static int FindFirst(const std::wstring& text, wchar_t c);
  static void Left(const std::wstring& source, std::wstring& destination, int n);
  static void Right(const std::wstring& source, std::wstring& destination, int n);
  static void Mid(const std::wstring& source, std::wstring& destination, int i, int n);
  // Blanks (U+0020) only; a text of blanks only is left unchanged.
  static void TrimRight(std::wstring& text);
  static void TrimLeft(std::wstring& text);

  const std::wstring& GetOperator() const { return m_strOperator; }
  double GetValue() const { return m_dValue; }

 private:
  int Split(const std::wstring& left, wchar_t op, const std::wstring& right, KelExpressionNodePtrArray* owner);

  std::wstring m_strOperator;
  double m_dValue;
  KelExpressionNode* m_pLeft;
  KelExpressionNode* m_pRight;
  std::wstring m_strText;
};

// The value of the text, or 0.0 when it cannot be parsed.
double EvaluateExpression(CString text);
