#pragma once
#include <windows.h>

#include "IconPair.h"
#include "SkinImage.h"
#include "ThemeColors.h"
#include "ThemeImage.h"
#include "UITextFont.h"

class IniStore;

// The theme fonts by index into ThemeResources::textFonts: three faces
// (normal, small, large) in four styles each.
namespace ThemeFont {
enum Index : int
{
    Normal = 0,
    NormalBold = 1,
    NormalUnderline = 2,
    NormalBoldUnderline = 3,
    Small = 4,
    SmallBold = 5,
    SmallUnderline = 6,
    SmallBoldUnderline = 7,
    Large = 8,
    LargeBold = 9,
    LargeUnderline = 10,
    LargeBoldUnderline = 11,
};
constexpr int Count = 12;
} // namespace ThemeFont

// The loaded theme: skin images by ThemeImage index, colours and fonts from
// "theme.ini" in the theme folder ("UI\Theme\Tn\" below the program folder),
// and fixed layout metrics. One object, the global `theme`, which every
// window reads directly. Load it before the first toolkit window is created
// and release it before GDI+ shuts down: its destructor frees nothing, for
// static objects are destroyed after the session has ended.
class ThemeResources
{
public:
    ThemeResources() = default;
    ThemeResources(const ThemeResources&) = delete;
    ThemeResources& operator=(const ThemeResources&) = delete;

    // Releases what a previous load made, then loads theme n: metrics,
    // colours and font names over their defaults (a missing file or key
    // keeps the default), the skin images (a missing file leaves an empty
    // image in its slot), the fonts and the palettes of the palette folder.
    // Nothing is reported. Returns 0.
    int Load(int themeNumber);
    // Deletes the images, icons, fonts and palettes a load made, clearing
    // their slots.
    void Release();

    static constexpr int ImageSlots = 500;
    static constexpr int IconSlots = 100;

    int themeNumber = 1;
    // Indices 0 to ThemeImage::Count - 1 are loaded; the rest stay null.
    SkinImage* images[ImageSlots] = {};
    // Never filled by a load; whatever is put here is deleted by Release.
    IconPair* icons[IconSlots] = {};
    // The colour made transparent in keyed skin images.
    COLORREF keyColor = RGB(255, 192, 255);
    // Alpha of an icon's disabled copy when its caller passes 255.
    BYTE defaultIconAlpha = 100;
    // The alpha tool bars give their disabled icons.
    int disableIconTransparency = 100;

