#include "OnTopWindows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// The windows of the programs that stack: not menus, tooltips or splashes.
bool IsStackedWindow(const QWidget* w) {
  if (!w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

bool WantsOnTop(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The native window's own state changes in place: the window manager is
// told while the window is mapped, and nothing is hidden or re-created, as
// QWidget::setWindowFlags would.
void SetOnTop(QWidget* w, bool onTop) {
  if (QWindow* handle = w->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

}  // namespace

TOnTopWindows::TOnTopWindows() { qApp->installEventFilter(this); }

TOnTopWindows::~TOnTopWindows() {
  if (qApp) qApp->removeEventFilter(this);
}

bool TOnTopWindows::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Destroy) return false;
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (type == QEvent::Destroy) {
    ModalGone(w);
    return false;
  }
  if (!IsStackedWindow(w)) return false;
  // A show event comes before the window is mapped: a window that gives way
  // is mapped as an ordinary one.
  if (type == QEvent::Show && w->isModal()) {
    ModalShown(w);
  } else if (type == QEvent::Show && WantsOnTop(w) && !modals_.empty()) {
    GiveWay(w);
    RaiseModal();
  } else if (type == QEvent::Hide && !event->spontaneous()) {
    // Hidden by the window manager, a window is minimized: a modal one
    // still waits for its answer.
    ModalGone(w);
  }
  return false;
}

void TOnTopWindows::ModalShown(QWidget* modal) {
  if (std::find(modals_.begin(), modals_.end(), modal) == modals_.end()) modals_.emplace_back(modal);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != modal && w->isVisible() && !w->isModal() && IsStackedWindow(w) && WantsOnTop(w)) GiveWay(w);
}

void TOnTopWindows::ModalGone(QWidget* modal) {
  const auto gone = [modal](const QPointer<QWidget>& m) { return m.isNull() || m.data() == modal; };
  const std::size_t before = modals_.size();
  modals_.erase(std::remove_if(modals_.begin(), modals_.end(), gone), modals_.end());
  if (modals_.size() == before || !modals_.empty()) return;
  // On top again at the next event pass, unless a modal window follows at
  // once (a box a unit in a Save All): they do not flicker between boxes.
  QTimer::singleShot(0, this, [this] {
    if (modals_.empty()) TakeBack();
  });
}

void TOnTopWindows::TakeBack() {
  for (const QPointer<QWidget>& w : given_way_)
    if (w && WantsOnTop(w)) SetOnTop(w, true);
  given_way_.clear();
}

void TOnTopWindows::GiveWay(QWidget* window) {
  if (std::find(given_way_.begin(), given_way_.end(), window) == given_way_.end()) given_way_.emplace_back(window);
  SetOnTop(window, false);
}

// A window mapped after the modal one lands above it: the modal window is
// raised once it has been mapped.
void TOnTopWindows::RaiseModal() {
  QTimer::singleShot(0, this, [this] {
    if (!modals_.empty() && modals_.back()) modals_.back()->raise();
  });
}
