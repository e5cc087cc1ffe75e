#pragma once

// The maker's web site: its home page and the online resources page, which
// the editor opens unless the settings name others.
#define VANTOREL_MAKER_SITE "https://www.corvell.example"
constexpr const char* MakerHomePage = VANTOREL_MAKER_SITE "/";
constexpr const char* MakerOnlineResourcesPage = VANTOREL_MAKER_SITE "/vantorel/online/";
#undef VANTOREL_MAKER_SITE
