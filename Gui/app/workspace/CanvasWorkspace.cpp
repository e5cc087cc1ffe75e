/*
 * Builds the editing area from the dock tool bar and the canvas shell and keeps the two side by
 * side as the bar changes sides. Button commands go from OnCommand to the canvas view; in return
 * commandState decides which buttons are enabled. The constructor publishes the workspace through
 * liveWorkspace and registers plain functions that other code calls to refresh the tool bar, shell
 * or info text. These do nothing when the workspace or the window they need is absent.
 */
#include "CanvasWorkspace.h"

#include "CanvasChannel.h"
#include "CanvasShell.h"
#include "CanvasView.h"
#include "ChildWindowMoves.h"
#include "DrawContext.h"
#include "FullScreenMode.h"
#include "GdiUtilities.h"
#include "IniStore.h"
#include "PluginRegistry.h"
#include "SelectionProperties.h"
#include "ShellRefresh.h"
#include "StringIds.h"
#include "ThemeResources.h"
#include "UIVantorelApp.h"
#include "UIWindowCanvasInfoBar.h"
#include "UIWindowDockToolBar.h"
#include "WorkspaceLayout.h"

namespace {

const char* const SettingsSection = "Settings";
const char* const ToolbarPosKey = "toolbarPos";

// A button of the edit tool bar; a command of 0 is a pair of separators.
struct EditToolItem
{
    int command;
    const char* image;
    int tooltip;
};

constexpr EditToolItem SeparatorPair{0, nullptr, 0};

// Kept in the order in which OnCreate adds them to the bar. The command is also the key by which
// UpdateToolbarState finds a button again.
const EditToolItem EditToolItems[] = {
    {1102, "tb_zoom_page_height.bmp", IDS_TIP_ZOOM_1_1},
    {1103, "tb_zoom_page_width.bmp", IDS_TIP_FIT_TO_SCREEN},
    {1100, "tb_zoom_in.bmp", IDS_TIP_ZOOM_IN},
    {1101, "tb_zoom_out.bmp", IDS_TIP_ZOOM_OUT},
    SeparatorPair,
    {1010, "tb_copy.bmp", IDS_TIP_COPY},
    {1011, "tb_paste.bmp", IDS_TIP_PASTE},
    {1009, "tb_cut.bmp", IDS_TIP_CUT},
    {1012, "tb_del.bmp", IDS_TIP_DELETE},
    SeparatorPair,
    {1007, "tb_undo.bmp", IDS_TIP_UNDO},
    {1008, "tb_redo.bmp", IDS_TIP_REDO},
    SeparatorPair,
    {1020, "tb_align_left.bmp", IDS_TIP_ALIGN_LEFT},
    {1021, "tb_align_right.bmp", IDS_TIP_ALIGN_RIGHT},
    {1018, "tb_align_top.bmp", IDS_TIP_ALIGN_TOP},
    {1019, "tb_align_bottom.bmp", IDS_TIP_ALIGN_BOTTOM},
    {1022, "tb_align_v_center.bmp", IDS_TIP_ALIGN_H_CENTER},
    {1023, "tb_align_h_center.bmp", IDS_TIP_ALIGN_V_CENTER},
    SeparatorPair,
    {1024, "tb_to_front.bmp", IDS_TIP_BRING_FORWARD},
    {1025, "tb_send_back.bmp", IDS_TIP_SEND_BACKWARD},
    SeparatorPair,
    {1014, "tb_look.bmp", IDS_TIP_LOCK},
    {1015, "tb_unlook_all.bmp", IDS_TIP_UNLOCK_ALL},
    {1016, "tb_hide.bmp", IDS_TIP_HIDE},
    {1017, "tb_unhide_all.bmp", IDS_TIP_UNHIDE_ALL},
    SeparatorPair,
    {1026, "tb_group.bmp", IDS_TIP_GROUP},
    {1027, "tb_un_group.bmp", IDS_TIP_UNGROUP},
};

// The commands the flags of commandState stand for, in their order.
constexpr int FirstEditCommand = 1007;
constexpr int LastEditCommand = 1027;
constexpr int FirstZoomCommand = 1100;
constexpr int LastZoomCommand = 1103;

// The tool bar sends its own notifications in the same code field as commands, so only the two
// known ranges are let through to the view.
bool IsToolBarCommand(int command)
{
    return (command >= FirstEditCommand && command <= LastEditCommand &&
            command != static_cast<int>(CommandId::SelectAll)) ||
           (command >= FirstZoomCommand && command <= LastZoomCommand);
}

// A side read from the settings file; anything but the four sides is the top.
DockSide SavedDockSide()
{
    int value = static_cast<int>(DockSide::Top);
    IniStore(IniStoreKind::Settings).ReadInt(SettingsSection, ToolbarPosKey, &value);
    // The number is checked before the cast, which relies on Left being the lowest side and Bottom
    // the highest.
    if (value < static_cast<int>(DockSide::Left) || value > static_cast<int>(DockSide::Bottom))
        return DockSide::Top;
    return static_cast<DockSide>(value);
}

// The registered refreshers are plain functions without an object, so they reach the workspace
// through this pointer. The most recently constructed workspace holds it.
CanvasWorkspace* liveWorkspace = nullptr;

// Null also while the shell object exists without a window, so callers may draw on or lay out what
// they get.
CanvasShell* LiveShell()
{
    return liveWorkspace && liveWorkspace->canvasShell && liveWorkspace->canvasShell->hwnd
               ? liveWorkspace->canvasShell.get()
               : nullptr;
}

void RefreshLiveToolBar()
{
    if (liveWorkspace)
        liveWorkspace->UpdateToolbarState();
}

void RefreshLiveShell()
{
    if (CanvasShell* shell = LiveShell())
        shell->Refresh();
}

// In full-screen mode the info text sits on the shell's frame; otherwise on
// the info bar, when there is one.
void RefreshLiveInfoText()
{
    if (fullScreenActive) {
        if (CanvasShell* shell = LiveShell()) {
            DrawContext context(shell);
            shell->DrawInfoText(&context);
        }
    } else if (UIVantorelApp* frame = GetMainFrame(); frame && frame->infoBar && frame->infoBar->hwnd) {
        frame->infoBar->Refresh();
    }
}

} // namespace

