/*
 * Throws the error for an empty `Ref`, naming the pointer type less its last character.
 */
#include "engine/scene/ref.h"

#include "engine/system/error.h"

void ThrowEmptyRef(const std::type_info& pointer)
{
    std::string name = ReadableName(pointer);
    name.pop_back();
    throw Error("used an empty reference to " + name);
}
