/*
 * Defines one host object that answers both dialog kinds by aborting. It is installed during
 * static initialization and again on each StopOnDialogs call.
 */
#include "StopOnDialog.h"

#include <cstdio>
#include <cstdlib>

#include "Dialogs.h"
#include "FileDialogs.h"

namespace {

[[noreturn]] void Stop(const char* Kind, const std::string& Title, const std::string& Text) {
  std::fprintf(stderr, "\nA %s was shown, which nobody answers in a benchmark: [%s] %s\n", Kind, Title.c_str(),
               Text.c_str());
  std::fflush(stderr);
  std::abort();
}

class TStoppingDialogs final : public DialogHost, public FileDialogHost {
 public:
  // Stop never returns, so no answer value is needed.
  DialogAnswer Show(const DialogRequest& Request) override { Stop("message box", Request.title, Request.text); }
  bool Show(const FileDialogRequest& Request, std::string&) override {
    Stop("file dialog", Request.title, Request.fileName);
  }
};

// Installs the host as a side effect of initializing a namespace-scope constant.
TStoppingDialogs stopping;

// Before any benchmark runs, windowless ones included.
[[maybe_unused]] const bool installed = (StopOnDialogs(), true);

}  // namespace

void StopOnDialogs() {
  SetDialogHost(&stopping);
  SetFileDialogHost(&stopping);
}
