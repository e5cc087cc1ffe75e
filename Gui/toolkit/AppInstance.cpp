/*
 * Fetches the executable's own module handle while globals are being initialised.
 */
#include "AppInstance.h"

HINSTANCE appInstance = GetModuleHandleA(nullptr);
