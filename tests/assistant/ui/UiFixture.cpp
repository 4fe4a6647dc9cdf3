/*
 * Gives each UI test its own program folder and the globals the windows read. The shipped dialog
 * texts are copied into a temporary "prog" folder, and the executable name is pointed there. The
 * library object, settings, translator and a shown main window with its status bar are then built
 * from it. The destructor clears those globals and restores the executable name, and TearDown
 * fails the test on any recorded exception except EAbort.
 */
#include "UiFixture.h"

#include <QGuiApplication>
#include <fstream>

#include "Application.h"
#include "Browser.h"
#include "CodeOptions.h"
#include "CommonGlobals.h"
#include "FormIcon.h"
#include "KeptInMemory.h"
#include "Lumbrick.h"
#include "Pictures.h"
#include "ScanActions.h"
#include "Settings.h"
#include "StatusText.h"

namespace {
// Reads a shipped file whole and in binary, so its line ends are kept; a file that cannot be
// opened gives an empty string.
std::string Shipped(const char* name) {
  std::ifstream in(std::string(CORVANE_DATA_DIR "/") + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

UiTest::UiTest() : statusBar(new TGuiStatusBar), saved_exe_(Application->ExeName()) {
  // Closing a test's window must not quit the application the tests run in.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  dir.Write("prog/Dialogs.ini", Shipped("Dialogs.ini"));
  dir.Write("prog/DialogsFr.ini", Shipped("DialogsFr.ini"));
  // Comes before ExeDir is derived from it, so the translator built from ExeDir sees the copied
  // dialog files.
  Application->SetExeName(dir.File("prog/corvane"));
  VIX = new TLumbrick(Application);
  errors = std::make_unique<ExceptionRecorder>();
  InitCommonGlobals();
  ExeDir = ExeDirOf(Application->ExeName());
  IconList = &AppliPictures();
  OpenSettingsFile();
  translator_ = std::make_unique<TTextTranslator>(ExeDir);
  TextTranslator = translator_.get();
  mainWindow.setStatusBar(statusBar);
  mainWindow.resize(800, 200);
  mainWindow.show();
  MainStatusBar = statusBar;
}

UiTest::~UiTest() {
  MainStatusBar = nullptr;
  // Nulled before the translator is freed, so the global never points at a destroyed object.
  TextTranslator = nullptr;
  translator_.reset();
  IniFile.reset();
  DropKeptInMemory();
  IconList = nullptr;
  ExeDir.clear();
  Language = 1;
  CodeOptions = TCodeOptions{};
  ScanActions = TScanActions{};
  BrowserPath = DefaultBrowserPath;
  errors.reset();
  delete VIX;
  VIX = nullptr;
  Application->SetExeName(saved_exe_);
}

void UiTest::TearDown() {
  for (const RecordedException& e : errors->seen)
    if (e.className != "EAbort") ADD_FAILURE() << "unexpected " << e.className << ": " << e.message;
}

void UiTest::SetLanguage(int language) { Language = language; }