CanvasWorkspace::CanvasWorkspace()
    : dockToolBar(std::make_unique<UIWindowDockToolBar>(DockToolBarId)),
      canvasShell(std::make_unique<CanvasShell>(std::make_unique<CanvasView>()))
{
    canvasSettings = CanvasSettings::Defaults();
    // A borrowed pointer: the view belongs to the shell and is gone once canvasShell is reset.
    canvasView = canvasShell->View();
    liveWorkspace = this;
    SetShellRefresher(ShellRefreshTarget::EditToolBar, RefreshLiveToolBar);
    SetShellRefresher(ShellRefreshTarget::CanvasShell, RefreshLiveShell);
    SetShellRefresher(ShellRefreshTarget::InfoText, RefreshLiveInfoText);
    pluginRegistry.SetOwnerWindowSource(FullScreenPluginOwner);
    pluginRegistry.SetSideBarSource(FullScreenPluginSideBar);
}

CanvasWorkspace::~CanvasWorkspace()
{
    // A workspace that a newer one has replaced must not remove the newer one's registrations.
    if (liveWorkspace == this) {
        liveWorkspace = nullptr;
        for (ShellRefreshTarget target :
             {ShellRefreshTarget::EditToolBar, ShellRefreshTarget::CanvasShell, ShellRefreshTarget::InfoText})
            SetShellRefresher(target, nullptr);
        pluginRegistry.SetOwnerWindowSource(nullptr);
        pluginRegistry.SetSideBarSource(nullptr);
    }
    // Runs after the refreshers are withdrawn, so a refresh requested during the teardown finds no
    // workspace instead of a half-destroyed one.
    canvasShell.reset();
    dockToolBar.reset();
}

// WS_CLIPCHILDREN keeps the background painted in OnPaint off the tool bar and the shell, which
// would otherwise flicker.
int CanvasWorkspace::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

// Either child failing to create gives -1, which makes Windows abandon the creation of this window
// too. The items are added before UpdateToolbarState, which looks them up by command.
LRESULT CanvasWorkspace::OnCreate(WindowMessage*)
{
    if (!dockToolBar->Create(this, nullptr, -1))
        return -1;
    dockToolBar->SetVertImages("tbar_left_v.bmp", "tbar_mid_v.bmp", "tbar_right_v.bmp");
    dockToolBar->SetVertSeparatorImages("tb_separator_v.bmp", "tb_separator_v2.bmp");
    dockToolBar->SetHorzImages("tbar_left_h.bmp", "tbar_mid_h.bmp", "tbar_right_h.bmp");
    dockToolBar->SetHorzSeparatorImages("tb_separator_h.bmp", "tb_separator_h2.bmp");
    for (const EditToolItem& item : EditToolItems) {
        if (item.command)
            dockToolBar->AddItem(item.command, ToolBarItemKind::Button, item.image, 0, item.tooltip, 0);
        else
            for (int i = 0; i < 2; ++i)
                dockToolBar->AddItem(0, ToolBarItemKind::Separator, nullptr, 0, 0, 0);
    }
    if (!canvasShell->Create(this, nullptr, -1))
        return -1;
    // Sent only now that the shell's window has been created.
    SendCanvasCommand(CanvasCommand::InitCanvas, 0);
    const DockSide side = SavedDockSide();
    dockToolBar->SetDockSize(theme.dockToolBarWidth, theme.dockToolBarLength);
    dockToolBar->UpdateSeparatorImages(side, 1);
    dockToolBar->SetDockSide(side);
    UpdateToolbarState();
    return 0;
}

