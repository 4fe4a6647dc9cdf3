// Conditional directives ({$IFDEF X}, {$IF ...}, {$ELSE}, {$ELSEIF ...},
// {$ENDIF}, {$IFEND}) between two places of a unit's code, read as the
// compiler reads them: in brace and parenthesis-star comments whose text
// begins with "$".
#pragma once

class TSourceScanner;

enum class TDirective { Open, Else, ElseIf, Close, Other };

// What follows a place where code is read: the next code character that is
// not a blank, the next directive, or the end of the code (the text after
// the final end, a construct left open, the end of the text).
struct TEvent {
  enum TType { End, Code, Directive } Type = End;
  int Pos = -1;   // first character
  int Last = -1;  // last character
  TDirective Kind = TDirective::Other;
};

// From must be a place where code is read: a comment met on the way is then
// known to open there.
TEvent NextEvent(const TSourceScanner& S, int From);

// The nesting of conditional blocks at To, counted from From; -1 when a
// branch or the end of a block that was open at From comes first, To then
// standing under other conditions than From.
int DirectiveDepth(const TSourceScanner& S, int From, int To);
