/*
 * Checks the menu bar's layout arithmetic and text rules as plain functions, with no window made.
 * Title rectangles computed from text widths feed the hit test, and the marked texts are read once
 * for their mnemonic and once for what is drawn. The tests share no state, so their order is free.
 */
#include "MenuBarLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuBarLayout, TitlesRunFromTheLeftInACentredBand)
{
    // Each title is its text width plus 18, starting at x = 1: 20 gives 1 to 39, 35 gives 39 to
    // 92, and an empty text still gets 18. The top is (25 - 13) / 2 = 6.
    const auto titles = LayoutMenuTitles({20, 35, 0}, 25, 13);
    ASSERT_EQ(3u, titles.size());
    const RECT expected[] = {{1, 6, 39, 19}, {39, 6, 92, 19}, {92, 6, 110, 19}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].left, titles[i].left) << i;
        EXPECT_EQ(expected[i].top, titles[i].top) << i;
        EXPECT_EQ(expected[i].right, titles[i].right) << i;
        EXPECT_EQ(expected[i].bottom, titles[i].bottom) << i;
    }
    EXPECT_EQ(1, MenuTitleAt(titles, POINT{40, 10}));
    EXPECT_EQ(-1, MenuTitleAt(titles, POINT{0, 10}));
    EXPECT_EQ(-1, MenuTitleAt(titles, POINT{40, 2}));
    EXPECT_EQ(-1, MenuTitleAt(titles, POINT{200, 10}));
}

TEST(MenuBarLayout, MnemonicsMatchOnlyLetterAndDigitKeysInEitherCase)
{
    const std::vector<std::string> texts = {"&File", "&edit", "Sa&ve && close", "&s", "Fish && &Chips", "Tool&3",
                                            "None"};
    struct Case
    {
        UINT key;
        int title;
    } cases[] = {
        {'F', 0},
        {'E', 1},
        {'V', 2},
        {'S', 3},
        // "&&" is a literal ampersand: its next character is no mnemonic.
        {'C', 4},
        {'3', 5},
        {'N', -1},
        // F4 has the code of 's' and F5 of 't', the numeric pad's keys of 'a' to
        // 'i': they never name a title.
        {VK_F4, -1},
        {VK_F5, -1},
        {VK_NUMPAD5, -1},
        {VK_MENU, -1},
        {VK_ESCAPE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.title, FindMnemonicTitle(texts, c.key)) << "key " << c.key;

    EXPECT_EQ('F', MnemonicOf("&File"));
    EXPECT_EQ(0, MnemonicOf("A && B"));
    // A marker with nothing after it names no key, and a null text is accepted.
    EXPECT_EQ(0, MnemonicOf("End&"));
    EXPECT_EQ(0, MnemonicOf(nullptr));
}

TEST(MenuBarLayout, DrawnTextsLoseTheirMarkersAndStopAt1000Characters)
{
    EXPECT_EQ("File", WithoutMnemonicMarkers("&File"));
    EXPECT_EQ("AB", WithoutMnemonicMarkers("A&&B"));
    EXPECT_EQ("", WithoutMnemonicMarkers(nullptr));
    const std::string longText(1200, 'x');
    EXPECT_EQ(1000u, WithoutMnemonicMarkers(longText.c_str()).size());
}

TEST(MenuBarLayout, PopupOriginAndHighlight)
{
    const RECT title{-300, -20, -250, -7};
    const POINT origin = MenuPopupOrigin(title);
    // Left of and above the primary monitor the position stays negative.
    EXPECT_EQ(-300, origin.x);
    // The popup opens 4 pixels below the title: -7 + 4 = -3.
    EXPECT_EQ(-3, origin.y);
    // The highlight outgrows its title by 1 pixel left, 3 up, 3 right and 5 down.
    const RECT highlight = TitleHighlightRect(RECT{10, 6, 50, 19});
    EXPECT_EQ(9, highlight.left);
    EXPECT_EQ(3, highlight.top);
    EXPECT_EQ(53, highlight.right);
    EXPECT_EQ(24, highlight.bottom);
}

} // namespace
