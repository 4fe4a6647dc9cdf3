// Conditional directives read between two places of a unit's code
// (ConditionalDirectives.h).
#include <algorithm>
#include <cctype>
#include <string>

#include "ConditionalDirectives.h"
#include "Lumbrick.h"
#include "SourceScanner.h"
#include "StringHelpers.h"

namespace {

// The kind of the directive whose name starts at index I of Text.
TDirective DirectiveKind(const std::string& Text, std::size_t I) try {
  // Letters only are gathered and upper-cased, so "{$ifdef X}" and "{$IfDef X}" both give IFDEF,
  // and the blank ends the name.
  std::string name;
  for (; I < Text.size() && std::isalpha(static_cast<unsigned char>(Text[I])); ++I)
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(Text[I])));
  if (name == "IF" || name == "IFDEF" || name == "IFNDEF" || name == "IFOPT") return TDirective::Open;
  if (name == "ELSE") return TDirective::Else;
  if (name == "ELSEIF") return TDirective::ElseIf;
  if (name == "ENDIF" || name == "IFEND") return TDirective::Close;
  return TDirective::Other;
} catch (...) {
  VIX->Push("Function DirectiveKind");
  throw;
}

}  // namespace

TEvent NextEvent(const TSourceScanner& S, int From) try {
  const std::string& t = S.Text;
  const int n = static_cast<int>(t.size());
  for (int p = std::max(From, 1); p <= n;) {
    const char c = t[p - 1];
    if (IsBlank(c)) {
      ++p;
      continue;
    }
    const int status = S.CharStatus(p);
    if ((status == 2 && c == '{') || (status == 4 && c == '(')) {
      const bool brace = c == '{';
      // A 0-based index: "{" at position p leaves t[p] right after it, while "(*" needs one more;
      // for "{$ELSE}" at p=5, body=5 holds '$'.
      const std::size_t body = brace ? p : p + 1;  // the index after "{" or "(*"
      const std::size_t close = brace ? t.find('}', body) : t.find("*)", body);
      // A comment that is never closed ends the reading with an End event.
      if (close == std::string::npos) return {};
      // The 1-based position of the closing "}" or of the ")" in "*)".
      const int last = static_cast<int>(close) + (brace ? 1 : 2);
      if (body < t.size() && t[body] == '$') return {TEvent::Directive, p, last, DirectiveKind(t, body + 1)};
      p = last + 1;
    } else if (status == 3) {
      while (p <= n && S.CharStatus(p) == 3) ++p;
    } else if (status == 0 || status == 1) {
      return {TEvent::Code, p, p};
    } else {
      // Any other status stops the reading with an End event.
      return {};
    }
  }
  return {};
} catch (...) {
  VIX->Push("Function NextEvent");
  throw;
}

int DirectiveDepth(const TSourceScanner& S, int From, int To) try {
  int depth = 0;
  // Each search resumes after the previous event's last character and stops at the first event at
  // or past To.
  for (TEvent e = NextEvent(S, From); e.Type != TEvent::End && e.Pos < To; e = NextEvent(S, e.Last + 1)) {
    if (e.Type != TEvent::Directive || e.Kind == TDirective::Other) continue;
    // Else and ElseIf leave the depth as it is; at depth 0 they, like Close, give -1: "{$ENDIF}"
    // alone between From and To gives -1, while "{$IFDEF A}{$ENDIF}" gives 0.
    if (e.Kind == TDirective::Open)
      ++depth;
    else if (depth == 0)
      return -1;
    else if (e.Kind == TDirective::Close)
      --depth;
  }
  return depth;
} catch (...) {
  VIX->Push("Function DirectiveDepth");
  throw;
}
