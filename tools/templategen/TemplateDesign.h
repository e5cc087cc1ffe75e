#pragma once
#include <cstdint>

#include "BrushKind.h"
#include "TextKind.h"

// One text or emblem of a template: a string set in a font and laid out in
// one of the text kinds, filled and perhaps shadowed and outlined.
struct TemplateElement
{
    const wchar_t* text;
    const char* face;
    int weight;
    TextKind kind;
    // Simple, concave and wave: the height (the width follows). Circular:
    // the radius and the letter height.
    float size;
    float letterHeight;
    float centerX;
    float centerY;
    BrushKind brush;
    uint32_t color1;  // ARGB
    uint32_t color2;
    float gradientAngle;
    bool shadow;
    uint32_t outlineColor;  // alpha 0: no outline
    float outlineWidth;
};

// One template: a folder, a name (the files' base name), a page and its
// elements, bottom first.
struct TemplateDesign
{
    const char* folder;
    const char* name;
    int width;
    int height;
    uint32_t background;  // COLORREF
    const TemplateElement* elements;
    int elementCount;
};

// Every template the build installs.
const TemplateDesign* GetTemplateDesigns(int& count);
