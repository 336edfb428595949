/*
 * Runs a batch form's one operation and tracks whether it is running, so that refreshes during the
 * run also reach the user interface.
 */
#include "host/forms/batch_document.h"

#include "host/forms/host_application.h"

namespace velonte {

void CBatchDoc::OnOpened() {
    InitDefaults();
    ApplyFieldStates();
}

void CBatchDoc::Run() {
    Progress = {};
    running_ = true;
    try {
        RunBatch();
    } catch (...) {
        // Without this, a failed run would leave the form refusing input.
        running_ = false;
        throw;
    }
    running_ = false;
}

void CBatchDoc::RefreshControls() {
    CAbstractFormDoc::RefreshControls();
    if (!running_) return;
    HostApplication& application = HostApplication::Current();
    application.ShowDeferred();
    application.GetUserInterface().BatchRefreshed(GetFrame());
}

}  // namespace velonte
