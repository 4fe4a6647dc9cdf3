/*
 * Sets up and tears down the global state that model tests rely on. The constructor remembers the
 * working directory and gives the application an executable written under prog/. It then creates
 * the library object, derives ExeDir and the settings file from that executable, and points the
 * operation log, status bar and executable dialog globals at the fixture's own members. The
 * destructor returns to the remembered directory and puts every one of those globals back to its
 * default, so no test sees another's state. UnitSource and ProgramSource build minimal Pascal
 * texts with CRLF line breaks.
 */
#include "ModelFixture.h"

#include <filesystem>

#include "AppliList.h"
#include "Browser.h"
#include "CommonGlobals.h"
#include "ExeSelection.h"
#include "KeptInMemory.h"
#include "Settings.h"
#include "StatusText.h"
#include "Translator.h"

// savedDir is read in the member initializer, before the body can change the current path, so the
// destructor has the original directory to return to.
ModelTest::ModelTest() : savedDir(std::filesystem::current_path().string()) {
  app.SetExeName(Write("prog/Corvane", "exe"));
  lib = new TLumbrick(&app);
  VIX = lib;
  InitCommonGlobals();
  ExeDir = ExeDirOf(app.ExeName());
  // Must follow the ExeDir assignment, since the settings path is built from it.
  IniFile = std::make_unique<TIniFile>(ExeDir + SettingsFileName);
  SetOperationLog(&log);
  MainStatusBar = &statusBar;
  ExeDialog = &exeDialog;
}

ModelTest::~ModelTest() {
  std::error_code ec;
  // The error_code overload keeps a directory that has since disappeared from throwing out of the
  // destructor.
  std::filesystem::current_path(savedDir, ec);
  CurrentAppli.reset();
  IniFile.reset();
  DropKeptInMemory();
  SetOperationLog(nullptr);
  MainStatusBar = nullptr;
  ExeDialog = nullptr;
  ExeDir.clear();
  BrowserPath = DefaultBrowserPath;
  GUIOptions = TGUIOptions{};
  Language = 1;
  DebugMode = false;
  VIX = nullptr;
}

namespace {
std::string UsesClause(const std::vector<std::string>& Units) {
  // An empty list gives no clause at all rather than an empty "uses;".
  if (Units.empty()) return {};
  std::string clause = "uses";
  // For {"A", "B"} the loop yields "uses\r\n  A,\r\n  B", to which the return adds ";\r\n\r\n".
  for (std::size_t i = 0; i < Units.size(); ++i) clause += (i ? ",\r\n  " : "\r\n  ") + Units[i];
  return clause + ";\r\n\r\n";
}
}  // namespace

std::string UnitSource(const std::string& Name, const std::vector<std::string>& InterfaceUses,
                       const std::vector<std::string>& ImplementationUses) {
  return "unit " + Name + ";\r\n\r\ninterface\r\n\r\n" + UsesClause(InterfaceUses) +
         "procedure Run;\r\n\r\nimplementation\r\n\r\n" + UsesClause(ImplementationUses) +
         "procedure Run;\r\nbegin\r\nend;\r\n\r\nend.\r\n";
}

std::string ProgramSource(const std::string& Name, const std::vector<std::string>& Uses) {
  return "program " + Name + ";\r\n\r\n" + UsesClause(Uses) + "{$R *.res}\r\n\r\nbegin\r\nend.\r\n";
}
