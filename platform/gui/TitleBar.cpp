#include "TitleBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Window managers centre the title on the bar, between the window's icon
// on one side and its buttons (minimize, maximize, close) on the other:
// each side keeps room for three buttons about a line wide, their spacing
// and the bar's edge, some five lines.
constexpr int kLinesEachSide = 5;

}  // namespace

int TitleBarWidth(const QWidget& window) {
  // The program cannot ask the window manager for its title font; window
  // managers draw the desktop's font in bold (the font Qt's own message box
  // measures its title with, which a platform theme may set).
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(window.windowTitle()) + 2 * kLinesEachSide * metrics.height();
  const QScreen* screen = window.screen();
  return screen ? std::min(width, screen->availableGeometry().width()) : width;
}
