/*
 * Fills the global theme record from a theme's ini file and creates the images, fonts and palettes
 * that depend on it. Load runs the sequence: release the old resources, restore fixed values, read
 * colours and fonts, then create objects from what was read. Defaults come from a separately
 * constructed record, so values of the previous theme do not leak into the next. Tables of member
 * pointers drive the resets and reads, and a field missing from them is not touched by those
 * loops.
 */
#include "ThemeResources.h"

#include "IniStore.h"
#include "PaletteList.h"
#include "ThemeColors.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

// The one record that SkinImage also consults, for the key colour when an image is given
// ColorKeyMode::ThemeKey.
ThemeResources theme;

namespace {

// A record as constructed: the source of every default a load restores.
const ThemeResources& Defaults()
{
    // Built at the first call and const from then on, so loads into other records cannot alter the
    // defaults.
    static const ThemeResources defaults;
    return defaults;
}

constexpr const char* ColorsSection = "Colors";
constexpr const char* FontsSection = "Fonts";

// The key of a field in theme.ini: "uiResource." and the field's name.
std::string KeyOf(const char* name)
{
    return std::string("uiResource.") + name;
}

// Pairs a key name with a pointer to member, so one loop can serve any record and any field of the
// same type.
template <typename Field>
struct ThemeKey
{
    const char* name;
    Field ThemeResources::*field;
};
using ColorKey = ThemeKey<COLORREF>;
using RgbaKey = ThemeKey<ThemeRgba>;

// Each field gets its default, then the value of its key when the key holds one.
template <typename Field, size_t Count>
void ReadColorKeys(ThemeResources* record, const IniStore& file, const ThemeKey<Field> (&keys)[Count])
{
    for (const ThemeKey<Field>& key : keys) {
        // The default must be in place before parsing, because ParseThemeColor replaces only the
        // components it finds. With a default of 10, 20, 30 the text "200" gives 200, 20, 30. The
        // type of the field picks the COLORREF or the ThemeRgba overload.
        Field* field = &(record->*key.field);
        *field = Defaults().*key.field;
        char text[64];
        if (file.ReadString(ColorsSection, KeyOf(key.name).c_str(), text, sizeof(text)))
            ParseThemeColor(text, field);
    }
}

// The strings are the keys looked up in theme.ini, independent of the member names. Changing one,
// even just its spelling, makes existing entries go unfound and the field stay at its default.
const ColorKey LeadingColorKeys[] = {
    {"colorUp", &ThemeResources::colorUp},
    {"colorDn", &ThemeResources::colorDn},
    {"windowTextTitleColor", &ThemeResources::windowTextTitleColor},
    {"windowTextTitleColorInactive", &ThemeResources::windowTextTitleColorInactive},
    {"higlightMenuTitle1", &ThemeResources::higlightMenuTitle1},
    {"higlightMenuTitle2", &ThemeResources::higlightMenuTitle2},
    {"menuTitleText", &ThemeResources::menuTitleText},
    {"higlightMenuTitleText", &ThemeResources::higlightMenuTitleText},
    {"toolbarText", &ThemeResources::toolbarText},
};

// These take a fourth number for alpha; a value with only three keeps the alpha of the default.
const RgbaKey RgbaKeys[] = {
    {"toolbarMouseOnBack", &ThemeResources::toolbarMouseOnBack},
    {"toolbarMouseOnFrame", &ThemeResources::toolbarMouseOnFrame},
    {"toolbarMouseDownBack", &ThemeResources::toolbarMouseDownBack},
    {"toolbarMouseDownFrame", &ThemeResources::toolbarMouseDownFrame},
    {"toolbarMouseUpBack", &ThemeResources::toolbarMouseUpBack},
    {"toolbarMouseUpFrame", &ThemeResources::toolbarMouseUpFrame},
    {"toolbarSelectedBack", &ThemeResources::toolbarSelectedBack},
    {"toolbarSelectedFrame", &ThemeResources::toolbarSelectedFrame},
    {"toolTipBack", &ThemeResources::toolTipBack},
    {"toolTipFrame", &ThemeResources::toolTipFrame},
};

const ColorKey ColorKeys[] = {
    {"toolTipText", &ThemeResources::toolTipText},
    {"drawParentBack", &ThemeResources::drawParentBack},
    {"drawParentLine", &ThemeResources::drawParentLine},
    {"gdipWindowFrame", &ThemeResources::gdipWindowFrame},
    {"panelText", &ThemeResources::panelText},
    {"panelTextShadow", &ThemeResources::panelTextShadow},
    {"panelTextMouseOn", &ThemeResources::panelTextMouseOn},
    {"panelTextMouseDown", &ThemeResources::panelTextMouseDown},
    {"panelTextSelected", &ThemeResources::panelTextSelected},
    {"panelMouseOnBack1", &ThemeResources::panelMouseOnBack1},
    {"panelMouseOnBack2", &ThemeResources::panelMouseOnBack2},
    {"panelBackMouseDown1", &ThemeResources::panelBackMouseDown1},
    {"panelBackMouseDown2", &ThemeResources::panelBackMouseDown2},
    {"panelSelectedBack", &ThemeResources::panelSelectedBack},
    {"ie_status_fill", &ThemeResources::ie_status_fill},
    {"ie_status_gradient1", &ThemeResources::ie_status_gradient1},
    {"ie_status_gradient2", &ThemeResources::ie_status_gradient2},
    {"ie_status_font", &ThemeResources::ie_status_font},
    {"ie_progress_fill", &ThemeResources::ie_progress_fill},
    {"ie_progress_frame", &ThemeResources::ie_progress_frame},
    {"ie_progress_gradient1", &ThemeResources::ie_progress_gradient1},
    {"ie_progress_gradient2", &ThemeResources::ie_progress_gradient2},
    {"lb_regular_text", &ThemeResources::lb_regular_text},
    {"lb_disabled_text", &ThemeResources::lb_disabled_text},
    {"lb_selected_text", &ThemeResources::lb_selected_text},
    {"lb_selected_disabled_text", &ThemeResources::lb_selected_disabled_text},
    {"lb_mouse_on_text", &ThemeResources::lb_mouse_on_text},
    {"lb_regular_back1", &ThemeResources::lb_regular_back1},
    {"lb_regular_back2", &ThemeResources::lb_regular_back2},
    {"lb_selected_back_gradient1", &ThemeResources::lb_selected_back_gradient1},
    {"lb_selected_back_gradient2", &ThemeResources::lb_selected_back_gradient2},
    {"lb_selected_back_gradient1_disable", &ThemeResources::lb_selected_back_gradient1_disable},
    {"lb_selected_back_gradient2_disable", &ThemeResources::lb_selected_back_gradient2_disable},
    {"lb_mouse_on_back", &ThemeResources::lb_mouse_on_back},
    {"formFrame", &ThemeResources::formFrame},
    {"editFocusFrame", &ThemeResources::editFocusFrame},
    {"comboText", &ThemeResources::comboText},
    {"comboTextDisable", &ThemeResources::comboTextDisable},
    {"edBkColor", &ThemeResources::edBkColor},
    {"edTxColor", &ThemeResources::edTxColor},
    {"edBkColorDisable", &ThemeResources::edBkColorDisable},
    {"edTxColorDisable", &ThemeResources::edTxColorDisable},
};

// Read after the fonts.
const ColorKey ButtonColorKeys[] = {
    {"buttonText", &ThemeResources::buttonText},
    {"buttonTextDisable", &ThemeResources::buttonTextDisable},
};

// Colours without a key: they only return to their defaults.
COLORREF ThemeResources::*const UnkeyedColors[] = {&ThemeResources::listHoverFrame};

// Metrics that are not read from the file here: SetFixedValues returns each to its default at
// every load. A new metric has to be added to this list, or a load leaves its old value in place.
int ThemeResources::*const LayoutMetrics[] = {
    &ThemeResources::menuBarHeight,         &ThemeResources::toolBarHeight,
    &ThemeResources::bottomBarHeight,       &ThemeResources::pageBarHeight,
    &ThemeResources::settingsBarWidth,      &ThemeResources::libraryBarWidth,
    &ThemeResources::captionButtonWidth,    &ThemeResources::captionButtonHeight,
    &ThemeResources::frameBorderWidth,      &ThemeResources::minWindowHeight,
    &ThemeResources::minWindowWidth,        &ThemeResources::dockToolBarWidth,
    &ThemeResources::dockToolBarLength,     &ThemeResources::vertScrollArrowHeight,
    &ThemeResources::horzScrollArrowWidth,  &ThemeResources::vertScrollBarWidth,
    &ThemeResources::horzScrollBarHeight,   &ThemeResources::minThumbLength,
    &ThemeResources::buttonHeight,          &ThemeResources::buttonWidth,
    &ThemeResources::checkBoxHeight,        &ThemeResources::browserStatusHeight,
    &ThemeResources::editHeight,            &ThemeResources::scaleThumbWidth,
    &ThemeResources::labelHeight,           &ThemeResources::sideBarHeaderHeight,
};

// Regular, bold, underline, bold and underline: the styles of each face.
constexpr int FontStyles[] = {0, 1, 4, 5};

} // namespace

