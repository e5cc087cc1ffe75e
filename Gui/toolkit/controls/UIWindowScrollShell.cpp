/*
 * Hosts a client window and up to two scroll bars, and carries messages between them. A bar's
 * command reaches OnCommand, which sends the new position on to the client. In the other
 * direction, ranges and positions are set through the shell's bar methods, which find the bar with
 * Bar() and do nothing if it is absent. Whether a bar exists and whether it is shown are separate
 * facts, and Layout needs both. Any change to the shown flags must therefore be followed by
 * Layout.
 */
#include "UIWindowScrollShell.h"

#include "ChildWindowMoves.h"
#include "DrawContext.h"
#include "ThemeResources.h"

#include <vector>

// A bar whose flag is missing stays null for the life of the shell, and ShowBar cannot bring it in
// later.
UIWindowScrollShell::UIWindowScrollShell(std::unique_ptr<UIWnd> content, int flags)
    : UIWindowScrollShell(std::move(content),
                          flags & ScrollShellFlags::VertScrollBar
                              ? std::make_unique<UIWindowScrollBar>(VertBarId, ScrollBarType::Vertical)
                              : nullptr,
                          flags & ScrollShellFlags::HorzScrollBar
                              ? std::make_unique<UIWindowScrollBar>(HorzBarId, ScrollBarType::Horizontal)
                              : nullptr)
{
}

// Adopted bars must carry VertBarId and HorzBarId, or OnCommand will not recognise their commands.
// The shown flags are taken from the members, because the parameters are already null after the
// move. A bar that exists starts out shown.
UIWindowScrollShell::UIWindowScrollShell(std::unique_ptr<UIWnd> content, std::unique_ptr<UIWindowScrollBar> vert,
                                         std::unique_ptr<UIWindowScrollBar> horz)
    : vertBar(std::move(vert)), horzBar(std::move(horz)), client(std::move(content)), horzShown(horzBar != nullptr),
      vertShown(vertBar != nullptr)
{
    SetDoubleBuffered(0);
}

UIWindowScrollShell::~UIWindowScrollShell()
{
    // The client goes first, while both bars still exist. Each reset clears the pointer before
    // deleting the object, so a bar operation called during the teardown finds null and answers 0.
    client.reset();
    vertBar.reset();
    horzBar.reset();
}

int UIWindowScrollShell::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowScrollShell";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int UIWindowScrollShell::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT UIWindowScrollShell::OnCreate(WindowMessage*)
{
    // Both bars and the client may be null, so each is checked.
    for (UIWnd* part : {static_cast<UIWnd*>(vertBar.get()), static_cast<UIWnd*>(horzBar.get()), client.get()})
        if (part)
            part->Create(this, nullptr, -1);
    return 0;
}

// The bar puts its new position in lParam, and it goes to the client unchanged. Without a client
// the command is dropped.
LRESULT UIWindowScrollShell::OnCommand(WindowMessage* msg)
{
    if (!client)
        return 0;
    const int from = CommandNotification::ControlId(msg->wParam);
    if (from == HorzBarId)
        client->SendMsg(ToolkitMessage::HorzScrollPos, 0, msg->lParam);
    else if (from == VertBarId)
        client->SendMsg(ToolkitMessage::VertScrollPos, 0, msg->lParam);
    return 0;
}

// WS_CLIPCHILDREN limits the white to the places that no child window covers.
void UIWindowScrollShell::OnPaint(DrawContext* context)
{
    RECT area{};
    GetClientRect(&area);
    context->FillRect(&area, RGB(255, 255, 255));
}

// OnPaint fills the whole area itself, so an erase before it would only cause flicker.
LRESULT UIWindowScrollShell::OnEraseBkgnd(WindowMessage*)
{
    return 1;
}

LRESULT UIWindowScrollShell::OnSize(WindowMessage*)
{
    Layout();
    return 0;
}

