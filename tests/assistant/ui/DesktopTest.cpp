// What the window manager of a real desktop decides (scripts/desktop.sh: Xvfb
// with openbox), read with xprop.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "AppObjects.h"
#include "Guide.h"
#include "Log.h"
#include "MainFixture.h"
#include "ModalAnswer.h"
#include "QtDialogHost.h"
#include "Shell.h"
#include "Timer.h"

namespace {

// Whether the window manager stacks Upper above every one of Lower, and
// keeps it so a moment (it may still be at work on an earlier change).
bool StaysAbove(const QWidget* Upper, std::initializer_list<const QWidget*> Lower) {
  const auto above = [&] {
    std::string stacking;  // bottom to top: " id, id,"
    RunShell("xprop -root -f _NET_CLIENT_LIST_STACKING 32i _NET_CLIENT_LIST_STACKING", stacking);
    stacking.back() = ',';
    const auto at = [&](const QWidget* w) { return stacking.find(" " + std::to_string(w->windowHandle()->winId()) + ","); };
    return at(Upper) != stacking.npos && std::ranges::all_of(Lower, [&](auto* w) { return at(w) < at(Upper); });
  };
  return QTest::qWaitFor(above) && (QTest::qWait(300), above());
}

class DesktopTest : public MainTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a desktop";
    SetDialogHost(&boxes);
  }
  void TearDown() override { SetDialogHost(&dialogs); }

  QtDialogHost boxes;  // the real ones
};

// A box at start-up (the program folder takes no unit list) comes while the
// start-up log is shown, and the guide comes while it is; then the about box
// and the library's question come with the log over the main window.
TEST_F(DesktopTest, EveryBoxStandsAboveTheLogAndTheGuide) {
  WriteSettings("[GUI]\r\nLastApp=" + WriteProject("Orchard", {}) + "\r\n[System]\r\nDebug=Kindle\r\n");
  std::filesystem::create_directory(ProgramDir() + "Orchard.bul");
  int above = 0;
  const auto look = [&](QWidget* box) {
    above += StaysAbove(box, {fmLog, fmGuide});
    box->close();
  };
  ModalAnswer answer([&](QWidget* box) {
    fmMain->tStart->Tick();  // its 100 ms are over
    look(box);
  });
  answer.Then(look).Then(look);
  TfmMain& fm = Open();
  fm.miViewLogFile->trigger();  // the log over the middle of the main window, which the user works in again
  fmLog->move(fm.geometry().center() - fmLog->rect().center());
  ASSERT_TRUE(StaysAbove(fmLog, {&fm}));
  fm.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fm; }));
  fm.miHelpAbout->trigger();
  EXPECT_TRUE(StaysAbove(fmLog, {&fm}));
  fm.miDebug->trigger();  // "View more informations ?"
  EXPECT_EQ(above, 3);
  EXPECT_TRUE(StaysAbove(fmGuide, {&fm}));
}

}  // namespace
