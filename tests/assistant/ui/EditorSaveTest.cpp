// The scanner window's saves and its closing: confirmation, the dates and
// their storing, failed writes, the saved source byte for byte and as a
// program Free Pascal compiles and runs, and the close question.
#include <QCheckBox>
#include <QMenu>
#include <chrono>
#include <filesystem>

#include "AppObjects.h"
#include "CommonGlobals.h"
#include "EditorFixture.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "ScanActions.h"
#include "Settings.h"
#include "Shell.h"
#include "SourceScanner.h"
#include "SpeedButton.h"
#include "SysUtils.h"

namespace {

// The tests drive the scanner window through its menu actions and buttons, then check the dialogs
// shown, the file on disk, the unit's FileState and its dates. Each test opens a project and the
// editor, changes a unit with btAddCode or btRemoveCode so its FileState becomes 1, then saves; a
// write that goes through sets it to 2. Dialog answers are queued on the fixture's dialogs before
// the action that asks, and Questions reads the texts back in the order they were shown.
// GUIOptions.ConfirmOverwrite decides whether a plain save asks first.
class EditorSaveTest : public EditorTest {
 protected:
  // Adds the block to Epsilon, the unit shown being Unit1.
  void ModifyUnit1() {
    // Selecting row 4 makes btAddCode act on that routine; FileState 1 is the mark of a unit
    // modified and not yet saved.
    ClickRow(editor->sgProcs, 4);
    editor->btAddCode->click();
    ASSERT_EQ(UnitAt(0).Scanner->FileState, 1);
  }
  // Only the texts are kept, so tests compare the exact sequence of prompts and nothing else.
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const DialogRequest& r : dialogs.Shown()) texts.push_back(r.text);
    return texts;
  }
};

TEST_F(EditorSaveTest, WithConfirmNoLeavesTheFileAndTheDatesAndYesWritesIt) {
  OpenProject({{"Unit1.pas", units::Unit1}});
  OpenEditor();
  ModifyUnit1();
  // The No is queued before the save is triggered, since the save asks while it runs; file, unit
  // date and application date must all stay as they were.
  dialogs.Answer(mrNo);
  editor->miSaveFile->trigger();
  EXPECT_EQ(Questions(), std::vector<std::string>{"Save Unit1.pas ?"});
  EXPECT_EQ(dir.Read("proj/Unit1.pas"), units::Unit1);
  EXPECT_EQ(UnitAt(0).LastUpdate, NullDate);
  EXPECT_EQ(CurrentAppli->LastUpdate, NullDate);

  // Yes writes the scanner's current text, and both the unit's and the application's LastUpdate
  // take the save time.
  dialogs.Answer(mrYes);
  editor->miSaveFile->trigger();
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 2);
  EXPECT_EQ(dir.Read("proj/Unit1.pas"), UnitAt(0).Scanner->Text);
  EXPECT_EQ(UnitAt(0).LastUpdate, Now());
  EXPECT_EQ(CurrentAppli->LastUpdate, Now());
}

TEST_F(EditorSaveTest, WithoutConfirmItWritesWithoutAsking) {
  OpenProject({{"Unit1.pas", units::Unit1}});
  OpenEditor();
  ModifyUnit1();
  // Clicking the box turns ConfirmOverwrite off, which the next line checks before saving.
  editor->cbConfirmSaves->click();
  EXPECT_FALSE(GUIOptions.ConfirmOverwrite);
  editor->miSaveFile->trigger();
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 2);
}

TEST_F(EditorSaveTest, UnmodifiedUnitsAndErrorStatusesAsTheyAreSaved) {
  OpenProject({{"Unit1.pas", units::Unit1}, {"Unit2.pas", units::Unit2}, {"Nested.pas", units::Nested}});
  GUIOptions.ConfirmOverwrite = false;
  OpenEditor();
  editor->miSaveFile->trigger();  // not modified: nothing, in silence
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 0);

  ModifyUnit1();
  UnitAt(0).Status = "error";  // drawn as an error, saved like any other
  ClickRow(editor->sgSources, 1);
  ClickRow(editor->sgProcs, 0);
  // Unit1 was marked "error" and is still saved; Unit2, marked "Error", is refused with a message
  // while Save All goes on.
  UnitAt(1).Status = "Error";
  editor->btAddCode->click();
  ASSERT_EQ(UnitAt(1).Scanner->FileState, 1);
  editor->miSaveAll->trigger();
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 2);
  EXPECT_EQ(UnitAt(1).Scanner->FileState, 1);
  EXPECT_EQ(Questions(), std::vector<std::string>{"Source File has Errors : Unit2.pas"});

  delete editor.data();
  editor = new TfmEditor(&mainWindow);  // never filled: no unit shown
  editor->miSaveFile->trigger();
  // With no unit shown, Save File only reports that nothing is selected.
  EXPECT_EQ(Questions().back(), "No Source File Selected");
}

