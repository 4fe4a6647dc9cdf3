/*
 * Builds the drawing plan for one source-list row. Field 0 sets only the ignored mark and its x,
 * field 1 becomes a left-aligned path run, and fields 2 to 4 become runs centred in their columns.
 * Every run shares one colour, chosen from the selection, the inclusion and the status.
 */
#include "SourceRow.h"

#include <algorithm>

#include "Colors.h"
#include "HostPaths.h"
#include "Lumbrick.h"
#include "StringHelpers.h"
#include "SysUtils.h"

namespace {
// Room kept free between the texts of two columns side by side.
constexpr int kColumnGap = 4;
}  // namespace

TSourceRowLook SourceRowLook(const std::vector<std::string>& Fields, const std::array<int, 5>& ColumnLefts,
                             const std::array<int, 6>& SectionWidths, const TRowFont& Font, bool Selected,
                             const std::string& RelativeTo) try {
  TSourceRowLook look;
  const bool included = !Fields.empty() && StringToBool(Fields[0]);
  const bool error = Fields.size() > 4 && LowerCase(Fields[4]) == "error";
  QColor color = Selected ? clWhite : included ? clNavy : clPurple;
  // Red is set after the selection choice, so an error row stays red even when it is selected.
  if (error) color = clRed;
  // A row holds five fields; a sixth would have no column.
  for (std::size_t i = 0; i < Fields.size() && i < ColumnLefts.size(); ++i) {
    if (i == 0) {
      look.Ignored = !included;
      look.MarkX = ColumnLefts[0];
      continue;
    }
    const int column = SectionWidths[i + 1];
    const int room = std::max(column - kColumnGap, 0);
    if (i == 1) {
      const std::string path = RelativeTo.empty() ? Fields[1] : ExtractRelativePath(RelativeTo, Fields[1]);
      look.Runs.push_back({ColumnLefts[1], Font.Elided(path, room, Qt::ElideLeft), color});
      continue;
    }
    const std::string text = Font.Elided(Fields[i], room, Qt::ElideRight);
    // The text is centred over the full column width, not the room: a 100-wide column with 60-wide
    // text starts at its left plus 20.
    look.Runs.push_back({ColumnLefts[i] + (column - Font.Width(text)) / 2, text, color});
  }
  return look;
} catch (...) {
  VIX->Push("Function SourceRowLook");
  throw;
}
