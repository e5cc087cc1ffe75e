#pragma once

// What the file commands need to know of a kind of document: 0 a logo, 1 a
// template. Any other number is taken as a logo.
struct DocumentKind
{
    // The file dialogs' filter, "|" between its pieces.
    const char* filter;
    // Without the dot; the save dialog gives it to a name typed without one.
    const char* extension;
};

constexpr int LogoKind = 0;
constexpr int TemplateKind = 1;

const DocumentKind& KindOf(int kind);
