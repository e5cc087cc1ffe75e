/*
 * Holds the out-of-line destructor, which adds nothing to BlobList's own.
 */
#include "StringList.h"

StringList::~StringList() = default;
