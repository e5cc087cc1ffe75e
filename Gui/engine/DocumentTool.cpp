/*
 * Implements a command line tool that describes a document, renders it to a PNG or saves it again.
 * The arguments are checked completely before any file is opened, then every command loads the
 * document the same way and goes on from there. All text, errors included, is collected in the
 * caller's output string, and the result is an exit code: 0 for success, 1 for a failed operation,
 * 2 for wrong usage.
 */
#include "DocumentTool.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <memory>

#include "CanvasPage.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "DocumentRender.h"
#include "GraphicObject.h"
#include "GroupObject.h"
#include "ObjectList.h"
#include "TextNaming.h"

namespace {

const char* const Usage =
    "usage: vtldoc info FILE\n"
    "       vtldoc render FILE OUT.png [PERCENT]\n"
    "       vtldoc resave FILE OUT [--template]\n";

// Formats through a fixed buffer, so one call adds at most 511 characters and cuts off the rest.
// The values pass through C varargs: each must match its format specifier, and class types such as
// std::string cannot be passed.
template <typename... Values>
void Append(std::string& output, const char* format, Values... values)
{
    char line[512];
    std::snprintf(line, sizeof(line), format, values...);
    output += line;
}

const char* TypeName(ObjectType type)
{
    switch (type) {
    case ObjectType::Text: return "text";
    case ObjectType::Image: return "image";
    case ObjectType::Group: return "group";
    case ObjectType::None: break;
    }
    return "none";
}

// Writes one line per object in list order, with a group's children directly after the group and
// one level deeper. The depth value is what tells children from the siblings that follow them.
void DescribeObjects(const ObjectList& objects, int depth, std::string& output)
{
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const GraphicObject& object = *objects.GetAt(i);
        const ObjectRecord& record = object.Record();
        // Text naming is looked up by interface rather than by GetType, so whichever object
        // implements it reports its text kind and the others show a dash.
        const auto* text = dynamic_cast<const TextNaming*>(&object);
        Append(output, "object depth=%d type=%s", depth, TypeName(object.GetType()));
        if (text)
            Append(output, " textKind=%ld", static_cast<long>(text->GetTextKind()));
        else
            output += " textKind=-";
        Append(output, " name=\"%s\" locked=%d hidden=%d effects=", record.name, record.locked, record.hidden);
        const EffectList& effects = object.Effects();
        // The comma goes before every entry but the first, so effects 3 and 7 print as 3,7 and an
        // empty list as a dash.
        for (int32_t e = 0; e < effects.GetCount(); ++e)
            Append(output, e == 0 ? "%ld" : ",%ld", static_cast<long>(effects.GetAt(e)->GetId()));
        output += effects.GetCount() == 0 ? "-\n" : "\n";
        if (const auto* group = dynamic_cast<const GroupObject*>(&object))
            DescribeObjects(group->Children(), depth + 1, output);
    }
}

int Failure(std::string& output, const std::string& reason)
{
    output += "error: " + reason + "\n";
    return 1;
}

// The percentage argument: a number within the render range, else 0.
float ParsePercent(const wchar_t* text)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(text, &end);
    // The whole argument has to be a number: "50" is accepted, while "50%", an empty argument and
    // NaN give 0. Zero can serve as the refusal because it lies below the smallest accepted
    // percentage.
    if (end == text || *end != L'\0' || !(value >= MinRenderPercent && value <= MaxRenderPercent))
        return 0.0f;
    return static_cast<float>(value);
}

int Render(CanvasPage& page, ObjectList& objects, const wchar_t* out, float percent, std::string& output)
{
    // No white fill is asked for, so a transparent page stays transparent in the PNG.
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = RenderDocument(page, objects, false, percent);
    if (!bitmap)
        return Failure(output, "the document cannot be rendered");
    if (!SavePng(*bitmap, out))
        return Failure(output, "the picture cannot be written");
    Append(output, "rendered %u x %u\n", bitmap->GetWidth(), bitmap->GetHeight());
    return 0;
}

} // namespace

std::string DescribeDocument(const CanvasPage& page, const ObjectList& objects)
{
    const PageRecord& record = page.Record();
    const CanvasSettings& settings = record.canvasSettings;
    std::string output;
    // The transparent field looks only at the colour's alpha; the canvas setting that can also
    // make a page transparent is printed separately as background.
    Append(output,
           "page %ldx%ld color=%08lX transparent=%d picture=%d stretch=%d tile=%d center=%d grid=%d spacing=%ld "
           "snap=%d resolution=%g unit=%ld background=%ld\n",
           static_cast<long>(record.width), static_cast<long>(record.height),
           static_cast<unsigned long>(record.backgroundColor), (record.backgroundColor >> 24) == 0,
           record.useBackgroundImage, record.stretchImage, record.tileImage, record.centerImage, record.showGrid,
           static_cast<long>(record.gridSpacing), record.snapToGrid, settings.resolution,
           static_cast<long>(settings.unit), static_cast<long>(settings.background));
    Append(output, "objects %ld\n", static_cast<long>(objects.GetCount()));
    DescribeObjects(objects, 0, output);
    return output;
}

int RunDocumentTool(int argc, const wchar_t* const* argv, std::string& output)
{
    // With fewer than three arguments the command stays empty and matches nothing, so argv[1] and
    // argv[2] are read only when they exist.
    const wchar_t* command = argc >= 3 ? argv[1] : L"";
    const bool info = std::wcscmp(command, L"info") == 0 && argc == 3;
    const bool render = std::wcscmp(command, L"render") == 0 && (argc == 4 || argc == 5);
    const bool asTemplate = argc == 5 && std::wcscmp(argv[4], L"--template") == 0;
    const bool resave = std::wcscmp(command, L"resave") == 0 && (argc == 4 || asTemplate);
    // Commands without a percentage get 100, so the zero test below can only catch a bad render
    // argument; "render a b --template" ends there with the usage text.
    const float percent = render && argc == 5 ? ParsePercent(argv[4]) : 100.0f;
    if ((!info && !render && !resave) || percent == 0.0f) {
        output += Usage;
        return 2;
    }

    CanvasPage page;
    ObjectList objects;
    std::string reason;
    if (!LoadDocument(argv[2], page, objects, reason))
        return Failure(output, reason);
    if (info) {
        output += DescribeDocument(page, objects);
        return 0;
    }
    if (render)
        return Render(page, objects, argv[3], percent, output);
    // A template keeps picture paths, so embedding is the opposite of the switch.
    if (!SaveDocument(argv[3], page, objects, !asTemplate, reason))
        return Failure(output, reason);
    return 0;
}
