/*
 * Finds a document kind's dialog filter and extension by number.
 */
#include "DocumentKind.h"

namespace {

// Order matters: LogoKind and TemplateKind index this table.
constexpr DocumentKind DocumentKinds[] = {
    {"Vantorel file (*.vtl)|*.vtl||", "vtl"},
    {"Vantorel template file (*.vtt)|*.vtt||", "vtt"},
};

} // namespace

const DocumentKind& KindOf(int kind)
{
    return DocumentKinds[kind == TemplateKind ? TemplateKind : LogoKind];
}
