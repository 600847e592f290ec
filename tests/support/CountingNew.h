#pragma once

// Heap allocations made by operator new in this process, except on the
// emulator's device thread. A binary that wants the count compiles
// CountingNew.cpp, which replaces the global operator new.
long AllocationCount();
