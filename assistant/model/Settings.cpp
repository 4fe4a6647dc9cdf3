/*
 * Binds IniFile to the settings file in the program folder and moves options between it and the
 * program's globals. Each Read function fills the translator's Language, GUIOptions, a
 * TCodeOptions or BrowserPath, with a default per key. Each Write function stores the same keys
 * back. OpenSettingsFile must run before any other function here, since they all go through
 * IniFile.
 */
#include "Settings.h"

#include "Browser.h"
#include "CommonGlobals.h"
#include "IniValues.h"
#include "KeptInMemory.h"
#include "Lumbrick.h"
#include "MessageBoxes.h"
#include "Translator.h"

std::unique_ptr<TIniFile> IniFile;
TGUIOptions GUIOptions;

void OpenSettingsFile() try {
  IniFile = std::make_unique<TIniFile>(ExeDir + SettingsFileName);
  // On a read failure the object is switched to keeping its changes in memory before the user is
  // told. No write of this run then replaces the file that could not be read.
  if (const std::string why = IniFile->ReadFailure(); !why.empty()) {
    IniFile->KeepChangesInMemory();
    ShowError(ExeDir + Trt("Corvane.ini cannot be read") + " : " + why + "\r\n\r\n" +
              Trt("Corvane Starts with its Default Settings and Leaves this File as it is."));
  }
  // Told when it happens: at the start, at a change of an option or at the exit.
  IniFile->KeepChangesInMemoryWhenWritesFail(
      [](const std::string& Reason) { TellKeptInMemory(IniFile->FileName(), Reason); });
} catch (...) {
  VIX->Push("Procedure OpenSettingsFile");
  throw;
}

namespace {
// Keys count from one while indices count from zero: index 0 gives "PushParams(1)" and index 4
// gives "PushParams(5)".
std::string PushParamsKey(std::size_t Index) try {
  return "PushParams(" + std::to_string(Index + 1) + ")";
} catch (...) {
  VIX->Push("Function PushParamsKey");
  throw;
}
}  // namespace

void ReadGUIOptions() try {
  // Language defaults to 1 when the key is missing.
  Language = IniFile->ReadInteger("GUI", "Language", 1);
  GUIOptions.ShowGuide = ReadYesNo(*IniFile, "GUI", "ShowGuide", true);
  GUIOptions.MustNotifyAction = ReadYesNo(*IniFile, "GUI", "MustNotifyAction", true);
  GUIOptions.ConfirmOverwrite = ReadYesNo(*IniFile, "GUI", "ConfirmOverwrite", true);
  GUIOptions.ShowRelativePath = ReadYesNo(*IniFile, "GUI", "ShowRelativePath", true);
} catch (...) {
  VIX->Push("Procedure ReadGUIOptions");
  throw;
}

// ShowGuide is stored from the argument, not from GUIOptions.ShowGuide, so the next start follows
// the guide window's state at the moment of writing.
void WriteGUIOptions(bool GuideVisible) try {
  IniFile->WriteInteger("GUI", "Language", Language);
  WriteYesNo(*IniFile, "GUI", "ShowGuide", GuideVisible);
  WriteYesNo(*IniFile, "GUI", "MustNotifyAction", GUIOptions.MustNotifyAction);
  WriteYesNo(*IniFile, "GUI", "ConfirmOverwrite", GUIOptions.ConfirmOverwrite);
  WriteYesNo(*IniFile, "GUI", "ShowRelativePath", GUIOptions.ShowRelativePath);
} catch (...) {
  VIX->Push("Procedure WriteGUIOptions");
  throw;
}

void ReadCodeOptions(TCodeOptions& Options) try {
  Options.ExceptLines = IniFile->ReadInteger("Options", "ExceptLines", 1);
  Options.ReindentAddedCode = ReadYesNo(*IniFile, "Options", "ReindentAddedCode", true);
  Options.ReindentRemovedCode = ReadYesNo(*IniFile, "Options", "ReindentRemovedCode", true);
  Options.QuellumVar = IniFile->ReadString("Options", "QuellumVar", "VIX");
  // The array's size sets how many PushParams keys are read, each one defaulting to Yes;
  // WriteCodeOptions walks the same indices, so both use the same key names.
  for (std::size_t i = 0; i < Options.PushParams.size(); ++i)
    Options.PushParams[i] = ReadYesNo(*IniFile, "Options", PushParamsKey(i), true);
} catch (...) {
  VIX->Push("Procedure ReadCodeOptions");
  throw;
}

void WriteCodeOptions(const TCodeOptions& Options) try {
  IniFile->WriteInteger("Options", "ExceptLines", Options.ExceptLines);
  WriteYesNo(*IniFile, "Options", "ReindentAddedCode", Options.ReindentAddedCode);
  WriteYesNo(*IniFile, "Options", "ReindentRemovedCode", Options.ReindentRemovedCode);
  IniFile->WriteString("Options", "QuellumVar", Options.QuellumVar);
  for (std::size_t i = 0; i < Options.PushParams.size(); ++i)
    WriteYesNo(*IniFile, "Options", PushParamsKey(i), Options.PushParams[i]);
} catch (...) {
  VIX->Push("Procedure WriteCodeOptions");
  throw;
}

void ReadExternalPrograms() try {
  // A missing Navigator key gives DefaultBrowserPath.
  BrowserPath = IniFile->ReadString("System", "Navigator", DefaultBrowserPath);
} catch (...) {
  VIX->Push("Procedure ReadExternalPrograms");
  throw;
}

void WriteExternalPrograms() try {
  IniFile->WriteString("System", "Navigator", BrowserPath);
} catch (...) {
  VIX->Push("Procedure WriteExternalPrograms");
  throw;
}

bool ReadDebugMode() try {
  // The comparison is exact and case-sensitive: "kindle", a value with spaces or a missing key all
  // leave debug mode off.
  return IniFile->ReadString("System", "Debug", "") == "Kindle";
} catch (...) {
  VIX->Push("Function ReadDebugMode");
  throw;
}
