/*
 * Keeps the checker's texts in one table and shows its message boxes through
 * PlatformHooks::messageBox, with the same caption and the checker's window as owner.
 */
#include "UpdateMessages.h"

#include "PlatformHooks.h"
#include "UpdateState.h"

#include <iterator>

namespace {

constexpr const char* BoxCaption = "Vantorel Update";

// The position of a text is its UpdateText value, so an entry inserted in the middle would shift
// all later ones. Entry 9 is a format string: its %d takes the major version number.
constexpr const char* Texts[] = {
    "A new version of software is available. Would you like to upgrade now ?",
    "The update server is unreachable. Please make sure that your Internet connection\r\nis alive or a security "
    "program filter is not blocking the Internet access to your program.",
    "NULL",
    "Are you sure you want to cancel the update ?",
    "Your product is up-to-date. There is no additional update at this time.",
    "success\r\n",
    "Checking for new release...",
    "An error occurred while reading *.ini file on the server.\r\n",
    "The update server is unreachable. Please make sure that your Internet connection is alive or a security "
    "program filter is not blocking the Internet access to your program.",
    "A new major version ( %d ) of the product is available for purchasing. Would you like to check our product "
    "web page in order to get more information about this version ?",
    "An error occurred while reading the version.ini file.\r\n",
};

} // namespace

const char* UpdateMessage(int index)
{
    // Index 10 gives the last text, 11 and -1 the empty one, so callers never get null.
    return index >= 0 && index < static_cast<int>(std::size(Texts)) ? Texts[index] : "";
}

void ShowUpdateInfo(const char* text)
{
    PlatformHooks::messageBox(updateWindow, text, BoxCaption, MB_OK | MB_ICONINFORMATION);
}

int AskUpdateQuestion(const char* text)
{
    return PlatformHooks::messageBox(updateWindow, text, BoxCaption, MB_YESNO | MB_ICONQUESTION);
}
