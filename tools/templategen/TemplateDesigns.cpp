// The installed templates: a few folders of logos a person would start
// from, each a badge or emblem with a name and a line beneath.
#include "TemplateDesign.h"

#include <iterator>

namespace {

// The symbols of Disc, Glyph and Emblem are all set in this face. GDI quietly substitutes another
// font for a face that is not installed, which would change shapes and widths, so all four faces
// need to be present where the templates are generated.
constexpr const char* Sans = "DejaVu Sans";
constexpr const char* Serif = "DejaVu Serif";
constexpr const char* Grotesque = "Liberation Sans";
constexpr const char* Roman = "Liberation Serif";
constexpr int Bold = 700;
constexpr int Regular = 400;
// SetLook tests the alpha byte, so zero leaves the outline off whatever width goes with it.
constexpr uint32_t NoOutline = 0;
constexpr int Page = 600;
constexpr float Middle = Page / 2.0f;

// A round ground in a radial gradient from the centre colour outwards.
constexpr TemplateElement Disc(float x, float y, float diameter, uint32_t centre, uint32_t edge)
{
    // The disc is a circle character set as text, so its diameter goes in as the text height. The
    // largest one used, 460, stays under the 516 limit at which AddElement would shrink it.
    return {L"\u25CF", Sans, Regular, TextKind::Simple, diameter, 0, x, y, BrushKind::RadialGradient, centre, edge,
            0, true, NoOutline, 0};
}

// A symbol of one colour.
constexpr TemplateElement Glyph(const wchar_t* text, float x, float y, float height, uint32_t color)
{
    // The second colour repeats the first, so that both brush fields hold a sensible value
    // although the fill is solid.
    return {text, Sans, Regular, TextKind::Simple, height, 0, x, y, BrushKind::Solid, color, color, 0, false,
            NoOutline, 0};
}

// A symbol with a top-down gradient and a soft shadow.
constexpr TemplateElement Emblem(const wchar_t* text, float x, float y, float height, uint32_t top, uint32_t bottom)
{
    return {text, Sans, Regular, TextKind::Simple, height, 0, x, y, BrushKind::LinearGradient, top, bottom, 90,
            true, NoOutline, 0};
}

// A name on one line.
constexpr TemplateElement Name(const wchar_t* text, const char* face, int weight, float y, float height,
                               uint32_t color)
{
    // The height is an upper bound: AddElement lowers it when the line would be wider than 86
    // percent of the page.
    return {text, face, weight, TextKind::Simple, height, 0, Middle, y, BrushKind::Solid, color, color, 0, false,
            NoOutline, 0};
}

// A name with a top-down gradient, an outline and a shadow.
constexpr TemplateElement Headline(const wchar_t* text, const char* face, float y, float height, uint32_t top,
                                   uint32_t bottom, uint32_t outline)
{
    // The outline colour needs a non-zero alpha; 0x000D2A5C would give no outline at all, despite
    // the width of 2.
    return {text, face, Bold, TextKind::Simple, height, 0, Middle, y, BrushKind::LinearGradient, top, bottom, 90,
            true, outline, 2};
}

// Letters round a circle of the radius, centred on its top.
constexpr TemplateElement Ring(const wchar_t* text, float y, float radius, float letterHeight, uint32_t color)
{
    // The y given is that of the circle's centre, which is why the rings pass Middle, as their
    // discs do; AddElement works out where the letters' own middle falls. A ring is not narrowed
    // to the page, so radius and letter height must be chosen to fit.
    return {text, Grotesque, Bold, TextKind::Circular, radius, letterHeight, Middle, y, BrushKind::Solid, color,
            color, 0, false, NoOutline, 0};
}

// A name that bows or waves.
constexpr TemplateElement Bent(TextKind kind, const wchar_t* text, const char* face, float y, float height,
                               uint32_t color)
{
    // Meant for Concave or Wave, where the size is the text height. A Circular kind would take it
    // as a radius, with a letter height of 0.
    return {text, face, Bold, kind, height, 0, Middle, y, BrushKind::Solid, color, color, 0, true, NoOutline, 0};
}

// Business
const TemplateElement Summit[] = {
    Disc(Middle, 230, 300, 0xFF3A6FD8, 0xFF16306B),
    Glyph(L"\u25B2", Middle, 215, 130, 0xFFFFFFFF),
    Glyph(L"\u25B2", 345, 240, 80, 0xFFBFD4FF),
    Name(L"SUMMIT", Grotesque, Bold, 450, 64, 0xFF16306B),
    Name(L"PARTNERS & CO", Grotesque, Regular, 510, 26, 0xFF6B7280),
};
// The star spans about 95 to 345 down the page and the name starts near 395, so they stay apart
// without a disc behind them.
const TemplateElement Northstar[] = {
    Emblem(L"\u2605", Middle, 220, 250, 0xFFFFD36B, 0xFFE08A00),
    Name(L"NORTHSTAR", Roman, Bold, 430, 70, 0xFF1F2328),
    Name(L"CONSULTING GROUP", Grotesque, Regular, 495, 24, 0xFFB26B00),
};
// Disc, ring and gem share one centre, and the disc comes first so that it lies beneath. Even with
// letters standing outwards, 170 + 36 = 206 stays within the disc's radius of 230. The last bullet
// parts the end of the text from its start round the circle.
const TemplateElement Keystone[] = {
    Disc(Middle, Middle, 460, 0xFF2F3B4C, 0xFF151B24),
    Ring(L"KEYSTONE \u2022 ADVISORS \u2022 SINCE 1998 \u2022", Middle, 170, 36, 0xFFE8EAED),
    Emblem(L"\u25C6", Middle, Middle, 150, 0xFFFFE08A, 0xFFD09A1E),
};

// Cafe
const TemplateElement MorningBrew[] = {
    Disc(Middle, 250, 360, 0xFF9C6B4A, 0xFF4A2C1A),
    Glyph(L"\u2615", Middle, 255, 150, 0xFFFFF4E6),
    Name(L"Morning Brew", Serif, Bold, 480, 64, 0xFF4A2C1A),
    Name(L"FRESH COFFEE DAILY", Grotesque, Regular, 540, 22, 0xFF9C6B4A),
};
const TemplateElement GreenLeaf[] = {
    Emblem(L"\u2618", Middle, 220, 240, 0xFF8BD46B, 0xFF2E8B3E),
    Bent(TextKind::Concave, L"Green Leaf", Roman, 430, 80, 0xFF25603A),
    Name(L"TEA HOUSE", Grotesque, Regular, 510, 26, 0xFF4C9A5E),
};
// The wave name takes about 405 to 475 and the line below starts near 509, which leaves some 34
// units between them for the bends and the shadow.
const TemplateElement SweetCorner[] = {
    Disc(Middle, 230, 280, 0xFFFFB3C7, 0xFFE0507A),
    Glyph(L"\u2665", Middle, 235, 130, 0xFFFFFFFF),
    Bent(TextKind::Wave, L"Sweet Corner", Roman, 440, 70, 0xFFB8325A),
    Name(L"BAKERY \u2022 CAKES \u2022 PASTRY", Grotesque, Regular, 520, 22, 0xFF8C939D),
};

// Nature
const TemplateElement SunriseFarm[] = {
    Emblem(L"\u2600", Middle, 220, 260, 0xFFFFC94A, 0xFFF26B1D),
    Bent(TextKind::Concave, L"SUNRISE FARM", Grotesque, 440, 70, 0xFF7A3B12),
    Name(L"ORGANIC PRODUCE", Grotesque, Regular, 515, 24, 0xFF5E8C31),
};
// The disc is white at its centre, like the page, so only its pink edge and its shadow set it off
// from the ground.
const TemplateElement Blossom[] = {
    Disc(Middle, 240, 320, 0xFFFFFFFF, 0xFFF7C6DC),
    Emblem(L"\u273F", Middle, 240, 200, 0xFFF47FB0, 0xFFC2185B),
    Name(L"Blossom", Serif, Bold, 460, 72, 0xFF8E1446),
    Name(L"FLOWER STUDIO", Grotesque, Regular, 525, 24, 0xFF6B7280),
};
// The same disc, radius and emblem size as Keystone. This text has 38 characters against 34 there,
// and its letters are 34 high instead of 36.
const TemplateElement Evergreen[] = {
    Disc(Middle, Middle, 460, 0xFF3E8E5A, 0xFF1B4D2E),
    Ring(L"EVERGREEN \u2022 OUTDOOR CLUB \u2022 EST. 2010 \u2022", Middle, 170, 34, 0xFFF3F4F6),
    Emblem(L"\u2663", Middle, Middle, 150, 0xFFE6F4EA, 0xFFB7DFC2),
};

// Technology
const TemplateElement Gearworks[] = {
    Emblem(L"\u2699", Middle, 220, 250, 0xFF8FA3BF, 0xFF3B4A61),
    Headline(L"GEARWORKS", Grotesque, 440, 72, 0xFF2F7CF6, 0xFF1F5FD0, 0xFF0D2A5C),
    Name(L"ENGINEERING LAB", Grotesque, Regular, 510, 24, 0xFF5A606A),
};
const TemplateElement BoltEnergy[] = {
    Disc(Middle, 240, 320, 0xFF3A4150, 0xFF12161C),
    Emblem(L"\u26A1", Middle, 240, 200, 0xFFFFF176, 0xFFFFB300),
    Name(L"BOLT ENERGY", Grotesque, Bold, 460, 62, 0xFF12161C),
    Name(L"POWER FOR TOMORROW", Grotesque, Regular, 520, 22, 0xFFB28100),
};
const TemplateElement SkylineAir[] = {
    Disc(Middle, 230, 300, 0xFF7CC4FF, 0xFF1F6FD0),
    Glyph(L"\u2708", Middle, 230, 150, 0xFFFFFFFF),
    Bent(TextKind::Wave, L"Skyline Air", Serif, 450, 70, 0xFF1F5FD0),
    Name(L"TRAVEL FURTHER", Grotesque, Regular, 530, 22, 0xFF5A606A),
};

// Taking the array by reference lets the compiler find N, so the element count follows the table
// when a line is added or removed.
template <size_t N>
constexpr TemplateDesign Design(const char* folder, const char* name, const TemplateElement (&elements)[N])
{
    // The design keeps a pointer to the elements and copies none, so the array must outlive it, as
    // the constants above do. White reads the same in COLORREF and RGB order.
    return {folder, name, Page, Page, 0xFFFFFF, elements, static_cast<int>(N)};
}

// A table above is generated only if it is listed here. Folder and name become parts of a path, so
// they need characters that file names allow, and a pair must not repeat, or two templates would
// aim at the same files.
const TemplateDesign Designs[] = {
    Design("Business", "Keystone", Keystone),
    Design("Business", "Northstar", Northstar),
    Design("Business", "Summit", Summit),
    Design("Cafe", "Green Leaf", GreenLeaf),
    Design("Cafe", "Morning Brew", MorningBrew),
    Design("Cafe", "Sweet Corner", SweetCorner),
    Design("Nature", "Blossom", Blossom),
    Design("Nature", "Evergreen", Evergreen),
    Design("Nature", "Sunrise Farm", SunriseFarm),
    Design("Technology", "Bolt Energy", BoltEnergy),
    Design("Technology", "Gearworks", Gearworks),
    Design("Technology", "Skyline Air", SkylineAir),
};

} // namespace

// The array is static: the pointer stays valid for the whole run and the caller must not free it.
// Whatever count held before is replaced, here by 12.
const TemplateDesign* GetTemplateDesigns(int& count)
{
    count = static_cast<int>(std::size(Designs));
    return Designs;
}
