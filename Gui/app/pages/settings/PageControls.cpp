/*
 * Makes the settings pages' common controls, so that fonts and colours are chosen in one place
 * instead of by each page. Each factory passes the caller's id, text or range on with the shared
 * style and returns the object to the caller, who owns it. A separate helper restyles the vertical
 * scroll bar of an existing list.
 */
#include "PageControls.h"

#include "CommandButton.h"
#include "ScrollImageSet.h"
#include "StringIds.h"
#include "ThemeImage.h"
#include "UIStatic.h"
#include "UIWindowCheckBox.h"
#include "UIWindowComboButton.h"
#include "UIWindowScaleBarPlus.h"
#include "UIWindowScrollShell.h"

namespace PageControls {

std::unique_ptr<UIStatic> MakeLabel(int id, int textId)
{
    return std::make_unique<UIStatic>(id, textId, Text, DisabledText, Face, FontHeight, FontWeight);
}

std::unique_ptr<UIWindowCheckBox> MakeCheckBox(int id, int textId)
{
    return std::make_unique<UIWindowCheckBox>(id, textId, Text, DisabledText, Face, FontHeight, FontWeight);
}

std::unique_ptr<UIWindowScaleBarPlus> MakeScaleBar(int id, int minimum, int maximum, int editLength)
{
    return std::make_unique<UIWindowScaleBarPlus>(id, minimum, maximum, editLength, EditBack, EditText);
}

// Uses the UIStatic constructor that takes two line colours in place of a text and font.
std::unique_ptr<UIStatic> MakeSeparator(int id)
{
    return std::make_unique<UIStatic>(id, SeparatorUpper, SeparatorLower);
}

std::unique_ptr<CommandButton> MakeResetButton(int id)
{
    return std::make_unique<CommandButton>(id, IDS_RESET, nullptr, nullptr, -1, -1);
}

// Zero is reserved for "no caption" and so cannot name a string. The Object page's font button
// passes 0 and its side button IDS_SIDE_BOTH.
std::unique_ptr<UIWindowComboButton> MakeChoiceButton(int id, int captionId)
{
    if (captionId == 0)
        return std::make_unique<UIWindowComboButton>(id, "", nullptr, Face, FontHeight, FontWeight);
    return std::make_unique<UIWindowComboButton>(id, captionId, nullptr, Face, FontHeight, FontWeight);
}

void UseAlternateVertBar(UIWindowScrollShell& list)
{
    // The entries of a vertical image set: the track's top, middle and
    // bottom, then the up and down arrows normal and hovered.
    enum Entry { TrackTop = 3, TrackMiddle, TrackBottom, Up, Down, HoverUp, HoverDown };
    ScrollImageSet images{};
    // Must come first: it fills the whole set, and the lines below replace only entries 3 to 9.
    // The thumb keeps its look because its entries are left alone.
    InitVertScrollImageSet(&images);
    images.images[TrackTop] = ThemeImage::SliderBackTopV2;
    images.images[TrackMiddle] = ThemeImage::SliderBackMidV2;
    images.images[TrackBottom] = ThemeImage::SliderBackBottomV2;
    images.images[Up] = ThemeImage::SpinUpV12;
    images.images[Down] = ThemeImage::SpinDownV22;
    images.images[HoverUp] = ThemeImage::SpinUpV22;
    images.images[HoverDown] = ThemeImage::SpinDownV22;
    list.SetVertBarImages(&images);
}

} // namespace PageControls
