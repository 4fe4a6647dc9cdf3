#include "DesktopStacking.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(strlen(name)), name), nullptr), &std::free);
  return reply ? reply->atom : XCB_ATOM_NONE;
}

// A window property of the root window: a list of window ids.
std::vector<xcb_window_t> RootWindows(const char* property) {
  std::vector<xcb_window_t> ids;
  xcb_connection_t* c = Connection();
  if (c == nullptr) return ids;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, Atom(c, property), XCB_ATOM_WINDOW, 0, 4096), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return ids;
  const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  ids.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
  return ids;
}

// The X window of a shown window: the platform's own, which is made anew
// when a change of flags asks for it (the widget's winId may be the one before).
xcb_window_t NativeWindow(const QWidget* w) { return w->windowHandle() ? w->windowHandle()->winId() : 0; }

bool Above(const QWidget* Upper, const QWidget* Lower) {
  const std::vector<xcb_window_t> stacking = RootWindows("_NET_CLIENT_LIST_STACKING");
  const auto upper = std::find(stacking.begin(), stacking.end(), NativeWindow(Upper));
  const auto lower = std::find(stacking.begin(), stacking.end(), NativeWindow(Lower));
  return upper != stacking.end() && lower != stacking.end() && upper > lower;
}

}  // namespace

bool OnDesktop() { return Connection() != nullptr && !RootWindows("_NET_SUPPORTING_WM_CHECK").empty(); }

bool StaysAbove(const QWidget* Upper, const QWidget* Lower) {
  const QDeadlineTimer deadline(5000);
  while (!Above(Upper, Lower)) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(20);
  }
  // The window manager may still be at work on a change asked before.
  QTest::qWait(300);
  return Above(Upper, Lower);
}
