// What Corvane cannot save in its folder (its settings, a unit list: a
// folder that takes no new file, a full disk) it keeps in memory until it
// closes, and leaves the files as they are. The user is told at the first
// failure of the run, in one error box, whatever else cannot be saved later.
#pragma once

#include <map>
#include <string>

// The unit lists kept in memory for the run, by file: the ones that could
// not be written, and those of applications whose sections are kept in
// memory with the settings.
std::map<std::string, std::string>& UnitListsInMemory();
// Tells, once a run, that FileName cannot be saved, with the system's reason.
void TellKeptInMemory(const std::string& FileName, const std::string& Reason);
// At the end of a run: the unit lists kept are dropped, and a failure of the
// next run is told again.
void DropKeptInMemory();
