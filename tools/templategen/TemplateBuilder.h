#pragma once
#include <string>

struct TemplateDesign;

// Writes the design as a template document "<name>.vtt" and its thumbnail
// "<name>.jpg" into folder (with its trailing backslash); reason says why
// when it fails.
bool WriteTemplate(const TemplateDesign& design, const std::wstring& folder, std::string& reason);

// The side of the square thumbnails.
constexpr int ThumbnailSide = 130;
