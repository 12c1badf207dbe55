/*
 * Switches the C library's allocator between holding on to freed memory and returning it.
 */
#include "desktop/heap.h"

#include <malloc.h>

void Heap::KeepFreed()
{
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void Heap::ReturnFreed()
{
    mallopt(M_TRIM_THRESHOLD, 512 << 10);
    malloc_trim(0);
}
