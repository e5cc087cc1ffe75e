#pragma once

#include "BlobList.h"

// A BlobList whose entries are strings.
class StringList : public BlobList
{
public:
    StringList() = default;
    ~StringList() override;
};
