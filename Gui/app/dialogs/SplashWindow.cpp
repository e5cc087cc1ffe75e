/*
 * Keeps one splash window in a file-level pointer, with its show time and minimum duration beside
 * it, from ShowSplash to CloseSplash. The picture loads first because its size sets the window's
 * size, from which the centring and the rounded region follow. Painting fills the background and
 * lays the picture over it.
 */
#include "SplashWindow.h"

#include "DialogIds.h"
#include "DrawContext.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "SkinImage.h"
#include "ThemeResources.h"
#include "WindowPlacement.h"

namespace {

const char* const SplashPicture = "spl.bmp";
// What shows where the picture does not reach.
const COLORREF SplashBackground = RGB(107, 168, 58);
constexpr int CornerEllipse = 20;

std::unique_ptr<SplashWindow> splash;
DWORD shownAt = 0;
DWORD minimumTime = 0;

} // namespace

SplashWindow::SplashWindow() = default;

SplashWindow::~SplashWindow() = default;

LRESULT SplashWindow::OnInitDialog(WindowMessage* msg)
{
    image = std::make_unique<SkinImage>(SkinDrawMode::Opaque, SplashPicture, ColorKeyMode::ThemeKey, theme.keyColor);
    // Only the size changes here. CenterOnDesktop comes next because it needs the final size.
    SetWindowPos(hwnd, nullptr, 0, 0, image->GetWidth(), image->GetHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    CenterOnDesktop(hwnd);
    return UIModelessDialog::OnInitDialog(msg);
}

LRESULT SplashWindow::OnSize(WindowMessage*)
{
    RECT client;
    if (!GetClientRect(&client))
        return 0;
    // The ellipse's width and height of 20 give each corner a radius of 10 pixels.
    GdiRegion region(CreateRoundRectRgn(client.left, client.top, client.right, client.bottom, CornerEllipse,
                                        CornerEllipse));
    // The window owns a region it was given; one it refused stays ours.
    if (region && SetWindowRgn(hwnd, region.Get(), TRUE))
        region.Detach();
    return 0;
}

LRESULT SplashWindow::OnEraseBkgnd(WindowMessage* msg)
{
    const HDC dc = reinterpret_cast<HDC>(msg->wParam);
    RECT client;
    if (GetClientRect(&client)) {
        DrawContext context(dc);
        context.FillRect(&client, SplashBackground);
    }
    if (image)
        image->Draw(dc, 0, 0);
    // A nonzero result tells Windows that the background is already erased.
    return 1;
}

void SplashWindow::OnPaint(DrawContext* context)
{
    if (image)
        image->Draw(context->hdc, 0, 0);
}

int SplashWindow::GetImageWidth() const { return image ? image->GetWidth() : 0; }
int SplashWindow::GetImageHeight() const { return image ? image->GetHeight() : 0; }

void ShowSplash(unsigned minimumMs)
{
    minimumTime = minimumMs;
    shownAt = GetTicks();
    splash = std::make_unique<SplashWindow>();
    if (!splash->OpenOnHandle(GetDesktopWindow(), IDD_SPLASH)) {
        // Dropping the failed window makes GetSplash return null and CloseSplash return at once.
        splash.reset();
        return;
    }
    ShowWindow(splash->hwnd, SW_SHOWNOACTIVATE);
    splash->Refresh();
}

void CloseSplash()
{
    if (!splash)
        return;
    // Unsigned subtraction stays right when the tick counter wraps. With a minimum of 2000 and
    // 1500 elapsed, the wait is 500.
    const DWORD elapsed = GetTicks() - shownAt;
    if (elapsed != 0 && elapsed < minimumTime)
        BusyWait(minimumTime - elapsed);
    splash.reset();
}

SplashWindow* GetSplash()
{
    return splash.get();
}
