#pragma once

// Whether the program's operator new maps large blocks on huge pages (not in sanitizer builds,
// whose own allocator checks every block).
bool hugePageBlocksInUse();