// The order matters. Release must come before the pointers are overwritten, the fixed values
// before CreateImages, which passes on keyColor, and ReadFonts before CreateFonts, which uses the
// faces and sizes. The result is 0 in every case, so it says nothing about missing files or failed
// allocations.
int ThemeResources::Load(int number)
{
    Release();
    // Set before the theme's ini store is opened and before any image path is resolved.
    themeNumber = number;
    SetFixedValues();
    const IniStore file(IniStoreKind::Theme);
    ReadColors(file);
    ReadFonts(file);
    ReadColorKeys(this, file, ButtonColorKeys);
    arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    CreateImages();
    CreateFonts();
    LoadPalettes(1);
    return 0;
}

void ThemeResources::SetFixedValues()
{
    for (int ThemeResources::*metric : LayoutMetrics)
        this->*metric = Defaults().*metric;
    for (COLORREF ThemeResources::*color : UnkeyedColors)
        this->*color = Defaults().*color;
    keyColor = Defaults().keyColor;
    defaultIconAlpha = Defaults().defaultIconAlpha;
    trackShadeAlpha = Defaults().trackShadeAlpha;
    // Source and target are the same member of two records, so one size fits both.
    memcpy(language, Defaults().language, sizeof(language));
}

void ThemeResources::ReadColors(const IniStore& file)
{
    // The default goes in first, so ReadInt is handed a field that already holds a usable value.
    disableIconTransparency = Defaults().disableIconTransparency;
    file.ReadInt(ColorsSection, KeyOf("disableIconTransparency").c_str(), &disableIconTransparency);
    ReadColorKeys(this, file, LeadingColorKeys);
    ReadColorKeys(this, file, RgbaKeys);
    ReadColorKeys(this, file, ColorKeys);
}

