#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "PixelateParams.h"
#include "PluginInterface.h"

// The effect's settings dialog: a preview of the picture pixelated with the
// current parameters, the cell size on a trackbar and the Grid check box. It
// changes the block it edits at once, at every step the user makes, so an
// edited block already holds every value the user passed through.
class PixelateDialog {
public:
    // The timer that makes the preview ready a moment after the dialog
    // shows, so that the dialog appears at once even for a large picture.
    static constexpr UINT_PTR PreviewTimer = 1000;
    static constexpr UINT PreviewDelay = 200;

    // image is only read; params is edited in place.
    PixelateDialog(Gdiplus::Bitmap* image, PixelateParams& params, bool removeEnabled);
    PixelateDialog(const PixelateDialog&) = delete;
    PixelateDialog& operator=(const PixelateDialog&) = delete;

    // Runs the dialog of module modally, owned by owner: 1 OK, 0 Cancel,
    // 5 Remove, -1 when it cannot be shown.
    int Run(HINSTANCE module, HWND owner);

private:
    static INT_PTR CALLBACK PixelateDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    INT_PTR OnInitDialog();
    INT_PTR OnTimer(UINT_PTR timer);
    INT_PTR OnPaint();
    INT_PTR OnCommand(int id);
    INT_PTR End(PluginDialogResult result);
    INT_PTR OnGridClicked();
    INT_PTR OnHScroll(HWND control, int code, int position);

    // Control IDC_PREVIEW's rectangle in client coordinates: where the
    // preview is drawn.
    RECT PreviewRect() const;
    void InvalidatePreview() const;
    // The picture pixelated with the current parameters, scaled to fit
    // inside rect and centred in it.
    void DrawPreview(HDC dc, const RECT& rect) const;
    // Steps the cell size as the trackbar's notification code says.
    void StepCellSize(int code, int position);

    HWND dialog = nullptr;
    Gdiplus::Bitmap* image;
    PixelateParams& params;
    bool removeEnabled;
    bool previewReady = false;
};

// Shows the settings dialog for image and params (see PixelateDialog::Run).
int ShowPixelateDialog(HINSTANCE module, HWND owner, Gdiplus::Bitmap* image, PixelateParams& params,
                       bool removeEnabled);
