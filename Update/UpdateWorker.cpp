#include "UpdateWorker.h"

#include "BoundedFormat.h"
#include "PlatformHooks.h"
#include "UpdateMessages.h"
#include "UpdatePaths.h"
#include "UpdateProgress.h"
#include "UpdateState.h"
#include "VersionFiles.h"
#include "WebAddress.h"

namespace {

constexpr const char* UpdatePageFile = "update.htm";

void OfferUpgrade()
{
    if (AskUpdateQuestion(UpdateMessage(TextNewVersion)) != IDYES)
        return;
    char page[sizeof(updateRequest.url)];
    if (MakeUpdateUrl(page, sizeof(page), UpdatePageFile, "/"))
        OpenWebPage(updateWindow, page, SW_SHOWNORMAL);
}

void ReportUpToDate()
{
    AppendLog(updateLog, "%s\r\n", UpdateMessage(TextUpToDate));
    ShowUpdateInfo(UpdateMessage(TextUpToDate));
}

// The downloaded file comes from outside: its page is opened only when it is
// plainly a web page, and a person is told when it is not.
void OfferNewMajorVersion()
{
    const MajorVersionOffer offer = ReadMajorVersionOffer();
    if (offer.number <= 1 || !offer.webPage[0])
        return;
    if (!IsWebAddress(offer.webPage)) {
        AppendLog(updateLog, "%s", RefusedWebPageText);
        ShowUpdateInfo(RefusedWebPageText);
        return;
    }
    char question[1024];
    if (FormatBounded(question, sizeof(question), UpdateMessage(TextNewMajorVersion), offer.number) &&
        AskUpdateQuestion(question) == IDYES)
        OpenWebPage(updateWindow, offer.webPage, SW_SHOWNORMAL);
}

void CheckForUpdate()
{
    updateStatus = 0;
    AppendLog(updateLog, "%s", UpdateMessage(TextChecking));
    updatePhase = 1;
    // A name that does not fit stays empty, and the download fails on it.
    MakeUpdateUrl(updateRequest.url, sizeof(updateRequest.url), ServerVersionFile, "/");
    MakeLocalPath(updateRequest.localPath, ServerVersionFile, "/");
    if (!iDownloadFile(&updateRequest, OnDownloadProgress) || updateRequest.cancel) {
        updateStatus = -1;
        return;
    }
    updatePhase = 0;
    const int comparison = CompareVersions();
    if (comparison < 0) {
        updateStatus = -1;
        return;
    }
    if (comparison == 1)
        OfferUpgrade();
    else
        ReportUpToDate();
    updateStatus = 1;
    SetWindowTextA(updateButton, "Ok");
    OfferNewMajorVersion();
}

} // namespace

unsigned __stdcall UpdateWorker(void*)
{
    CheckForUpdate();
    // With the status no longer 0 the window closes without asking.
    PostMessageA(updateWindow, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

void OpenWebPage(HWND owner, const char* address, int showCommand)
{
    PlatformHooks::shellExecute(owner, nullptr, address, nullptr, nullptr, showCommand);
}