LRESULT CanvasWorkspace::OnCreated(WindowMessage*)
{
    if (CanvasView* view = canvasShell->View())
        view->FitPage();
    return 0;
}

LRESULT CanvasWorkspace::OnDestroy(WindowMessage* msg)
{
    // Saves the side that SavedDockSide reads when the workspace is next created; the tool bar
    // object still exists at this point.
    IniStore(IniStoreKind::Settings)
        .WriteInt(SettingsSection, ToolbarPosKey, static_cast<int>(dockToolBar->GetDockSide()));
    return UIWnd::OnDestroy(msg);
}

LRESULT CanvasWorkspace::OnCommand(WindowMessage* msg)
{
    if (CommandNotification::ControlId(msg->wParam) != DockToolBarId)
        return 0;
    // The notification code carries either the command of the button or SideChanged.
    const int command = CommandNotification::Code(msg->wParam);
    if (command == DockToolBarNotify::SideChanged) {
        // A new side leaves the workspace's own size as it was, so no size message arrives and the
        // layout is run by hand.
        OnSize(nullptr);
        Invalidate(nullptr, 0);
    } else if (IsToolBarCommand(command) && canvasView) {
        canvasView->ExecuteCommand(static_cast<CommandId>(command));
    }
    return 0;
}

LRESULT CanvasWorkspace::OnSize(WindowMessage* msg)
{
    RECT bar{};
    RECT client{};
    {
        // The inner block ends the life of moves before the tool bar and shell are redrawn below.
        ChildWindowMoves moves;
        if (dockToolBar->GetDockRect(&bar))
            moves.Move(dockToolBar->hwnd, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top);
        GetClientRect(&client);
        // Without any width there is no room to place the shell, so it keeps its last position.
        if (client.right == client.left)
            return 0;
        const ChildPlacement shell =
            PlaceCanvasShell(dockToolBar->GetDockSide(), client, bar.right - bar.left, bar.bottom - bar.top);
        moves.Move(canvasShell->hwnd, shell.x, shell.y, shell.width, shell.height);
    }
    // A null message marks the call from OnCommand after a change of side, where the bar is
    // refreshed rather than only invalidated.
    if (msg)
        dockToolBar->Invalidate(nullptr, 0);
    else
        dockToolBar->Refresh();
    canvasShell->InvalidateAll(0, 0);
    return 0;
}

void CanvasWorkspace::OnPaint(DrawContext* context)
{
    // The background goes first, as it would cover the frame around the shell.
    PaintDialogBackground(this, context, 0);
    FrameChildWindow(context, this, canvasShell.get(), theme.gdipWindowFrame, 1);
}

void CanvasWorkspace::UpdateToolbarState()
{
    for (int command = FirstEditCommand; command <= LastEditCommand; ++command) {
        // The flags follow the command numbers from 1007, so 1009 reads flag 2.
        const int32_t flag = commandState.flags[command - FirstEditCommand];
        dockToolBar->SetItemState(command, ItemLookup::ByCommand,
                                  flag ? ToolBarItemState::Normal : ToolBarItemState::Disabled);
    }
    // The zoom flags follow the 21 edit flags directly, although the commands jump from 1027 to
    // 1100: command 1101 reads flag 21 + 1 = 22.
    constexpr int zoomFlags = LastEditCommand - FirstEditCommand + 1;
    for (int command = FirstZoomCommand; command <= LastZoomCommand; ++command) {
        const int32_t flag = commandState.flags[zoomFlags + command - FirstZoomCommand];
        dockToolBar->SetItemState(command, ItemLookup::ByCommand,
                                  flag ? ToolBarItemState::Normal : ToolBarItemState::Disabled);
    }
    // One repaint request after the loops covers the changed states together.
    dockToolBar->Invalidate(nullptr, 0);
}

// Null before the first workspace is constructed and after the live one is destroyed.
CanvasWorkspace* CanvasWorkspace::GetInstance()
{
    return liveWorkspace;
}

// Serves changes that move the canvas area while the window keeps its size, such as showing the
// rulers, for which Windows sends no size message. OnSize computes the new area and the
// invalidation repaints the frame around it.
void RelayoutCanvasShell()
{
    if (CanvasShell* shell = LiveShell()) {
        shell->OnSize(nullptr);
        shell->Invalidate(nullptr, 0);
    }
}