TEST_F(EditorSaveTest, AUnitReadAgainWithoutAnErrorIsNoLongerRefused) {
  OpenProject({{"Unit2.pas", units::Broken}});
  OpenEditor();
  ASSERT_EQ(UnitAt(0).Status, "Error");
  ASSERT_TRUE(editor->close());
  dir.Write("proj/Unit2.pas", units::Unit2);  // mended in another editor
  GUIOptions.ConfirmOverwrite = false;
  ScanActions = {0, 2, 3};
  OpenEditor();
  // Scanning the mended file again clears its "Error" status, so the save that follows asks
  // nothing and writes.
  editor->miScanFile->trigger();
  editor->miSaveFile->trigger();
  EXPECT_EQ(Questions(), std::vector<std::string>{});
  EXPECT_EQ(UnitAt(0).Status, "Ok");
  EXPECT_EQ(dir.Read("proj/Unit2.pas"), UnitAt(0).Scanner->Text);
}

// Between the read and Save All, another editor changes Unit1 (to a text of
// the same size) and deletes Unit2: each is written only after a Yes.
TEST_F(EditorSaveTest, AFileChangedOrDeletedSinceItWasReadIsWrittenOnlyAfterAYes) {
  OpenProject({{"Unit1.pas", units::Unit1}, {"Unit2.pas", units::Unit2}});
  GUIOptions.ConfirmOverwrite = false;
  ScanActions = {0, 2, 3};
  OpenEditor();
  editor->miScanAll->trigger();
  std::string elsewhere = units::Unit1;
  // Both texts are 12 characters long, so the file keeps its size and only its date can reveal the
  // change.
  elsewhere.replace(elsewhere.find("alpha failed"), 12, "ALPHA FAILED");
  const auto read = std::filesystem::last_write_time(UnitPath("Unit1.pas"));
  dir.Write("proj/Unit1.pas", elsewhere);
  // The write time is set one second past the time taken at the read, so Save All sees Unit1 as
  // changed on disk.
  std::filesystem::last_write_time(UnitPath("Unit1.pas"), read + std::chrono::seconds(1));
  std::filesystem::remove(UnitPath("Unit2.pas"));
  const std::vector<std::string> questions{
      "Unit1.pas has Changed on Disk since it was Read. Overwrite it ?",
      "Unit2.pas has been Deleted since it was Read. Save it Anyway ?"};

  // One No per question, Unit1 first: neither file is touched and Unit1 stays modified.
  dialogs.Answer(mrNo).Answer(mrNo);
  editor->miSaveAll->trigger();
  EXPECT_EQ(Questions(), questions);
  EXPECT_EQ(dir.Read("proj/Unit1.pas"), elsewhere);
  EXPECT_FALSE(FileExists(UnitPath("Unit2.pas")));
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 1);

  dialogs.Clear();
  // Two Yes answers: Unit1 is overwritten with the secured text and Unit2 is written again from
  // the scanner.
  dialogs.Answer(mrYes).Answer(mrYes);
  editor->miSaveAll->trigger();
  EXPECT_EQ(Questions(), questions);
  EXPECT_EQ(dir.Read("proj/Unit1.pas"), units::SecuredUnit1);
  EXPECT_EQ(dir.Read("proj/Unit2.pas"), UnitAt(1).Scanner->Text);

  // What was written is what the next save compares with: no question.
  dialogs.Clear();
  ClickRow(editor->sgProcs, 1);
  // Removing the code of routine row 1 makes the unit modified again, so there is something to
  // save.
  editor->btRemoveCode->click();
  ASSERT_EQ(UnitAt(0).Scanner->FileState, 1);
  editor->miSaveFile->trigger();
  EXPECT_EQ(Questions(), std::vector<std::string>{});
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 2);
}

