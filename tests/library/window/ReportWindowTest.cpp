// The report window with real widgets: a click whose handler fails three
// routines deep, the real question box, the real report window, a real
// report written and handed to the browser hook.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include "Files.h"
#include "FixedHost.h"
#include "Form.h"
#include "Guard.h"
#include "Lumbrick.h"
#include "ModalAnswer.h"
#include "QtText.h"
#include "ReportWindow.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "TfmLumbrick.h"

namespace {

// The three function-try-blocks each catch whatever leaves the routine they wrap, push that
// routine's label onto VIX and rethrow. Labels are therefore pushed innermost first: "Function
// Innermost", "Procedure Middle", then "Procedure TfmMain.btGoClick". The technical text lists
// them outermost first, each one indented a step deeper.
void Innermost() try {
  throw EConvertError("'12a' is not a valid integer value");
} catch (...) {
  VIX->Push("Function Innermost");
  // A bare throw rethrows the exception object already in flight, so the report can still name it
  // as EConvertError with its original message.
  throw;
}

void Middle() try {
  Innermost();
} catch (...) {
  VIX->Push("Procedure Middle");
  throw;
}

void ButtonClick() try {
  Middle();
} catch (...) {
  VIX->Push("Procedure TfmMain.btGoClick");
  throw;
}

// Holds the path that the library hands to its browser hook. The fixture clears it, so an empty
// value means no report was opened during the test.
std::string openedReport;
bool RecordBrowser(const std::string& path) {
  openedReport = path;
  return true;
}

// Builds one library object and routes Application's exception hook into it. The fixture's form
// has a button whose click fails three routines deep. Reports and settings land in the temporary
// folder, where each test reads them back.
class ReportWindowTest : public ::testing::Test {
 protected:
  ReportWindowTest() {
    lib = new TLumbrick(Application);
    VIX = lib;
    // The lambda captures this. The destructor clears the hook before deleting lib, so no later
    // exception reaches a deleted object.
    Application->OnException = [this](TObject* s, Exception& e) { lib->HandleException(s, e); };
    lib->AppPath = dir.Path();
    // The model's textarea holds only "end". The report is written into the textarea ahead of that
    // text, so a report starts at the tag and ends with "end</textarea>".
    lib->ModelFile = dir.Write("Model.htm", "<textarea name=\"taLumbrick\">end</textarea>");
    lib->OnOpenBrowser = RecordBrowser;
    form.SetName("fmMain");
    form.SetCaption("Main");
    button = new QPushButton("Go", &form);
    button->setObjectName("btGo");
    // Guarded catches the exception that ButtonClick rethrows. In these tests that exception leads
    // to the "Error" question box and then to the report window, each answered by a ModalAnswer.
    QObject::connect(button, &QPushButton::clicked, &form, Guarded(&form, [] { ButtonClick(); }));
    form.show();
    openedReport.clear();
  }
  // Members are destroyed after this body in reverse declaration order, so lib is already gone
  // when form and dir go.
  ~ReportWindowTest() override {
    Application->OnException = nullptr;
    VIX = nullptr;
    delete lib;
  }
  // A label is looked up first, then a tool button. If neither is found the result is an empty
  // QString, so a missing widget fails the comparison instead of crashing.
  static QString Text(QWidget* w, const char* name) {
    if (auto* l = w->findChild<QLabel*>(name)) return l->text();
    if (auto* b = w->findChild<QToolButton*>(name)) return b->text();
    return {};
  }

