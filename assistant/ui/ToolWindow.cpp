#include "ToolWindow.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "Lumbrick.h"

namespace {
// The property through which Qt's X11 platform takes window types of its own
// choosing, and its value for a toolbar window.
constexpr const char* kX11WindowType = "_q_xcb_wm_window_type";
constexpr int kX11Toolbar = 0x8;
}  // namespace

void MakeToolWindow(QWidget& Window, Qt::WindowFlags Extra) try {
  Window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Extra);
  // The platform reads the property whenever the flags are written to the
  // native window, its creation included: created now, so that the
  // property can be set, the window has its flags written once more before
  // it is first shown. The native window lives as long as the widget.
  Window.winId();
  QWindow& handle = *Window.windowHandle();
  handle.setProperty(kX11WindowType, kX11Toolbar);
  const Qt::WindowFlags flags = handle.flags();
  handle.setFlags(flags ^ Qt::WindowTitleHint);
  handle.setFlags(flags);
} catch (...) {
  VIX->Push("Procedure MakeToolWindow");
  throw;
}