TEST_F(EditorSaveTest, AFailedWriteLeavesTheFileAndTheUnitModifiedAndSaveAllGoesOn) {
  OpenProject({{"Unit1.pas", units::Unit1}, {"Unit2.pas", units::Unit2}});
  GUIOptions.ConfirmOverwrite = false;
  OpenEditor();
  ModifyUnit1();
  ClickRow(editor->sgSources, 1);
  ClickRow(editor->sgProcs, 0);
  editor->btAddCode->click();
  {
    // The limit is scoped to the block, so it holds only while Save All runs and not during the
    // checks.
    const FileSizeLimit limit(400);  // Unit1 no longer fits, Unit2 does
    editor->miSaveAll->trigger();
  }
  // A single error dialog, for Unit1, shows that the failure stopped neither Save All nor Unit2.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Last().type, TMsgDlgType::mtError);
  EXPECT_EQ(dir.Read("proj/Unit1.pas"), units::Unit1);
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 1);
  EXPECT_EQ(UnitAt(0).LastUpdate, NullDate);
  // SaveFailed keeps the unit marked until a later save succeeds, as checked after the retry
  // below.
  EXPECT_TRUE(editor->SaveFailed(&UnitAt(0)));
  EXPECT_EQ(UnitAt(1).Scanner->FileState, 2);
  EXPECT_EQ(dir.Read("proj/Unit2.pas"), UnitAt(1).Scanner->Text);
  // The save menu offers the Save Error picture for it.
  ClickRow(editor->sgSources, 0);
  // aboutToShow is called directly so the menu texts are rebuilt for the unit just selected.
  editor->pmSave->aboutToShow();
  EXPECT_EQ(editor->miSaveFile->text().toStdString(), "Save Unit1.pas");
  editor->miSaveFile->trigger();
  EXPECT_FALSE(editor->SaveFailed(&UnitAt(0)));
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 2);
}

TEST_F(EditorSaveTest, AfterSaveAllTheSummaryShowsTheDateOfTheFileJustWritten) {
  OpenProject({{"Unit1.pas", units::Unit1}});
  GUIOptions.ConfirmOverwrite = false;
  ScanActions = {0, 2, 3};
  const std::string path = UnitPath("Unit1.pas");
  // Backdating the file by 48 hours makes the date read differ from the date written by Save All,
  // as checked after it.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(48));
  OpenEditor();
  editor->miScanFile->trigger();  // the unit modified, its summary shown again
  ASSERT_EQ(MemoLines().at(0), path);
  const std::string read = MemoLines().at(1);
  editor->miSaveAll->trigger();
  ASSERT_EQ(UnitAt(0).Scanner->FileState, 2);
  EXPECT_NE(MemoLines().at(1), read);
  EXPECT_EQ(MemoLines().at(1), DateTimeToStr(UnitAt(0).FileDate));
  EXPECT_EQ(MemoLines().back(), "Code Modifications\tAdded : 2\tUpdated : 1\tRemoved : 0");
  // Keywords, coloured code or a routine's code shown over the summary stay: it comes back only where shown.
  int routine = 0;
  // The null entry stands for the third pass, which shows routine row 2 instead of a debug view.
  for (QAction* view : {editor->miDebugKeywordMemo, editor->miDebugCodeMemo, static_cast<QAction*>(nullptr)}) {
    // Each pass removes a different routine's code, so every save has something to write.
    ASSERT_NE(UnitAt(0).Scanner->RemoveCode(routine++), 0);  // something to save
    // Selecting the unit again puts its summary back before the view is chosen.
    editor->DoSourcesSelectCell(0);
    view ? view->trigger() : ClickRow(editor->sgProcs, 2);
    const std::vector<std::string> shown = MemoLines();
    editor->miSaveFile->trigger();
    EXPECT_EQ(MemoLines(), shown);
  }
}

TEST_F(EditorSaveTest, TheSaveDatesReachTheUnitListAndTheSettingsWhenTheWindowCloses) {
  OpenProject({{"Unit1.pas", units::Unit1}});
  GUIOptions.ConfirmOverwrite = false;
  const std::string list = dir.Read("prog/App.bul");
  OpenEditor();
  editor->StoreSaveDates();  // nothing saved yet: nothing written
  EXPECT_EQ(dir.Read("prog/App.bul"), list);
  ModifyUnit1();
  editor->miSaveFile->trigger();
  // Closing stores the dates: the unit list line gets the path, True, the save date and Ok, and
  // the settings get the project's LastUpdate.
  ASSERT_TRUE(editor->close());
  EXPECT_EQ(dir.Read("prog/App.bul"), UnitPath("Unit1.pas") + ";True;" + DateTimeToStr(Now()) + ";Ok\r\n");
  EXPECT_EQ(IniFile->ReadString(ProjectFile(), "LastUpdate", ""), DateTimeToStr(Now()));
}

