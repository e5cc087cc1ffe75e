/*
 * Opens real dialogs from templates and checks how a dialog object and its window are tied
 * together and let go again. A modal Open returns only once the dialog has ended, so ProbeDialog
 * notes in OnInitDialog what was true at that moment, and a test reads the notes afterwards or
 * does its work inside the onInit hook. The pending pointer dialogBeingCreated has to be null
 * again after each Open, whether it succeeded or failed.
 */
#include "MessagePump.h"
#include "ModalDialogScript.h"
#include "TestDialogIds.h"
#include "UIDialog.h"
#include "UIModelessDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A modal dialog whose set-up a test writes; OK ends it with OkResult.
class ProbeDialog : public UIDialog
{
public:
    // Differs from IDOK, which is 1, so getting 7 back proves that the value given to EndDialog
    // came through Open.
    static constexpr INT_PTR OkResult = 7;

    std::function<void(ProbeDialog&)> onInit;
    // A copy, because hwnd itself is null again once the dialog has closed.
    HWND initHandle = nullptr;
    UIDialog* boundAtInit = nullptr;
    // Starts as a marker that is never dereferenced, so a null found later must have been written
    // by OnInitDialog.
    UIDialog* pendingAtInit = reinterpret_cast<UIDialog*>(1);
    RECT placedAt{};

    // The position is read here, so the dialog has to be centred before this hook runs.
    LRESULT OnInitDialog(WindowMessage* msg) override
    {
        initHandle = hwnd;
        boundAtInit = FromDialog(msg->hwnd);
        pendingAtInit = dialogBeingCreated;
        ::GetWindowRect(msg->hwnd, &placedAt);
        if (onInit)
            onInit(*this);
        return 1;
    }
    LRESULT OnCommand(WindowMessage* msg) override
    {
        if (LOWORD(msg->wParam) == IDOK)
            EndDialog(OkResult);
        return 0;
    }
};

std::string ItemText(UIDialog& dialog, int item)
{
    // Zeroed, so that the text is terminated even if nothing is written into it.
    char text[256] = {};
    dialog.GetItemText(item, text, sizeof(text));
    return text;
}

TEST(UIDialog, RunsModallyBoundToItsWindowCentredAndReturnsWhatItsButtonEndedItWith)
{
    ProbeDialog dialog;
    // The script has to be set up before Open, which blocks until something ends the dialog.
    ModalDialogScript person("Dialog probe", [](HWND window) { ClickDialogButton(window, IDOK); });
    EXPECT_EQ(ProbeDialog::OkResult, dialog.Open(nullptr, IDD_PROBE));
    EXPECT_TRUE(person.Ran());

    ASSERT_NE(nullptr, dialog.initHandle);
    EXPECT_EQ(&dialog, dialog.boundAtInit) << "bound before WM_INITDIALOG";
    EXPECT_EQ(nullptr, dialog.pendingAtInit);
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    const RECT& placed = dialog.placedAt;
    // Halving odd sizes rounds down, so the centres may lie one pixel apart.
    EXPECT_NEAR((desktop.right - desktop.left) / 2, (placed.left + placed.right) / 2, 1);
    EXPECT_NEAR((desktop.bottom - desktop.top) / 2, (placed.top + placed.bottom) / 2, 1);
    EXPECT_EQ(nullptr, dialog.hwnd) << "the closed window lets go of its object";
    EXPECT_EQ(nullptr, dialogBeingCreated);
}

