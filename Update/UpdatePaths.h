#pragma once
#include <cstddef>

// The version files in the program folder: the installed one and the copy
// downloaded from the update server.
constexpr const char* InstalledVersionFile = "version.ini";
constexpr const char* ServerVersionFile = "update.ini";

// Where the update server is: scheme and host, read from the installed
// version file ("Info", "update_server") with a built-in default.
constexpr const char* DefaultUpdateServer = "https://update.vantorel.com";

// The server's address without a trailing slash, in out (size characters).
bool ReadUpdateServer(char* out, std::size_t size);

// The server address with the checker's folder on the server, the separator
// and the file name; false, with out emptied, when it does not fit.
bool MakeUpdateUrl(char* out, std::size_t size, const char* fileName, const char* separator);

// The file in the program folder (MAX_PATH); the separator goes between them
// unless it is "/", since the folder ends in its own separator.
bool MakeLocalPath(char* out, const char* fileName, const char* separator);
