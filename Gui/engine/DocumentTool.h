#pragma once

#include <string>

class CanvasPage;
class ObjectList;

// The page size and settings on one line, then one line per object, children
// below their group one depth further: depth, type, text kind, name, locked,
// hidden and effect ids.
std::string DescribeDocument(const CanvasPage& page, const ObjectList& objects);

// The document tool's commands, with argv[0] the tool itself:
//   info FILE
//   render FILE OUT.png [PERCENT]
//   resave FILE OUT [--template]
// Appends what it prints to output; answers the exit code: 0 done, 1 with one
// line "error: " and the reason, 2 for a command line it does not know.
int RunDocumentTool(int argc, const wchar_t* const* argv, std::string& output);
