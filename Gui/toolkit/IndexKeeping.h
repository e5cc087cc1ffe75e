#pragma once

// Keeping an index (a selection, the active entry) on the same entry while
// entries before it are inserted or removed. -1 means none.

// The index after an entry was inserted at `inserted` (the entries from there
// on move one place back).
int IndexAfterInsert(int index, int inserted);
// The index after the entry at `removed` went: one less when it stood
// before, -1 when it was the entry itself.
int IndexAfterRemove(int index, int removed);
