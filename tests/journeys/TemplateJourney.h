#pragma once
#include "EditorJourney.h"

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

// A journey that starts from the Templates panel's first template.
class TemplateJourney : public EditorJourney
{
protected:
    // The Templates panel opened with its key, until its first thumbnail shows.
    void ShowTemplatesPanel();
    // Then that thumbnail clicked; the Edit page's canvas follows.
    void OpenFirstTemplate();
    // Ctrl+E, the choices clicked and typed in the Export dialog, and Ok.
    void Export(const ExportChoice& choice, const std::string& folder);

    RECT firstThumbnail{};
    HWND canvas = nullptr;
};

POINT Middle(const RECT& area);
