#pragma once

/// When freed memory goes back to the system.
namespace Heap {

/// For play. The software driver frees and asks for megabytes every frame, and handing them back each time would make
/// frames up to three times slower. Only whole pictures go back.
void KeepFreed();
/// For loading, whose scraps would only add to the peak: hands back what is free now, and from now on.
void ReturnFreed();

} // namespace Heap
