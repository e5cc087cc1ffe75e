/*
 * Lays out the menu bar's titles and resolves mouse positions and keys to a title index. The
 * rectangles built from the measured text widths serve hit testing, the highlight and the popup's
 * origin alike, so they need rebuilding when texts, font or client height change.
 */
#include "MenuBarLayout.h"

namespace {

constexpr int FirstTitleX = 1;
constexpr int TitlePadding = 18;
constexpr std::size_t DrawnTextLimit = 1000;
constexpr int PopupGap = 4;

bool IsLetterOrDigitKey(UINT key)
{
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

char ToUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::vector<RECT> LayoutMenuTitles(const std::vector<int>& textWidths, int clientHeight, int lineHeight)
{
    const int top = (clientHeight - lineHeight) / 2;
    std::vector<RECT> titles;
    titles.reserve(textWidths.size());
    int x = FirstTitleX;
    for (int width : textWidths) {
        // Titles touch without a gap: text widths 30 and 40 give 1 to 49 and 49 to 107.
        titles.push_back(RECT{x, top, x + width + TitlePadding, top + lineHeight});
        x = titles.back().right;
    }
    return titles;
}

int MenuTitleAt(const std::vector<RECT>& titles, POINT point)
{
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (PtInRect(&titles[i], point))
            return static_cast<int>(i);
    return -1;
}

char MnemonicOf(const char* text)
{
    for (const char* c = text; c && *c; ++c) {
        if (*c != '&')
            continue;
        // A single '&' at the very end returns the terminator, which is the same 0 as no mnemonic.
        if (c[1] != '&')
            return c[1];
        // Skips the second '&' of a pair, so "A&&B&C" yields 'C'.
        ++c;
    }
    return 0;
}

int FindMnemonicTitle(const std::vector<std::string>& texts, UINT virtualKey)
{
    // Letter key codes equal upper-case ASCII, which is why mnemonics are upper-cased below. A
    // text without a mnemonic gives 0, which no accepted key equals.
    if (!IsLetterOrDigitKey(virtualKey))
        return -1;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (static_cast<UINT>(static_cast<unsigned char>(ToUpperAscii(MnemonicOf(texts[i].c_str())))) == virtualKey)
            return static_cast<int>(i);
    return -1;
}

std::string WithoutMnemonicMarkers(const char* text)
{
    std::string drawn;
    // The limit counts the characters read, markers included; a null text gives an empty string.
    for (std::size_t i = 0; text && text[i] && i < DrawnTextLimit; ++i)
        if (text[i] != '&')
            drawn += text[i];
    return drawn;
}

RECT TitleHighlightRect(const RECT& title)
{
    return RECT{title.left - 1, title.top - 3, title.right + 3, title.bottom + 5};
}

POINT MenuPopupOrigin(const RECT& title)
{
    return POINT{title.left, title.bottom + PopupGap};
}
