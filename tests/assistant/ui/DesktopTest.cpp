// What the window manager of a real desktop decides (Xvfb with openbox,
// scripts/desktop.sh): every modal box stands above the always-on-top log
// and guide while it is shown, whoever owns it and whenever it comes, and
// they are on top again once it closes; the tool windows offer Close alone.
#include <gmock/gmock.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "AppObjects.h"
#include "DesktopStacking.h"
#include "Guide.h"
#include "InfosColors.h"
#include "Log.h"
#include "MainFixture.h"
#include "ModalAnswer.h"
#include "QtDialogHost.h"
#include "Shell.h"
#include "Timer.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// The real message boxes in place of the scripted ones.
class RealBoxes {
 public:
  RealBoxes() : previous_(SetDialogHost(&host_)) {}
  ~RealBoxes() { SetDialogHost(previous_); }

 private:
  QtDialogHost host_;
  DialogHost* previous_;
};

class DesktopTest : public MainTest {
 protected:
  void SetUp() override {
    if (!OnDesktop()) GTEST_SKIP() << "needs an X server with a window manager";
  }

  // The log shown (F12) over the middle of the main window, which the user
  // works in again.
  static void LogOverTheMiddle(TfmMain& Window) {
    if (!fmLog->isVisible()) Window.miViewLogFile->trigger();
    fmLog->move(Window.geometry().center() - fmLog->rect().center());
    ASSERT_TRUE(StaysAbove(fmLog, &Window));
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window; }));
  }

  // The desktop as the user sees it.
  static void Shot(const char* Name) {
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(TEST_ARTIFACT_DIR "/%1.png").arg(Name));
  }

  RealBoxes boxes;
};

TEST_F(DesktopTest, TheAboutBoxStandsAboveTheLogAndTheGuide) {
  TfmMain& fm = Open();
  fm.tStart->Tick();  // the guide
  LogOverTheMiddle(fm);
  bool above = false;
  ModalAnswer answer([&](QWidget* about) {
    above = StaysAbove(about, fmLog) && StaysAbove(about, fmGuide);
    Shot("corvane-desktop-about-over-log");
    about->close();
  });
  fm.miHelpAbout->trigger();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(above);
  EXPECT_TRUE(StaysAbove(fmLog, &fm));
  EXPECT_TRUE(StaysAbove(fmGuide, &fm));
}

TEST_F(DesktopTest, TheLibrarysQuestionStandsAboveTheLog) {
  WriteSettings("[System]\r\nDebug=Kindle\r\n");
  TfmMain& fm = Open();
  LogOverTheMiddle(fm);
  bool above = false;
  ModalAnswer answer([&](QWidget* question) {
    above = StaysAbove(question, fmLog);
    Shot("corvane-desktop-question-over-log");
    ModalAnswer::Click("btNo")(question);
  });
  fm.miDebug->trigger();  // "View more informations ?"
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(above);
  EXPECT_TRUE(StaysAbove(fmLog, &fm));
}

// At start-up the program folder takes no unit list: the box that says so
// comes while the start-up log is shown, and the guide comes while it is.
TEST_F(DesktopTest, AStartUpBoxStandsAboveTheLogAndTheGuideShownAfterIt) {
  const std::string project = WriteProject("Orchard", {});
  WriteSettings("[GUI]\r\nLastApp=" + project + "\r\n");
  std::filesystem::create_directory(ProgramDir() + "Orchard.bul");
  bool above = false;
  ModalAnswer answer([&](QWidget* box) {
    fmMain->tStart->Tick();  // its 100 ms are over
    fmLog->move(box->geometry().center() - fmLog->rect().center());
    above = StaysAbove(box, fmLog) && StaysAbove(box, fmGuide);
    Shot("corvane-desktop-startup-box");
    box->close();
  });
  TfmMain& fm = Open();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(above);
  EXPECT_TRUE(StaysAbove(fmGuide, &fm));
}

// The guide and the colour legend can be closed, and neither minimized nor
// maximized: their captions stay whole.
TEST_F(DesktopTest, TheGuideAndTheLegendOfferCloseOnly) {
  Open();
  TfmInfosColors legend;
  for (QWidget* window : std::initializer_list<QWidget*>{fmGuide, &legend}) {
    window->show();
    std::string actions;  // as the window manager publishes them, once it has
    QTest::qWaitFor([&] {
      return RunShell("xprop -id " + std::to_string(window->windowHandle()->winId()) + " _NET_WM_ALLOWED_ACTIONS",
                      actions) &&
             actions.find("ACTION_CLOSE") != std::string::npos;
    });
    EXPECT_THAT(actions, AllOf(HasSubstr("ACTION_CLOSE"), Not(HasSubstr("MINIMIZE")), Not(HasSubstr("MAXIMIZE"))));
  }
}

}  // namespace
