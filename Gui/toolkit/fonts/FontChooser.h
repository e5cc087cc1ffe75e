#pragma once
#include <windows.h>

class UIWnd;

// The font chooser's state between its openings. Its two settings live in
// section "FontPopup" of the settings file, read at every opening and
// written at every close.
extern LOGFONTA chosenFont;
extern int savedFontHeight;
extern int fontChosen;
constexpr int CanvasPreviewTextSize = 1024;
constexpr int CanvasPreviewTextLimit = 1000;
extern char canvasPreviewText[CanvasPreviewTextSize];
// The previews' pixel height ("PreviewSize"), within the size bar's range.
constexpr int MinPreviewSize = 36;
constexpr int MaxPreviewSize = 100;
extern int fontPreviewSize;
// The previews show the canvas text instead of the face names ("ShowSelectedText").
extern int showSelectedText;

// Runs the font chooser as a popup over the screen rectangle, for the
// current font (null: Arial, 400, height 30) and the canvas text (null:
// none). Answers the chosen font, with the caller's height, or null when
// the chooser was cancelled or could not open. The record is the chooser's
// own until its next opening.
const LOGFONTA* ChooseFontPopup(UIWnd* owner, const RECT* screenRect, const LOGFONTA* current,
                                const char* canvasText);

void LoadFontPopupSettings();
void SaveFontPopupSettings();
