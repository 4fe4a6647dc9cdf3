// How the main window's source-file list draws one unit. The row's text is
// the unit's check-list line split at ";": Included, file name, last update,
// file date, status. Each field is centred under the header section to the
// right of its column (the file name, left-aligned, excepted); the Included
// field prints no text but the ignored-unit mark when it reads false. Text is
// navy, purple for an ignored unit, white on a selected row, and red on every
// row whose status is "Error" in any letter case, selected or not. With
// relative paths the file name is shown relative to the project's folder.
// A field wider than its column is cut to it with an ellipsis, at the start
// of the file name (its folders go first, its own name stays), at the end of
// the others: no text runs into the next column, at any column width.
#pragma once

#include <QColor>
#include <Qt>
#include <array>
#include <functional>
#include <string>
#include <vector>

struct TSourceRowRun {
  int X;  // from the left of the row's rectangle
  std::string Text;
  QColor Color;
};

struct TSourceRowLook {
  bool Ignored = false;  // the mark of an ignored unit is drawn at MarkX
  int MarkX = 0;
  std::vector<TSourceRowRun> Runs;
};

// How the list's font measures a text, and cuts one to at most a width with
// an ellipsis where Mode says (the text itself when it fits).
struct TRowFont {
  std::function<int(const std::string&)> Width;
  std::function<std::string(const std::string&, int Width, Qt::TextElideMode Mode)> Elided;
};

// Fields: the row split at ";". ColumnLefts: the x offset of each field's
// column; SectionWidths: the widths of the header's six sections, field i's
// column being as wide as section i + 1. RelativeTo: the project's folder
// when paths are shown relative to it, else empty.
TSourceRowLook SourceRowLook(const std::vector<std::string>& Fields, const std::array<int, 5>& ColumnLefts,
                             const std::array<int, 6>& SectionWidths, const TRowFont& Font, bool Selected,
                             const std::string& RelativeTo);
