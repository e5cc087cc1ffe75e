#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The arithmetic and text rules of the menu bar, apart from any window.

// The titles in a row from x = 1, each as wide as its text plus 18, all in one
// band of the line height centred in the client's height.
std::vector<RECT> LayoutMenuTitles(const std::vector<int>& textWidths, int clientHeight, int lineHeight);

// The title at the point; -1 over none.
int MenuTitleAt(const std::vector<RECT>& titles, POINT point);

// The character a menu text underlines: the one after the first '&' that is
// not part of a doubled "&&"; 0 for none.
char MnemonicOf(const char* text);

// The first title whose mnemonic the key names, -1 for none. Only the keys of
// letters and digits name mnemonics, and a letter matches in either case; the
// keys whose codes happen to equal a lower-case letter (F1 to F12, the
// numeric pad) name none.
int FindMnemonicTitle(const std::vector<std::string>& texts, UINT virtualKey);

// The text as drawn without underlines: every '&' removed; only the first
// 1000 characters are used.
std::string WithoutMnemonicMarkers(const char* text);

// The highlight's rectangle behind a title.
RECT TitleHighlightRect(const RECT& title);

// Where a title's popup opens, in the bar's client coordinates: under its
// left edge, 4 pixels below it. Negative screen positions are kept, for
// monitors left of or above the primary one.
POINT MenuPopupOrigin(const RECT& title);