    // Application window frame: its light left edge and dark bottom and
    // right edges; the caption title, active and inactive.
    COLORREF colorUp = RGB(180, 180, 180);
    COLORREF colorDn = RGB(80, 80, 80);
    COLORREF windowTextTitleColor = RGB(0, 0, 0);
    COLORREF windowTextTitleColorInactive = RGB(150, 150, 150);
    // Menu bar titles.
    COLORREF menuTitleText = RGB(0, 0, 0);
    COLORREF higlightMenuTitleText = RGB(255, 255, 255);
    COLORREF higlightMenuTitle1 = RGB(0, 0, 0);
    COLORREF higlightMenuTitle2 = RGB(0, 0, 0);
    // Tool-bar items by state.
    COLORREF toolbarText = RGB(0, 0, 0);
    ThemeRgba toolbarMouseOnBack = {0, 0, 0, 30};
    ThemeRgba toolbarMouseOnFrame = {0, 0, 0, 100};
    ThemeRgba toolbarMouseDownBack = {0, 0, 0, 50};
    ThemeRgba toolbarMouseDownFrame = {0, 0, 0, 100};
    ThemeRgba toolbarMouseUpBack = {0, 0, 0, 30};
    ThemeRgba toolbarMouseUpFrame = {0, 0, 0, 100};
    ThemeRgba toolbarSelectedBack = {0, 0, 0, 50};
    ThemeRgba toolbarSelectedFrame = {0, 0, 0, 100};
    // Tooltips (and the canvas's busy notice).
    ThemeRgba toolTipBack = {0, 0, 0, 100};
    ThemeRgba toolTipFrame = {0, 0, 0, 255};
    COLORREF toolTipText = RGB(255, 255, 255);
    // Tabs of the tab bar.
    COLORREF panelText = RGB(255, 255, 255);
    COLORREF panelTextShadow = RGB(0, 0, 0);
    COLORREF panelTextMouseOn = RGB(255, 255, 255);
    COLORREF panelTextMouseDown = RGB(255, 255, 255);
    COLORREF panelTextSelected = RGB(255, 255, 255);
    COLORREF panelMouseOnBack1 = RGB(80, 80, 80);
    COLORREF panelMouseOnBack2 = RGB(80, 80, 80);
    COLORREF panelBackMouseDown1 = RGB(0, 0, 0);
    COLORREF panelBackMouseDown2 = RGB(0, 0, 0);
    COLORREF panelSelectedBack = RGB(0, 0, 0);
    // Fill and dotted grid lines of dialog-like page backgrounds.
    COLORREF drawParentBack = RGB(247, 247, 247);
    COLORREF drawParentLine = RGB(247, 247, 247);
    // Frames around the child windows of the application pages.
    COLORREF gdipWindowFrame = RGB(247, 247, 247);
    // Alpha of the black shade over the paged part of a slider track.
    BYTE trackShadeAlpha = 15;
    COLORREF buttonText = RGB(0, 0, 0);
    COLORREF buttonTextDisable = RGB(117, 119, 123);
    // The browser's status and progress strip.
    COLORREF ie_status_fill = RGB(225, 225, 225);
    COLORREF ie_status_gradient1 = RGB(205, 205, 205);
    COLORREF ie_status_gradient2 = RGB(250, 250, 250);
    COLORREF ie_status_font = RGB(0, 0, 0);
    COLORREF ie_progress_fill = RGB(255, 255, 255);
    COLORREF ie_progress_frame = RGB(61, 128, 223);
    COLORREF ie_progress_gradient1 = RGB(31, 98, 193);
    COLORREF ie_progress_gradient2 = RGB(141, 208, 253);
    // List items: texts, backgrounds (back1 odd rows, back2 even rows), the
    // selection gradient (gradient1 bottom, gradient2 top) and the hover.
    COLORREF lb_regular_text = RGB(0, 0, 0);
    COLORREF lb_disabled_text = RGB(200, 200, 200);
    COLORREF lb_selected_text = RGB(255, 255, 255);
    COLORREF lb_selected_disabled_text = RGB(255, 255, 255);
    COLORREF lb_mouse_on_text = RGB(0, 0, 0);
    COLORREF lb_regular_back1 = RGB(255, 255, 255);
    COLORREF lb_regular_back2 = RGB(255, 255, 255);
    COLORREF lb_selected_back_gradient1 = RGB(61, 128, 223);
    COLORREF lb_selected_back_gradient2 = RGB(61, 128, 223);
    COLORREF lb_selected_back_gradient1_disable = RGB(200, 200, 200);
    COLORREF lb_selected_back_gradient2_disable = RGB(200, 200, 200);
    COLORREF lb_mouse_on_back = RGB(240, 240, 240);
    COLORREF listHoverFrame = RGB(200, 200, 200);
    // Combo boxes and edit fields.
    COLORREF comboText = RGB(0, 0, 0);
    COLORREF comboTextDisable = RGB(100, 100, 100);
    COLORREF edBkColor = RGB(255, 255, 255);
    COLORREF edTxColor = RGB(0, 0, 0);
    COLORREF edBkColorDisable = RGB(160, 160, 160);
    COLORREF edTxColorDisable = RGB(210, 210, 210);
    // Frame of edit fields, list boxes and the font chooser; of the focused
    // edit field.
    COLORREF formFrame = RGB(0, 0, 0);
    COLORREF editFocusFrame = RGB(132, 183, 240);

    // Layout metrics: fixed, whatever theme.ini holds.
    int menuBarHeight = 25;
    int toolBarHeight = 34;
    int bottomBarHeight = 20;
    int pageBarHeight = 28;
    int settingsBarWidth = 200;
    int libraryBarWidth = 130;
    int captionButtonWidth = 15;
    int captionButtonHeight = 15;
    int frameBorderWidth = 8;
    int minWindowHeight = 650;
    int minWindowWidth = 750;
    int dockToolBarWidth = 62;
    int dockToolBarLength = 420;
    int vertScrollArrowHeight = 18;
    int horzScrollArrowWidth = 18;
    int vertScrollBarWidth = 18;
    int horzScrollBarHeight = 18;
    int minThumbLength = 20;
    int buttonHeight = 27;
    int buttonWidth = 80;
    int checkBoxHeight = 20;
    int browserStatusHeight = 17;
    int editHeight = 20;
    int scaleThumbWidth = 12;
    int labelHeight = 20;
    int sideBarHeaderHeight = 20;

    // Font faces and pixel sizes.
    char szFontSmall[255] = "Small Fonts";
    char szFontNormal[255] = "MS Sans Serif";
    char szFontLarge[255] = "MS Sans Serif";
    int appFontSizeSmall = 9;
    int appFontSizeNormal = 11;
    int appFontSizeLarge = 14;
    // By ThemeFont index; font 0 draws the tooltips and tool-bar labels.
    UITextFont* textFonts[ThemeFont::Count] = {};
    // UITextFont text is drawn antialiased when nonzero.
    int antialiasText = 1;
    char language[256] = "English";
    // The system arrow cursor: every toolkit window takes it when created.
    HCURSOR arrowCursor = nullptr;

private:
    void SetFixedValues();
    void ReadColors(const IniStore& file);
    void ReadFonts(const IniStore& file);
    void CreateImages();
    void CreateFonts();
};

extern ThemeResources theme;
