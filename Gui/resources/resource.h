#pragma once
// Resource ids of the editor.
