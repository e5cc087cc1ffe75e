#pragma once
#include "EditorJourney.h"
#include "ScreenPixels.h"

#include <windows.h>

#include <string>

// One export a person makes in the Export dialog: the file, the format's
// radio button and, for a BMP, the depth's.
struct ExportChoice
{
    const wchar_t* file;
    int format;
    int depth;
};

// A journey on the Edit page's canvas, which may start from the Templates
// panel's first template.
class CanvasJourney : public EditorJourney
{
protected:
    // The Templates panel opened with its key, until its first thumbnail shows.
    void ShowTemplatesPanel();
    // Then that thumbnail clicked; the Edit page's canvas follows.
    void OpenFirstTemplate();
    // The Edit page's canvas, once it shows.
    void WaitForCanvas();
    // Ctrl+E, the choices clicked and typed in the Export dialog, and Ok.
    void Export(const ExportChoice& choice, const std::string& folder);

    // The canvas once it has stopped changing.
    ScreenPixels SettledCanvas() const;
    // Where the first template's emblem, its one golden shape, shows with
    // nothing selected.
    RECT EmblemBounds() const;
    // Where gold shows now, with whatever is selected.
    RECT GoldShown() const;
    // A point of the canvas beside the page, where a click selects nothing.
    POINT BesidePage() const;
    // The selection frame, with its handles, of the object under the point,
    // which stays selected.
    RECT FrameOf(POINT object) const;

    // The open page of the side bar that a window of the class holds.
    HWND OpenSideBarPage(const wchar_t* holderClass) const;
    // The title just below it clicked: the next page, once it is open; null
    // when none opens.
    HWND OpenNextSideBarPage(const wchar_t* holderClass) const;

    RECT firstThumbnail{};
    HWND canvas = nullptr;
};

POINT Middle(const RECT& area);