  FixedHost host;
  // dir is declared before the constructor body runs, so dir.Path() and dir.Write() already work
  // there.
  TempDir dir;
  TLumbrick* lib;
  TForm form;
  QPushButton* button;
};

TEST_F(ReportWindowTest, YesThenCreateWritesAndOpensTheReport) {
  QString seenException, seenCaption, seenTab, seenInfos;
  // The first modal, the question box titled "Error", is answered with btYes. The Then handler
  // drives the second modal, the report window.
  ModalAnswer answer(ModalAnswer::Click("btYes"));
  answer.Then([&](QWidget* modal) {
    seenCaption = modal->windowTitle();
    seenException = Text(modal, "lbException");
    auto* pages = modal->findChild<QTabWidget*>("PageControl1");
    seenTab = pages->tabText(pages->currentIndex());
    seenInfos = modal->findChild<QTextEdit*>("mInfos")->toPlainText();
    // The LF typed here reaches the report as CR LF, as the find below expects.
    modal->findChild<QTextEdit*>("mUserDesc")->setPlainText("Pressed Go\nonce");
    modal->findChild<QToolButton*>("btCreate")->click();
  });
  button->click();
  EXPECT_TRUE(answer.Done());
  // Exactly two modals were shown: the question box and the report window.
  ASSERT_EQ(answer.Titles().size(), 2u);
  EXPECT_EQ(answer.Titles()[0], "Error");
  EXPECT_EQ(seenCaption, "Exception Informations");
  EXPECT_EQ(seenException, "'12a' is not a valid integer value");
  EXPECT_EQ(seenTab, "Technical Informations");
  EXPECT_TRUE(seenInfos.contains("- Procedure TfmMain.btGoClick\n - Procedure Middle\n  - Function Innermost\n"
                                 "   *** EConvertError : '12a' is not a valid integer value\n"));
  EXPECT_TRUE(seenInfos.contains("ActiveForm=fmMain (Main)")) << seenInfos.toStdString();

  // No settings file exists yet, so the first report is numbered 0001, zero-padded to four digits.
  EXPECT_EQ(openedReport, dir.File("BugReport_0001.htm"));
  const std::string report = dir.Read("BugReport_0001.htm");
  // rfind with start position 0 only matches at index 0, so this checks that the report header
  // directly follows the opening tag.
  EXPECT_EQ(report.rfind("<textarea name=\"taLumbrick\">********** BugReport 0001 **********\r", 0), 0u);
  EXPECT_NE(report.find("***** User Description *****\rPressed Go\r\nonce\r\n\r\r***** Lumbrick Technical"),
            std::string::npos);
  // The last 14 characters are exactly "end</textarea>", so the model's remaining text closes the
  // file.
  EXPECT_EQ(report.substr(report.size() - 14), "end</textarea>");
  // After the report, the settings file records the number just used.
  EXPECT_EQ(dir.Read("Lumbrick.ini"), "[Section]\r\nLastReportNum=1\r\n");
  EXPECT_FALSE(fmLumbrick == nullptr);
}

// A log or a guide stays on top of the program's windows: the report window
// stands above them while it is shown, so "Create BugReport" is never
// covered; afterwards it is an ordinary window again.
TEST_F(ReportWindowTest, TheReportStandsAboveTheAlwaysOnTopWindowsWhileShown) {
  TForm log;
  log.setWindowFlag(Qt::WindowStaysOnTopHint);
  log.setGeometry(72, 34, 646, 342);
  log.show();
  bool onTop = false;
  QWidget* modal = nullptr;
  ModalAnswer answer(ModalAnswer::Click("btYes"));
  answer.Then([&](QWidget* report) {
    // The report is kept above by removing the stay-on-top flag from the log while the report is
    // the active modal.
    onTop = !log.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    modal = QApplication::activeModalWidget();
    report->findChild<QToolButton*>("btClose")->click();
  });
  button->click();
  EXPECT_TRUE(answer.Done());
  auto* window = dynamic_cast<TfmLumbrick*>(fmLumbrick);
  EXPECT_EQ(modal, window);
  EXPECT_TRUE(onTop);
  // qWaitFor processes events until the flag is back or the wait times out, so the flag only has
  // to be restored eventually, not by the time ShowModal returns.
  EXPECT_TRUE(QTest::qWaitFor([&] { return log.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ReportWindowTest, FrenchTextsThenEnglishAgainAndClose) {
  // Language 2 gives the French texts checked below; language 1 gives English.
  lib->Language = 2;
  QString caption, create, close, tabUser;
  ModalAnswer answer(ModalAnswer::Click("btYes"));
  answer.Then([&](QWidget* modal) {
    caption = modal->windowTitle();
    create = Text(modal, "btCreate");
    close = Text(modal, "btClose");
    auto* pages = modal->findChild<QTabWidget*>("PageControl1");
    tabUser = pages->tabText(0);
    modal->findChild<QToolButton*>("btClose")->click();
  });
  button->click();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(caption, QString::fromUtf8("Informations sur l'exception"));
  EXPECT_EQ(create, QString::fromUtf8("Créer un bug report"));
  EXPECT_EQ(close, "Fermer");
  EXPECT_EQ(tabUser, "Description de l'utilisateur");
  // Closing with btClose writes no report and never calls the browser hook.
  EXPECT_TRUE(openedReport.empty());
  EXPECT_FALSE(FileExists(dir.File("BugReport_0001.htm")));

  // The caption switches back on the next show, so the texts are set each time the window is
  // prepared, not once.
  lib->Language = 1;
  ModalAnswer again(ModalAnswer::Click("btYes"));
  again.Then([&](QWidget* modal) {
    caption = modal->windowTitle();
    modal->findChild<QToolButton*>("btClose")->click();
  });
  button->click();
  EXPECT_TRUE(again.Done());
  EXPECT_EQ(caption, "Exception Informations");
}

TEST_F(ReportWindowTest, StationLabelMenuAndInputBox) {
  auto* window = dynamic_cast<TfmLumbrick*>(fmLumbrick);
  ASSERT_NE(window, nullptr);
  // With no settings file the station label reads "None".
  lib->LoadStationSettings();
  // The popup handler rewrites the miId item's text; the item is found only after this call.
  window->pmParamsPopup(window);
  auto* item = window->findChild<QAction*>("miId");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Station Label : None");

  {
    // The scripted dialog answers the input box with mrCancel. A cancelled entry keeps the label
    // and writes no settings file.
    ScriptedDialogs dialogs;
    dialogs.Answer(mrCancel);
    window->miIdClick(window);
    EXPECT_EQ(dialogs.Last().title, "Station Label");
    EXPECT_EQ(dialogs.Last().text, "Enter New Station Label");
    EXPECT_EQ(dialogs.Last().value, "None");
  }
  EXPECT_EQ(lib->StationId, "None");
  EXPECT_FALSE(FileExists(dir.File("Lumbrick.ini")));

  // The typed label is saved at once. The file then holds only StationId, because no report has
  // yet set LastReportNum.
  ModalAnswer answer(ModalAnswer::Type("Bench 4"));
  window->miIdClick(window);
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(lib->StationId, "Bench 4");
  EXPECT_EQ(dir.Read("Lumbrick.ini"), "[Section]\r\nStationId=Bench 4\r\n");
  lib->Language = 2;
  // Calling the popup again rebuilds the item text in the current language.
  window->pmParamsPopup(window);
  EXPECT_EQ(item->text(), QString::fromUtf8("Libellé du poste : Bench 4"));
}

TEST_F(ReportWindowTest, ALongMessageWrapsAndGrowsTheHeader) {
  auto* window = dynamic_cast<TfmLumbrick*>(fmLumbrick);
  window->PrepareForm(1);
  window->SetExceptionText("short");
  window->show();
  auto* label = window->findChild<QLabel*>("lbException");
  const int oneLine = label->sizeHint().height();
  std::string message;
  // Sixty repeats of a 12-character word make a 720-character message.
  for (int i = 0; i < 60; ++i) message += "overflowing ";
  window->SetExceptionText(message);
  // The label keeps a width of 465 whatever the text length, so a long message has to wrap rather
  // than widen the window.
  EXPECT_EQ(label->width(), 465);
  // More height is needed at that width than the one-line hint, so the header grows downward.
  EXPECT_GT(label->heightForWidth(465), oneLine);
  window->hide();
}

// The exception label shows the message as it is: markup typed by a user
// is text.
TEST_F(ReportWindowTest, TheMessageIsPlainText) {
  auto* window = dynamic_cast<TfmLumbrick*>(fmLumbrick);
  ASSERT_NE(window, nullptr);
  window->PrepareForm(1);
  // The markup and entity must come back unchanged, both in the format and in the text.
  window->SetExceptionText("'<b>12</b> &amp;' is not a valid integer value");
  auto* label = window->findChild<QLabel*>("lbException");
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), "'<b>12</b> &amp;' is not a valid integer value");
}

// Every caption shows whole in the host's font, in both languages; the
// window as a user sees it is kept as a PNG beside the test program.
TEST_F(ReportWindowTest, CaptionsShowWholeInBothLanguages) {
  auto* window = dynamic_cast<TfmLumbrick*>(fmLumbrick);
  ASSERT_NE(window, nullptr);
  window->SetExceptionText("'12a' is not a valid integer value");
  window->SetTechnicalText("***** Lumbrick Technical Informations *****\r\r6/15/2006 2:30:45 PM");
  // French comes first, then English, so the English pass also shows that shorter captions are
  // laid out again.
  for (const int language : {2, 1}) {
    window->PrepareForm(language);
    window->show();
    QApplication::processEvents();
    for (const char* name : {"btCreate", "btClose"}) {
      auto* header = window->findChild<QToolButton*>(name);
      // A button at least as wide as its size hint shows its caption without clipping; the header
      // row height stays 22 in both languages.
      EXPECT_GE(header->width(), header->sizeHint().width()) << name << " " << language;
      EXPECT_EQ(header->height(), 22);
    }
    EXPECT_GE(window->findChild<QToolButton*>("btCreate")->width(), 125);
    EXPECT_GE(window->findChild<QToolButton*>("btClose")->width(), 78);
    const QImage shot = window->grab().toImage();
    // TEST_ARTIFACT_DIR is concatenated with the file name at compile time. The ASSERT stops the
    // test if the image cannot be written.
    ASSERT_TRUE(shot.save(language == 1 ? QStringLiteral(TEST_ARTIFACT_DIR "/report-window-english.png")
                                        : QStringLiteral(TEST_ARTIFACT_DIR "/report-window-french.png")));
    window->hide();
  }
}

// A "Lumbrick.ini" that nobody may write: the report about the user's
// failure is written and opened all the same, the settings' failure is told
// after it, and the file stays as it was.
TEST_F(ReportWindowTest, AReadOnlySettingsFileIsKeptAndToldAfterTheReport) {
  // LastReportNum=7 means the next report is 0008.
  const std::string ini = "[Section]\r\nStationId=Desk 4\r\nLastReportNum=7\r\n";
  dir.Write("Lumbrick.ini", ini);
  ::chmod(dir.File("Lumbrick.ini").c_str(), 0444);
  QString told;
  ModalAnswer answer(ModalAnswer::Click("btYes"));
  // The first Then handler creates the report; the second answers the message box that follows it.
  // The order shows the settings failure is told only after the report.
  answer.Then([](QWidget* modal) { modal->findChild<QToolButton*>("btCreate")->click(); });
  answer.Then([&](QWidget* modal) {
    told = modal->findChild<QLabel*>("qt_msgbox_label")->text();
    modal->findChild<QPushButton*>("btOK")->click();
  });
  button->click();
  EXPECT_TRUE(answer.Done());
  // The box shows each LF CR as one line break.
  EXPECT_EQ(told, Qs("Impossible to save station settings file " + dir.File("Lumbrick.ini") +
                     " : Permission denied\n\nStation label and report numbers are kept until the program "
                     "closes; the file is left as it is."));
  // The settings file keeps its old contents byte for byte, even though a report number was used.
  EXPECT_EQ(dir.Read("Lumbrick.ini"), ini);
  EXPECT_EQ(openedReport, dir.File("BugReport_0008.htm"));
  EXPECT_NE(dir.Read("BugReport_0008.htm").find("'12a' is not a valid integer value"), std::string::npos);
  // The report window is hidden once the report is created, even though saving the settings
  // failed.
  EXPECT_FALSE(dynamic_cast<TfmLumbrick*>(fmLumbrick)->isVisible());
}

}  // namespace
