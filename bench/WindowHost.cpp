/*
 * Makes the shared GUI host lazily, in a function-local static that is allocated and never
 * deleted, so its Qt objects outlive static destruction. The constructor sets up, in order, the
 * platform, the message filter, the application, the dialog stops, VIX and the main window.
 */
#include "WindowHost.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <memory>

#include "GuiApplication.h"
#include "GuiStatusBar.h"
#include "Lumbrick.h"
#include "StatusText.h"
#include "StopOnDialog.h"

namespace {

class THost {
 public:
  THost() {
    // A platform that is already set in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qtDefault_ = qInstallMessageHandler(Quiet);
    app_ = std::make_unique<TGuiApplication>(argc_, argv_);
    // Comes after the application is made, because its construction installs the real dialogs.
    StopOnDialogs();
    VIX = new TLumbrick(app_.get());
    main_ = std::make_unique<QMainWindow>();
    auto* statusBar = new TGuiStatusBar;
    main_->setStatusBar(statusBar);
    main_->resize(800, 600);
    main_->show();
    MainStatusBar = statusBar;
  }

 private:
  // The offscreen platform notes every window call it ignores.
  static void Quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    qtDefault_(type, context, text);
  }
  static inline QtMessageHandler qtDefault_ = nullptr;
  int argc_ = 1;
  char name_[8] = "bench";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<TGuiApplication> app_;
  std::unique_ptr<QMainWindow> main_;
};

}  // namespace

void WindowHost() {
  static const THost* host = new THost;
  (void)host;
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}
