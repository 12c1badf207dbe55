#include "engine/scene/process_state.h"

#include <vector>

namespace {

std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

OnProcessReset::OnProcessReset(void (*reset)())
{
    Resets().push_back(reset);
}

void ResetProcessState()
{
    // By index, since a destructor may be the first to use some other state.
    for (std::size_t i = 0; i < Resets().size(); ++i) // NOLINT(modernize-loop-convert)
        Resets()[i]();
}
