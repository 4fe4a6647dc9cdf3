// Which window stands above which while a modal window is shown. The
// programs' always-on-top windows (a guide, a log) would cover a box owned
// by an ordinary window: window managers stack a dialog with its owner,
// below the always-on-top layer, whatever the dialog asks. So while any
// modal window (a message box, a file dialog, a report or options form) is
// shown, whoever owns it and whenever it comes, those windows are ordinary
// ones; once the last modal window is gone and no other follows it in the
// same event pass, they are on top again. They keep their place, size and
// visibility throughout. A modal window minimized still waits: they stay
// ordinary until it closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class TOnTopWindows final : public QObject {
 public:
  // Watches every window of the running application.
  TOnTopWindows();
  ~TOnTopWindows() override;
  TOnTopWindows(const TOnTopWindows&) = delete;
  TOnTopWindows& operator=(const TOnTopWindows&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ModalShown(QWidget* modal);
  void ModalGone(QWidget* modal);
  // Makes an always-on-top window ordinary for the time the modal windows
  // are shown; the window as the program built it keeps its own flags.
  void GiveWay(QWidget* window);
  // On top again, the windows that gave way.
  void TakeBack();
  void RaiseModal();

  std::vector<QPointer<QWidget>> modals_;    // in the order they were shown
  std::vector<QPointer<QWidget>> given_way_;
};