void UIWindowScrollShell::Layout()
{
    RECT area = layoutRect;
    // Only the left edge is tested. A derived class that sets layoutRect has to replace all four
    // values, as the rest are then used as they stand.
    if (area.left == -1)
        GetClientRect(&area);
    const ShellLayout layout =
        LayoutScrollShell(area, ShellBars{vertBar != nullptr, vertShown != 0, horzBar != nullptr, horzShown != 0},
                          theme.vertScrollBarWidth, theme.horzScrollBarHeight);
    ChildWindowMoves moves;
    // Turns edges into a position and a size: left 183, top 0, right 200, bottom 300 becomes a
    // window 17 wide and 300 high at (183, 0). A missing part is skipped.
    const auto place = [&moves](const UIWnd* window, const RECT& rect) {
        if (window)
            moves.Move(window->hwnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    };
    place(vertBar.get(), layout.vertBar);
    place(horzBar.get(), layout.horzBar);
    place(client.get(), layout.client);
}

LRESULT UIWindowScrollShell::SendToParent(UINT message, WPARAM wParam, LPARAM lParam)
{
    UIWnd* parent = GetParentWnd();
    return parent ? parent->SendMsg(message, wParam, lParam) : 0;
}

LRESULT UIWindowScrollShell::PostToParent(UINT message, WPARAM wParam, LPARAM lParam)
{
    UIWnd* parent = GetParentWnd();
    return parent ? parent->PostMsg(message, wParam, lParam) : 0;
}

// A type that is neither vertical nor horizontal gives null too, so callers treat it like a bar
// the shell lacks.
UIWindowScrollBar* UIWindowScrollShell::Bar(ScrollBarType type) const
{
    return type == ScrollBarType::Vertical ? vertBar.get() : type == ScrollBarType::Horizontal ? horzBar.get() : nullptr;
}

int UIWindowScrollShell::SetBarRange(ScrollBarType type, int range, int page, int lineStep, int pageStep, int redraw)
{
    UIWindowScrollBar* bar = Bar(type);
    if (!bar)
        return 0;
    bar->SetRange(range, page, lineStep, pageStep, redraw);
    // Read only after SetRange, so the arrows follow the state the slider has with its new range.
    // Any non-zero redraw invalidates the arrows, while the bar itself tells 1 from 2 for the
    // slider.
    const bool enabled = bar->Slider().IsEnabled() != 0;
    for (UIWindowSpin* arrow : {&bar->BackArrow(), &bar->ForwardArrow()}) {
        if (enabled)
            arrow->Enable();
        else
            arrow->Disable();
        if (redraw)
            arrow->Invalidate(nullptr, 0);
    }
    return 1;
}

int UIWindowScrollShell::SetBarPos(ScrollBarType type, int position)
{
    UIWindowScrollBar* bar = Bar(type);
    if (!bar)
        return 0;
    bar->SetPos(position);
    return 1;
}

int UIWindowScrollShell::GetBarPos(ScrollBarType type)
{
    UIWindowScrollBar* bar = Bar(type);
    return bar ? bar->GetPos() : 0;
}

int UIWindowScrollShell::GetBarRange(ScrollBarType type)
{
    UIWindowScrollBar* bar = Bar(type);
    return bar ? bar->Slider().GetRange() : 0;
}

int UIWindowScrollShell::GetBarPage(ScrollBarType type)
{
    UIWindowScrollBar* bar = Bar(type);
    return bar ? bar->Slider().GetPage() : 0;
}

// Sends the bar the same command that its arrow would, with the arrow's id in the low word and
// code 0. The step thus runs through UIWindowScrollBar::OnCommand, and the client hears the new
// position just as after a click. The bar's answer tells whether it moved.
int UIWindowScrollShell::StepBar(ScrollBarType type, int arrowId)
{
    UIWindowScrollBar* bar = Bar(type);
    if (!bar)
        return 0;
    return bar->SendMsg(WM_COMMAND, static_cast<WPARAM>(arrowId), 0) ? 1 : 0;
}

int UIWindowScrollShell::StepForward(ScrollBarType type)
{
    return StepBar(type, UIWindowScrollBar::ForwardArrowId);
}

int UIWindowScrollShell::StepBack(ScrollBarType type)
{
    return StepBar(type, UIWindowScrollBar::BackArrowId);
}

int UIWindowScrollShell::ShowBar(ScrollBarType type, int show)
{
    UIWindowScrollBar* bar = Bar(type);
    if (!bar)
        return 0;
    int& shown = type == ScrollBarType::Vertical ? vertShown : horzShown;
    // Compared as true or false, so any non-zero show counts as shown. A repeated call changes
    // nothing and still answers 1, since the bar exists.
    if ((shown != 0) == (show != 0))
        return 1;
    if (show) {
        shown = 1;
        Layout();
        return 1;
    }
    // A drag or press must end before the bar goes away, or it would go on in a bar the user no
    // longer sees.
    bar->CancelTracking();
    shown = 0;
    bar->Hide();
    Layout();
    // The window is made visible again once the layout has run without the bar. From then on the
    // shown flag and the layout decide whether it appears, which is why the branch for showing
    // needs only Layout.
    bar->Show();
    return 1;
}

int UIWindowScrollShell::EnableBar(ScrollBarType type, int enable, int force)
{
    UIWindowScrollBar* bar = Bar(type);
    if (!bar)
        return 0;
    UIWindowSlider& slider = bar->Slider();
    UIWnd* parts[] = {&slider, &bar->BackArrow(), &bar->ForwardArrow()};
    // The slider's state stands for the whole bar. An unforced call that asks for the state the
    // slider already has leaves the arrows alone too.
    const bool sliderEnabled = slider.IsEnabled() != 0;
    if (force || (!enable && sliderEnabled)) {
        bar->CancelTracking();
        slider.SetOwnerEnabled(0);
        for (UIWnd* part : parts) {
            part->Disable();
            part->Invalidate(nullptr, 0);
        }
    } else if (enable && !sliderEnabled) {
        slider.SetOwnerEnabled(1);
        for (UIWnd* part : parts) {
            part->Enable();
            part->Invalidate(nullptr, 0);
        }
    }
    return 1;
}

// Pass 0 or 1: the bars take any non-zero enable as true, but the client only 1. A missing bar or
// client is passed over, and the answer is 1 in any case.
int UIWindowScrollShell::SetPartsEnabled(int enable, int force)
{
    EnableBar(ScrollBarType::Vertical, enable, force);
    EnableBar(ScrollBarType::Horizontal, enable, force);
    if (client) {
        if (enable == 1)
            client->Enable();
        else
            client->Disable();
        client->Invalidate(nullptr, 0);
    }
    Layout();
    return 1;
}

int UIWindowScrollShell::IsBarEnabled(ScrollBarType type)
{
    UIWindowScrollBar* bar = Bar(type);
    return bar && bar->Slider().IsEnabled() ? 1 : 0;
}

void UIWindowScrollShell::SetVertBarImages(const ScrollImageSet* images)
{
    if (vertBar)
        vertBar->SetVertImages(images);
}

void UIWindowScrollShell::SetHorzBarImages(const ScrollImageSet* images)
{
    if (horzBar)
        horzBar->SetHorzImages(images);
}

// The bars are reached through their sliders and arrows, which are windows of their own. The shell
// itself is invalidated without erasing, whatever erase says. With update set, each part is
// repainted before the next one is invalidated, the client last; the shell's own area waits for
// its next WM_PAINT.
void UIWindowScrollShell::InvalidateAll(int erase, int update)
{
    Invalidate(nullptr, 0);
    std::vector<UIWnd*> parts;
    for (UIWindowScrollBar* bar : {horzBar.get(), vertBar.get()})
        if (bar)
            parts.insert(parts.end(), {&bar->Slider(), &bar->BackArrow(), &bar->ForwardArrow()});
    if (client)
        parts.push_back(client.get());
    for (UIWnd* part : parts) {
        part->Invalidate(nullptr, erase);
        if (update)
            part->Update();
    }
}
