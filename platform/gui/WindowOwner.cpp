#include "WindowOwner.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

xcb_connection_t* X11() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The native window's id: Qt makes a new X window for one whose on-top state
// changed while it was hidden, which the widget's own id misses.
xcb_window_t NativeId(const QWidget& w) { return static_cast<xcb_window_t>(w.windowHandle()->winId()); }

void Write(xcb_connection_t* x11, const QWidget& Window, const QWidget& Owner) {
  const xcb_window_t owner = NativeId(Owner);
  xcb_change_property(x11, XCB_PROP_MODE_REPLACE, NativeId(Window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                      32, 1, &owner);
}

}  // namespace

void TellOwner(const QWidget& Window, const QWidget& Owner) {
  xcb_connection_t* x11 = X11();
  if (x11 == nullptr || Window.windowHandle() == nullptr || Owner.windowHandle() == nullptr) return;
  Write(x11, Window, Owner);
  xcb_flush(x11);
}

void TellOwnedWindows(const QWidget& Owner) {
  xcb_connection_t* x11 = X11();
  if (x11 == nullptr || Owner.windowHandle() == nullptr) return;
  bool told = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->parentWidget() != nullptr && w->parentWidget()->window() == &Owner &&
        w->windowHandle() != nullptr) {
      Write(x11, *w, Owner);
      told = true;
    }
  if (told) xcb_flush(x11);
}