void ThemeResources::ReadFonts(const IniStore& file)
{
    // The destination buffers and the fallbacks are reached through plain pointers, which no
    // longer carry an array size. Hence the size of szFontSmall stands for all three, and the
    // other two arrays must not be smaller.
    const struct
    {
        const char* name;
        char* face;
        const char* fallback;
    } faces[] = {
        {"szFontSmall", szFontSmall, Defaults().szFontSmall},
        {"szFontNormal", szFontNormal, Defaults().szFontNormal},
        {"szFontLarge", szFontLarge, Defaults().szFontLarge},
    };
    for (const auto& face : faces) {
        // A face that cannot be read is replaced by its default; snprintf cuts it to the buffer
        // and always terminates it.
        if (!file.ReadString(FontsSection, KeyOf(face.name).c_str(), face.face, sizeof(szFontSmall)))
            snprintf(face.face, sizeof(szFontSmall), "%s", face.fallback);
    }
    const struct
    {
        const char* name;
        int ThemeResources::*field;
    } numbers[] = {
        {"appFontSizeSmall", &ThemeResources::appFontSizeSmall},
        {"appFontSizeNormal", &ThemeResources::appFontSizeNormal},
        {"appFontSizeLarge", &ThemeResources::appFontSizeLarge},
        {"antialiasText", &ThemeResources::antialiasText},
    };
    for (const auto& number : numbers) {
        this->*number.field = Defaults().*number.field;
        file.ReadInt(FontsSection, KeyOf(number.name).c_str(), &(this->*number.field));
    }
}

// Each image only notes its file and key here, so creating the whole set decodes nothing.
// ThemeImageFiles must have an entry for every index below ThemeImage::Count, in the same order as
// the indices.
void ThemeResources::CreateImages()
{
    for (int index = 0; index < ThemeImage::Count; ++index) {
        const ThemeImageFile& file = ThemeImageFiles[index];
        const ColorKeyMode keyMode = file.mode == SkinDrawMode::Opaque ? ColorKeyMode::None : ColorKeyMode::ThemeKey;
        // A failed allocation leaves a null entry, which Release can delete like any other. In
        // ThemeKey mode SkinImage takes the colour from the global record at this moment, so a
        // later change of keyColor does not reach these images.
        images[index] = new (std::nothrow) SkinImage(file.mode, file.name, keyMode, keyColor);
    }
}

// Fills twelve consecutive slots, three faces with four styles each, in the order normal, small,
// large. The slot is face * 4 + style position: small bold is 1 * 4 + 1 = 5, and large bold
// underlined is 2 * 4 + 3 = 11. Reordering the faces or FontStyles moves the fonts to other slots.
void ThemeResources::CreateFonts()
{
    const struct
    {
        const char* face;
        int size;
    } faces[] = {{szFontNormal, appFontSizeNormal}, {szFontSmall, appFontSizeSmall}, {szFontLarge, appFontSizeLarge}};
    int slot = 0;
    for (const auto& face : faces) {
        for (int style : FontStyles)
            textFonts[slot++] = new (std::nothrow) UITextFont(face.face, face.size, style);
    }
}

// The record owns the fonts, images and icons, so pointers taken from these arrays dangle after
// this call. Each entry is set to null once deleted, which lets Load start with a release even
// when nothing was created yet or a release has already run.
void ThemeResources::Release()
{
    for (UITextFont*& font : textFonts) {
        delete font;
        font = nullptr;
    }
    for (SkinImage*& image : images) {
        delete image;
        image = nullptr;
    }
    for (IconPair*& icon : icons) {
        delete icon;
        icon = nullptr;
    }
    FreePalettes();
    // The arrow cursor is a shared system cursor: it is never destroyed.
}
