#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "AppHostWindow.h"
#include "DocumentFile.h"
#include "MessagePump.h"
#include "PixelCanvas.h"
#include "TempFiles.h"
#include "TempFolder.h"
#include "TextObject.h"

namespace {

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

class AppHostWindowTest : public testing::Test {
protected:
    AppHostWindowTest() { SetTempFileFolder(Widen(folder.Path()).c_str()); }
    ~AppHostWindowTest() override
    {
        host.Destroy();
        PumpPendingMessages();
        SetTempFileFolder(nullptr);
    }

    // A 200 x 120 green page with one text object.
    std::string SaveLogo()
    {
        CanvasPage page;
        page.Record().width = 200;
        page.Record().height = 120;
        page.Record().backgroundColor = 0xFF00C000u;
        ObjectList objects;
        auto* text = static_cast<TextObject*>(objects.CreateText());
        EXPECT_TRUE(text && text->SetText(L"Logo"));
        if (text) {
            lstrcpynA(text->GetTextRecord().font.lfFaceName, "Liberation Sans", LF_FACESIZE);
            text->Record().centerX = 100.0f;
            text->Record().centerY = 60.0f;
        }
        const std::string path = folder.PathOf("logo.vtl");
        std::string reason;
        EXPECT_TRUE(SaveDocument(Widen(path).c_str(), page, objects, true, reason)) << reason;
        return path;
    }

    TempFolder folder;
    AppHostWindow host;
};

TEST_F(AppHostWindowTest, TheCanvasFillsTheHostAndShowsAnOpenedLogo)
{
    ASSERT_TRUE(host.Create(nullptr, nullptr, -1));
    EXPECT_EQ(canvasView, &host.canvas);
    host.Move(0, 0, 500, 400, 1);
    RECT hostClient;
    RECT canvasClient;
    host.GetClientRect(&hostClient);
    host.canvas.GetClientRect(&canvasClient);
    EXPECT_TRUE(EqualRect(&hostClient, &canvasClient));

    std::string reason;
    ASSERT_TRUE(host.canvas.OpenDocument(SaveLogo().c_str(), reason)) << reason;
    EXPECT_EQ(host.canvas.page.Record().width, 200);
    ASSERT_EQ(host.canvas.objects.GetCount(), 1);
    EXPECT_EQ(host.canvas.busy, 0);
    EXPECT_FLOAT_EQ(host.canvas.zoom, std::min(canvasClient.right / 200.0f, canvasClient.bottom / 120.0f) * 0.97f);
    host.canvas.zoom = 1.0f;

    PixelCanvas canvas(canvasClient.right, canvasClient.bottom, RGB(1, 2, 3));
    host.canvas.PaintClient(canvas.Get());
    EXPECT_EQ(canvas.At(5, 5), RGB(0, 0xC0, 0));
    EXPECT_EQ(canvas.At(199, 119), RGB(0, 0xC0, 0));
    EXPECT_EQ(canvas.At(200, 60), RGB(0, 0, 0)) << "the page's frame";
    EXPECT_EQ(canvas.At(250, 60), RGB(255, 255, 255));
    EXPECT_EQ(host.canvas.GetRenderCount(), 1);
}

TEST_F(AppHostWindowTest, AFailedOpenKeepsTheDocument)
{
    ASSERT_TRUE(host.Create(nullptr, nullptr, -1));
    host.canvas.page.Record().width = 321;
    std::string reason;
    EXPECT_FALSE(host.canvas.OpenDocument(folder.PathOf("missing.vtl").c_str(), reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(host.canvas.page.Record().width, 321);
    EXPECT_EQ(host.canvas.busy, 0);
}

} // namespace
