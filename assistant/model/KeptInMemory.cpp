/*
 * Keeps the unit-list texts that cannot go to their files in one map for the run, keyed by file. A
 * single flag makes sure only the first save failure is shown. DropKeptInMemory empties the map
 * and clears the flag.
 */
#include "KeptInMemory.h"

#include <utility>

#include "Lumbrick.h"
#include "MessageBoxes.h"
#include "Translator.h"

namespace {
bool Told = false;
}  // namespace

std::map<std::string, std::string>& UnitListsInMemory() {
  static std::map<std::string, std::string> lists;
  return lists;
}

void TellKeptInMemory(const std::string& FileName, const std::string& Reason) try {
  // std::exchange sets Told and returns its old value, so only the first call of a run shows the
  // box.
  if (std::exchange(Told, true)) return;
  ShowError(FileName + " " + Trt("cannot be saved") + " : " + Reason + "\r\n\r\n" +
            Trt("Corvane Keeps its Settings and Unit Lists that Cannot be Saved until it Closes and Leaves their "
                "Files as they are."));
} catch (...) {
  VIX->Push("Procedure TellKeptInMemory");
  throw;
}

void DropKeptInMemory() try {
  UnitListsInMemory().clear();
  Told = false;
} catch (...) {
  VIX->Push("Procedure DropKeptInMemory");
  throw;
}
