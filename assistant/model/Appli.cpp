#include "Appli.h"

#include <cerrno>
#include <map>
#include <set>

#include "CommonGlobals.h"
#include "Files.h"
#include "IniValues.h"
#include "KeptInMemory.h"
#include "Lumbrick.h"
#include "MessageBoxes.h"
#include "Settings.h"
#include "SysUtils.h"
#include "Translator.h"

namespace {

// The lines of a text as the platform's string lists read them: CR, LF and
// CR LF each end a line, a final line end adds no empty line, NUL ends the text.
std::vector<std::string> TextLines(std::string_view Text) try {
  std::vector<std::string> lines;
  Text = Text.substr(0, Text.find('\0'));
  std::size_t p = 0;
  while (p < Text.size()) {
    const std::size_t end = std::min(Text.find_first_of("\r\n", p), Text.size());
    lines.emplace_back(Text.substr(p, end - p));
    p = end;
    if (p < Text.size() && Text[p] == '\r') ++p;
    if (p < Text.size() && Text[p] == '\n') ++p;
  }
  return lines;
} catch (...) {
  VIX->Push("Function TextLines");
  throw;
}

// The unit-list file a stored DataFileName names, in the program folder: its
// name alone, so that a value naming a folder reaches no file elsewhere.
std::string StoredListName(const std::string& Value) try {
  return ExtractFileName(ToHostPath(Value));
} catch (...) {
  VIX->Push("Function StoredListName");
  throw;
}

// Whether a name is a unit list's: a ".bul" file, named before its
// extension. No other file of the program's folder (its settings, its
// tables, its logs and reports) is ever taken for one.
bool IsUnitListName(const std::string& Name) try {
  const std::string extension = ExtractFileExt(Name);
  return SameText(extension, ".bul") && Name.size() > extension.size();
} catch (...) {
  VIX->Push("Function IsUnitListName");
  throw;
}

// Whether an application's section other than Own names the unit-list file Name.
bool NamedByAnotherAppli(const std::string& Name, const std::string& Own) try {
  for (const std::string& section : IniFile->ReadSections())
    if (IsAppliSection(section) && !SameText(section, Own) &&
        StoredListName(IniFile->ReadString(section, "DataFileName", "")) == Name)
      return true;
  return false;
} catch (...) {
  VIX->Push("Function NamedByAnotherAppli");
  throw;
}

// The text of a unit list: the one kept in memory, else its file's; none
// when there is neither.
std::optional<std::string> UnitListText(const std::string& File) try {
  if (const auto kept = UnitListsInMemory().find(File); kept != UnitListsInMemory().end()) return kept->second;
  if (!FileExists(File)) return std::nullopt;
  std::optional<std::string> text = ReadFileBytes(File);
  if (!text) throw EFOpenError("Cannot open file \"" + File + "\"");
  return text;
} catch (...) {
  VIX->Push("Function UnitListText");
  throw;
}

// Tells the user that a stored unit-list name was refused, and the new one.
void ReportRefusedUnitList(const std::string& Project, const std::string& Stored, const std::string& Given) try {
  ShowError(Trt("Unit List File Refused") + " : " + Stored + "\r\n" + Project + "\r\n\r\n" +
            Trt("A Unit List is a .bul File that No Other Application Uses.") + "\r\n" +
            Trt("The Application Gets a New Unit List, Empty until Refresh List") + " : " + ExtractFileName(Given));
} catch (...) {
  VIX->Push("Procedure ReportRefusedUnitList");
  throw;
}

// The damaged unit-list file once a run, however often it is read.
void ReportDamagedUnitList(const std::string& File, int Line, const std::string& Text, int Count) try {
  static std::set<std::string> reported;
  if (!reported.insert(File + '\n' + Text).second) return;
  std::string message = Trt("Damaged Unit List File") + " : " + File + "\r\n" + Trt("Line") + " " + IntToStr(Line) +
                        " : " + Text;
  if (Count > 1) message += "\r\n" + IntToStr(Count) + Trt(" Damaged Lines");
  ShowError(message + "\r\n\r\n" +
            Trt("The Application Opens with the Units that Could be Read. The File is Kept as it is until the "
                "Application Changes."));
} catch (...) {
  VIX->Push("Procedure ReportDamagedUnitList");
  throw;
}

}  // namespace

TAppli::TAppli(const std::string& AFileName) try
    : FileName(AFileName), Creation(NullDate), LastUpdate(NullDate) {
} catch (...) {
  VIX->Push("Constructor TAppli.Create");
  throw;
}

std::unique_ptr<TAppli> TAppli::CreateNew(const std::string& ProjectFile) try {
  std::unique_ptr<TAppli> a(new TAppli(ProjectFile));
  a->Creation = Now();
  a->LastUpdate = NullDate;
  a->DataFileName = a->GetDataFileName();
  a->FindSearchPath();
  a->FindUnitsFromSources();
  a->WriteToFile();
  a->WriteUnitsToFile();
  return a;
} catch (...) {
  VIX->Push("Constructor TAppli.CreateNew");
  throw;
}

std::unique_ptr<TAppli> TAppli::CreateFromFile(const std::string& ProjectFile,
                                               const std::unordered_set<std::string>* ListsBefore) try {
  std::unique_ptr<TAppli> a(new TAppli(ProjectFile));
  a->ReadFromFile(ListsBefore);
  a->ReadUnitsFromFile();
  return a;
} catch (...) {
  VIX->Push("Constructor TAppli.CreateFromFile");
  throw;
}

