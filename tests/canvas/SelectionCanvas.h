#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CanvasView.h"
#include "DocumentFile.h"
#include "MemorySink.h"
#include "MessagePump.h"
#include "ScopedPlatformHooks.h"
#include "TextObject.h"
#include "UIWnd.h"

// Stands in for the settings side bar: keeps every announcement the canvas
// sends it, as (code, value).
class AnnouncementRecorder : public UIWnd
{
public:
    LRESULT OnCommand(WindowMessage* msg) override
    {
        received.emplace_back(HIWORD(msg->wParam), static_cast<int32_t>(msg->lParam));
        return 1;
    }

    std::vector<std::pair<int32_t, int32_t>> received;
};

// One canvas window for a whole suite, with the test fonts registered and the
// recorder as the settings side bar. Every test starts from an empty
// document at zoom 1 with the page's top-left in the client's corner, so
// that client and document coordinates are the same.
class SelectionCanvas : public testing::Test
{
protected:
    static constexpr const char* Face = "Liberation Sans";

    static void SetUpTestSuite()
    {
        const char* folder = std::getenv("VANTOREL_FONTS_DIR");
        if (folder) {
            fontPath() = std::string(folder) + "\\liberation\\LiberationSans-Regular.ttf";
            AddFontResourceExA(fontPath().c_str(), FR_PRIVATE, nullptr);
        }
        view() = new CanvasView();
        ASSERT_TRUE(view()->Create(nullptr, "", WS_POPUP));
        view()->Move(0, 0, 400, 300, 0);
        recorder() = new AnnouncementRecorder();
        ASSERT_TRUE(recorder()->Create(view(), "", WS_CHILD));
        settingsBar = recorder();
    }

    static void TearDownTestSuite()
    {
        settingsBar = nullptr;
        view()->objects.DeleteAll();
        view()->undo.Clear();
        recorder()->Destroy();
        view()->Destroy();
        PumpPendingMessages();
        delete recorder();
        delete view();
        if (!fontPath().empty())
            RemoveFontResourceExA(fontPath().c_str(), FR_PRIVATE, nullptr);
    }

    void SetUp() override
    {
        shown().clear();
        PlatformHooks::messageBox = [](HWND, const char* text, const char*, UINT) {
            shown().push_back(text);
            return IDOK;
        };
        CanvasView& canvas = *view();
        canvas.objects.DeleteAll();
        canvas.undo.Clear();
        canvas.zoom = 1.0f;
        canvas.scrollX = 0;
        canvas.scrollY = 0;
        canvas.multiAngle = 0.0f;
        canvas.multiSelection = 0;
        canvas.page.Record().width = 400;
        canvas.page.Record().height = 300;
        canvas.page.Record().backgroundColor = 0xFF0000FFu;
        canvas.page.Reset();
        ResetSelectionProperties();
        colorPageMode = ColorPageMode::Keep;
        pendingColorPageMode = ColorPageMode::Keep;
        recorder()->received.clear();
    }

    // A prepared text of the kind at (x, y) in the test font; kinds with a
    // layout get parameters that lay it out.
    TextObject* AddText(TextKind kind, float x, float y, bool selected, const wchar_t* text = L"Logo")
    {
        auto* object = static_cast<TextObject*>(view()->objects.CreateText());
        EXPECT_NE(object, nullptr);
        if (!object)
            return nullptr;
        object->SetText(text);
        TextRecord& record = object->GetTextRecord();
        std::strcpy(record.font.lfFaceName, Face);
        record.kind = static_cast<int32_t>(kind);
        switch (kind) {
        case TextKind::Circular:
            record.SetParam(0, 100.0f);
            record.SetParam(1, 30.0f);
            break;
        case TextKind::Wave:
            record.SetParam(1, 30.0f);
            record.SetParam(2, 1.0f);
            record.SetParam(4, 0.5f);
            break;
        case TextKind::Projective: {
            const float corners[8] = {0.0f, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 30.0f, 30.0f};
            for (int32_t i = 0; i < 8; ++i)
                record.SetParam(i, corners[i]);
            break;
        }
        case TextKind::EllipticalArc:
            record.SetParam(0, 100.0f);
            record.SetParam(1, 60.0f);
            record.SetParam(2, 20.0f);
            record.SetParam(3, 20.0f);
            record.SetParam(4, 200.0f);
            record.SetParam(5, 140.0f);
            break;
        case TextKind::Concave:
            record.SetParam(1, 30.0f);
            record.SetParam(2, -0.5f);
            break;
        default:
            record.SetParam(1, 30.0f);
            break;
        }
        ObjectRecord& placed = object->Record();
        placed.centerX = x;
        placed.centerY = y;
        placed.selected = selected ? 1 : 0;
        EXPECT_TRUE(object->Prepare());
        object->ClearDirtyFlags();
        return object;
    }

    // What a side-bar page does: the undo step first, then the value.
    static int32_t Change(PropertyCode code)
    {
        snapshotOnly = 1;
        const int32_t snapshot = view()->ApplyProperty(code);
        snapshotOnly = 0;
        const int32_t applied = view()->ApplyProperty(code);
        return snapshot == 1 && applied == 1 ? 1 : 0;
    }

    static std::vector<uint8_t> DocumentBytes()
    {
        MemorySink sink;
        EXPECT_TRUE(WriteDocument(sink, view()->page, view()->objects, false));
        const GrowArray<uint8_t>& bytes = sink.GetBytes();
        return std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetCount());
    }

    static std::pair<int32_t, int32_t> LastAnnouncement()
    {
        const auto& received = recorder()->received;
        return received.empty() ? std::make_pair(0, -1) : received.back();
    }

    static CanvasView*& view()
    {
        static CanvasView* instance = nullptr;
        return instance;
    }
    static AnnouncementRecorder*& recorder()
    {
        static AnnouncementRecorder* instance = nullptr;
        return instance;
    }
    static std::string& fontPath()
    {
        static std::string path;
        return path;
    }
    static std::vector<std::string>& shown()
    {
        static std::vector<std::string> texts;
        return texts;
    }

    ScopedPlatformHooks hooks;
};
