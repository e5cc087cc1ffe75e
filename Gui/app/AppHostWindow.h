#pragma once
#include "CanvasView.h"
#include "UIWindowApp.h"

// The program's top-level window until the main frame takes its place: it
// holds the canvas view over its whole client area, offers a plain menu of
// the canvas's file and insert requests, and opens the document that the
// command line names once the message loop runs.
class AppHostWindow : public UIWindowApp
{
public:
    // Posted to itself at start-up when the command line is not empty.
    static constexpr int OpenCommandLineFileId = 1604;
    // The menu's commands.
    static constexpr int NewDocumentId = 1000;
    static constexpr int OpenDocumentId = 1001;
    static constexpr int SaveDocumentId = 1002;
    static constexpr int InsertPictureId = 1700;
    static constexpr int InsertShapeId = 1701;
    static constexpr int InsertSimpleTextId = 1702;
    static constexpr int InsertProjectiveTextId = 1703;
    static constexpr int InsertCircularTextId = 1704;
    static constexpr int InsertConcaveTextId = 1705;
    static constexpr int InsertWaveTextId = 1706;

    AppHostWindow();
    ~AppHostWindow() override;

    static const char* const ApplicationTitle;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCreated(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    // The system paints the plain menu bar, the frame is painted over it.
    LRESULT OnNcPaint(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;

    // Opens the command line's file when it exists; false otherwise.
    bool OpenCommandLineFile();
    // The menu's requests; false when cancelled or refused by the canvas.
    bool NewDocument();
    bool OpenDocument();
    bool SaveDocument();
    bool InsertFromFile(CanvasCommand code, const char* filter);
    bool InsertText(CanvasCommand code);

    CanvasView canvas;
};