void TAppli::ReadFromFile(const std::unordered_set<std::string>* ListsBefore) try {
  // One reading of the section: every application is opened at start-up.
  const std::vector<std::pair<std::string, std::string>> values = IniFile->ReadSectionValues(FileName);
  const auto value = [&values](const char* Key) {
    for (const auto& [key, text] : values)
      if (SameText(key, Key)) return text;
    return std::string();
  };
  const std::string stored = value("DataFileName");
  DataFileName = ExeDir + StoredListName(stored);
  SearchPath = value("SearchPath");
  Creation = DateOrDefault(value("Creation"), NullDate);
  LastUpdate = DateOrDefault(value("LastUpdate"), NullDate);
  // A name refused once is replaced in the section: it is told once.
  if (!values.empty() && !HoldsOwnUnitList(ListsBefore)) {
    DataFileName = GetDataFileName();
    IniFile->WriteString(FileName, "DataFileName", ExtractFileName(DataFileName));
    ReportRefusedUnitList(FileName, stored, DataFileName);
  }
} catch (...) {
  VIX->Push("Procedure TAppli.ReadFromFile");
  throw;
}

bool TAppli::HoldsOwnUnitList(const std::unordered_set<std::string>* ListsBefore) const try {
  const std::string name = ExtractFileName(DataFileName);
  if (!IsUnitListName(name)) return false;
  if (ListsBefore) return !ListsBefore->contains(DataFileName);
  // The first section that names a list keeps it.
  for (const std::string& section : IniFile->ReadSections()) {
    if (SameText(section, FileName)) return true;
    if (IsAppliSection(section) && StoredListName(IniFile->ReadString(section, "DataFileName", "")) == name)
      return false;
  }
  return true;
} catch (...) {
  VIX->Push("Function TAppli.HoldsOwnUnitList");
  throw;
}

void TAppli::WriteToFile() const try {
  IniFile->WriteString(FileName, "DataFileName", ExtractFileName(DataFileName));
  IniFile->WriteString(FileName, "SearchPath", SearchPath);
  WriteDate(*IniFile, FileName, "Creation", Creation);
  WriteDate(*IniFile, FileName, "LastUpdate", LastUpdate);
} catch (...) {
  VIX->Push("Procedure TAppli.WriteToFile");
  throw;
}

std::string TAppli::GetName() const try {
  return ChangeFileExt(ExtractFileName(FileName), "");
} catch (...) {
  VIX->Push("Function TAppli.GetName");
  throw;
}

std::string TAppli::GetDataFileName() const try {
  const std::string name = GetName();
  std::string candidate = name + ".bul";
  for (int n = 2; FileExists(ExeDir + candidate) || NamedByAnotherAppli(candidate, FileName); ++n)
    candidate = name + "_" + IntToStr(n) + ".bul";
  return ExeDir + candidate;
} catch (...) {
  VIX->Push("Function TAppli.GetDataFileName");
  throw;
}

bool TAppli::UnitListStored() const try {
  if (UnitListsInMemory().contains(DataFileName)) return false;
  if (!IniFile->ChangesInMemory()) return true;
  // The settings file as the next run reads it.
  const TIniFile stored(IniFile->FileName());
  return ExeDir + StoredListName(stored.ReadString(FileName, "DataFileName", "")) == DataFileName;
} catch (...) {
  VIX->Push("Function TAppli.UnitListStored");
  throw;
}

void TAppli::WriteUnitsToFile() const try {
  std::string text;
  for (const auto& unit : Units) text += unit->GetIniString() + "\r\n";
  if (!UnitListStored()) {
    UnitListsInMemory()[DataFileName] = std::move(text);
  } else if (!ReplaceFileBytes(DataFileName, text)) {
    // The application goes on with its list, the file stays as it was.
    const std::string reason = SysErrorMessage(errno);
    UnitListsInMemory()[DataFileName] = std::move(text);
    TellKeptInMemory(DataFileName, reason);
  }
  UnitListDamaged = false;
} catch (...) {
  VIX->Push("Procedure TAppli.WriteUnitsToFile");
  throw;
}

void TAppli::ReadUnitsFromFile() try {
  Units.ClearUnits();
  const std::optional<std::string> text = UnitListText(DataFileName);
  if (!text) return;
  // A damaged line is left out and reported, once a run: the application
  // opens with the units that could be read, the file stays as it is.
  int firstBad = 0, bad = 0;
  std::string badLine;
  int number = 0;
  for (const std::string& line : TextLines(*text)) {
    ++number;
    if (IsUnitListLine(line)) {
      Units.Add(TUnit::CreateFromIniString(line));
    } else if (bad++ == 0) {
      firstBad = number;
      badLine = line;
    }
  }
  UnitListDamaged = bad > 0;
  if (UnitListDamaged) ReportDamagedUnitList(DataFileName, firstBad, badLine, bad);
  for (const auto& unit : Units)
    if (!FileExists(unit->FileName)) unit->Status = "Error";
  for (const auto& unit : Units)
    if (unit->Status == "New") unit->Status = "Ok";
} catch (...) {
  VIX->Push("Procedure TAppli.ReadUnitsFromFile");
  throw;
}

void TAppli::DeleteUnitList() const try {
  UnitListsInMemory().erase(DataFileName);
  if (IniFile->ChangesInMemory()) return;
  const std::string name = ExtractFileName(DataFileName);
  if (IsUnitListName(name) && !NamedByAnotherAppli(name, FileName) && FileExists(DataFileName))
    DeleteFile(DataFileName);
} catch (...) {
  VIX->Push("Procedure TAppli.DeleteUnitList");
  throw;
}

bool IsAppliSection(const std::string& Section) try {
  return !ExtractFilePath(Section).empty();
} catch (...) {
  VIX->Push("Function IsAppliSection");
  throw;
}

