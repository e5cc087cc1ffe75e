/*
 * Runs the font popup around a set of globals that outlive its window. An opening clears the last
 * result, fills the font list, copies the caller's font and text in and loads the settings; once
 * the popup has ended, the settings are saved and fontChosen tells whether there is a result. The
 * caller's height travels apart in savedFontHeight and is put back at the end.
 */
#include "FontChooser.h"

#include "FontList.h"
#include "IniStore.h"
#include "Popups.h"
#include "UIFontWindow.h"

#include <algorithm>
#include <cstring>

LOGFONTA chosenFont{};
int savedFontHeight = 30;
int fontChosen = 0;
char canvasPreviewText[CanvasPreviewTextSize] = {};
int fontPreviewSize = 36;
int showSelectedText = 0;

namespace {

constexpr char SettingsSection[] = "FontPopup";
constexpr char PreviewSizeKey[] = "PreviewSize";
constexpr char ShowTextKey[] = "ShowSelectedText";

constexpr int DefaultHeight = 30;
constexpr BYTE DefaultPitchAndFamily = 22;
constexpr char DefaultFace[] = "Arial";

LOGFONTA DefaultFont()
{
    LOGFONTA font{};
    font.lfHeight = DefaultHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = 0;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = DefaultPitchAndFamily;
    std::strcpy(font.lfFaceName, DefaultFace);
    return font;
}

} // namespace

const LOGFONTA* ChooseFontPopup(UIWnd* owner, const RECT* screenRect, const LOGFONTA* current,
                                const char* canvasText)
{
    // Another popup runs: it would refuse this one without taking it.
    if (popupOpen || IsPopupActive())
        return nullptr;
    chosenFont = LOGFONTA{};
    canvasPreviewText[0] = '\0';
    fontChosen = 0;
    EnumerateFonts();
    // lstrcpynA counts the terminator, so the + 1 keeps 1000 characters; a longer text is cut.
    if (canvasText)
        lstrcpynA(canvasPreviewText, canvasText, CanvasPreviewTextLimit + 1);
    if (current) {
        chosenFont = *current;
        chosenFont.lfUnderline = 0;
        chosenFont.lfStrikeOut = 0;
        chosenFont.lfOrientation = 0;
        savedFontHeight = current->lfHeight;
    } else {
        chosenFont = DefaultFont();
        savedFontHeight = DefaultHeight;
    }
    LoadFontPopupSettings();
    const bool ran = RunPopupWindow(owner, new UIFontWindow, screenRect);
    // Saved after a cancel as well: the preview settings do not depend on a font being chosen.
    SaveFontPopupSettings();
    if (!ran || !fontChosen)
        return nullptr;
    // Whatever height the chosen record carries, a caller that passed 48 gets 48 back.
    chosenFont.lfHeight = savedFontHeight;
    return &chosenFont;
}

void LoadFontPopupSettings()
{
    const IniStore settings(IniStoreKind::Settings);
    int size = fontPreviewSize;
    // A value from the file is brought into 36 to 100, so 200 becomes 100; without one the present
    // size stays.
    if (settings.ReadInt(SettingsSection, PreviewSizeKey, &size))
        fontPreviewSize = std::clamp(size, MinPreviewSize, MaxPreviewSize);
    settings.ReadInt(SettingsSection, ShowTextKey, &showSelectedText);
}

void SaveFontPopupSettings()
{
    const IniStore settings(IniStoreKind::Settings);
    settings.WriteInt(SettingsSection, PreviewSizeKey, fontPreviewSize);
    settings.WriteInt(SettingsSection, ShowTextKey, showSelectedText);
}
