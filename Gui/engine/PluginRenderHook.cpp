/*
 * Holds the installed renderer, null until a registry is constructed.
 */
#include "PluginRenderHook.h"

PluginRenderHook::RenderFn PluginRenderHook::render = nullptr;