TEST(UIDialog, WritesAndReadsNumbersAndPlacesItemsInClientCoordinates)
{
    ProbeDialog dialog;
    dialog.onInit = [](ProbeDialog& d) {
        // With 0 decimals the point goes too. -0.25 lies exactly halfway between -0.2 and -0.3 and
        // is rounded to the even digit.
        const struct {
            double value;
            int decimals;
            const char* text;
        } written[] = {{3.14159, 2, "3.14"}, {3.14159, 0, "3"}, {-0.25, 1, "-0.2"}, {1200.0, 3, "1200.000"}};
        for (const auto& row : written) {
            d.SetItemDouble(IDC_PROBE_NUMBER, row.value, row.decimals);
            EXPECT_EQ(row.text, ItemText(d, IDC_PROBE_NUMBER)) << row.value << " with " << row.decimals;
        }
        // The number at the start counts and what follows it is ignored; a text that starts with
        // no number reads as 0.
        const struct {
            const char* text;
            double value;
        } read[] = {{"12.5mm", 12.5}, {"", 0.0}, {"mm", 0.0}, {"-3", -3.0}};
        for (const auto& row : read) {
            d.SetItemText(IDC_PROBE_UNITS, row.text);
            EXPECT_DOUBLE_EQ(row.value, d.GetItemDouble(IDC_PROBE_UNITS)) << '"' << row.text << '"';
        }

        RECT origin{};
        // The first item sits in the client area's corner. In screen coordinates a centred dialog
        // would not give 0, 0.
        ASSERT_TRUE(d.GetItemRect(IDC_PROBE_NUMBER, &origin));
        EXPECT_EQ(0, origin.left);
        EXPECT_EQ(0, origin.top);
        RECT beside{};
        ASSERT_TRUE(d.GetItemRect(IDC_PROBE_UNITS, &beside));
        EXPECT_GT(beside.left, origin.right);
        EXPECT_EQ(0, beside.top);
        EXPECT_FALSE(d.GetItemRect(4711, &beside));
        // Ending a dialog during WM_INITDIALOG closes it before it is shown, so this test needs no
        // script to press a button.
        d.EndDialog(1);
    };
    EXPECT_EQ(1, dialog.Open(nullptr, IDD_PROBE));
}

TEST(UIDialog, AMissingTemplateShowsNothingAndBindsNothing)
{
    UIDialog modal;
    // A failed Open returns -1 for a modal dialog but 0 for a modeless one.
    EXPECT_EQ(-1, modal.Open(nullptr, IDD_MISSING));
    // No window came to take up the pending object, so Open itself has to clear the pointer.
    EXPECT_EQ(nullptr, dialogBeingCreated);
    EXPECT_EQ(nullptr, modal.hwnd);

    {
        UIModelessDialog modeless;
        EXPECT_EQ(0, modeless.Open(nullptr, IDD_MISSING));
        EXPECT_EQ(nullptr, dialogBeingCreated);
        EXPECT_EQ(nullptr, modeless.hwnd);
    }

    // The next dialog is bound to its own object, not to one that failed.
    ProbeDialog next;
    next.onInit = [](ProbeDialog& d) { d.EndDialog(2); };
    EXPECT_EQ(2, next.Open(nullptr, IDD_PROBE));
    EXPECT_EQ(&next, next.boundAtInit);
}

TEST(UIModelessDialog, StaysOpenBesideTheTestAndClosesWithItsObject)
{
    auto* dialog = new UIModelessDialog;
    ASSERT_EQ(1, dialog->Open(nullptr, IDD_MODELESS_PROBE));
    // Copied because the object, and its hwnd with it, is gone when the window is checked after
    // the delete.
    const HWND window = dialog->hwnd;
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(dialog, UIDialog::FromDialog(window));
    EXPECT_TRUE(IsWindowVisible(window));
    PumpPendingMessages();
    delete dialog;
    EXPECT_FALSE(IsWindow(window));

    // A window closed first leaves the object nothing more to do.
    auto* closedFirst = new UIModelessDialog;
    ASSERT_EQ(1, closedFirst->Open(nullptr, IDD_MODELESS_PROBE));
    DestroyWindow(closedFirst->hwnd);
    // With hwnd cleared, the destructor has no window left to destroy.
    EXPECT_EQ(nullptr, closedFirst->hwnd);
    delete closedFirst;
}

} // namespace