TEST_F(EditorSaveTest, ClosingWithModifiedFilesAsksAndNoKeepsEverything) {
  OpenProject({{"Unit1.pas", units::Unit1}, {"Unit2.pas", units::Unit2}});
  OpenEditor();
  ModifyUnit1();
  dialogs.Answer(mrNo);
  EXPECT_FALSE(editor->close());
  ClickRow(editor->sgSources, 1);
  ClickRow(editor->sgProcs, 0);
  editor->btAddCode->click();
  // With two modified files the question counts them, and No again keeps the window open.
  dialogs.Answer(mrNo);
  EXPECT_FALSE(editor->close());
  EXPECT_EQ(Questions(), (std::vector<std::string>{"One File is Modified and not Saved. Quit Anyway ?",
                                                   "2 Files are Modified and not Saved. Quit Anyway ?"}));
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(EditorAbsent);
  EXPECT_EQ(UnitAt(0).Scanner->FileState, 1);
  EXPECT_EQ(UnitAt(1).Scanner->FileState, 1);

  // Yes closes the window and drops the changes: each unit is unloaded and back to FileState 0.
  dialogs.Answer(mrYes);
  EXPECT_TRUE(editor->close());
  EXPECT_TRUE(EditorAbsent);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(UnitAt(i).Scanned);
    EXPECT_FALSE(UnitAt(i).Scanner->Loaded);
    EXPECT_EQ(UnitAt(i).Scanner->FileState, 0);
  }
  // The next window reads every unit again: the changes are gone.
  OpenEditor();
  EXPECT_EQ(UnitAt(0).Scanner->Text, units::Unit1);
  EXPECT_EQ(editor->GetRI(4)->CodeState, 1);
  ClickRow(editor->sgSources, 1);
  EXPECT_EQ(UnitAt(1).Scanner->Text, units::Unit2);
}

TEST_F(EditorSaveTest, TheSavedSourceIsTheGoldenOneAndFreePascalCompilesAndRunsIt) {
  OpenProject({{"Unit1.pas", units::Unit1}});
  GUIOptions.ConfirmOverwrite = false;
  ScanActions = {0, 2, 3};
  OpenEditor();
  editor->miScanFile->trigger();
  editor->miSaveFile->trigger();
  // The saved text must equal SecuredUnit1 byte for byte before it is compiled.
  ASSERT_EQ(dir.Read("proj/Unit1.pas"), units::SecuredUnit1);

  std::string version;
  // Without fpc the rest is skipped rather than failed.
  if (!RunShell("fpc -iV", version)) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
  // Lumbrick.pas supplies VIX for the program; an unreadable copy is written as an empty file.
  dir.Write("proj/Lumbrick.pas", ReadFileBytes(PASCAL_SOURCE_DIR "/Lumbrick.pas").value_or(""));
  // The program calls Epsilon and prints the exception message with VIX.Chain, so the output shows
  // which routines the added blocks pushed and in what order.
  dir.Write("proj/App.dpr",
            "program App;\r\n\r\nuses SysUtils, Lumbrick, Unit1;\r\n\r\nbegin\r\n  try\r\n    Epsilon;\r\n"
            "  except\r\n    on E: Exception do WriteLn(E.Message, ' | ', VIX.Chain);\r\n  end;\r\nend.\r\n");
  std::string compiler;
  // -B rebuilds every unit, -Mdelphi selects Delphi mode and -FE. puts the executable beside the
  // sources.
  ASSERT_TRUE(RunShell("cd '" + dir.File("proj") + "' && fpc -B -Mdelphi -FE. App.dpr", compiler)) << compiler;
  std::string output;
  ASSERT_TRUE(RunShell("cd '" + dir.File("proj") + "' && ./App", output)) << output;
  EXPECT_EQ(output, "epsilon\nalpha failed | Unit1.pas : Procedure Alpha < Unit1.pas : Procedure Epsilon\n");
}

}  // namespace
