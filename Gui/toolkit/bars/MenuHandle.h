#pragma once
#include <windows.h>

#include <memory>
#include <type_traits>

// A menu the program loaded or built and must destroy.
struct MenuDestroyer
{
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;
