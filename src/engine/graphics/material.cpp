/*
 * Fills a material's fields from its node, by way of `Content::Extended`.
 */
#include "engine/graphics/material.h"

#include "engine/scene/content.h"
#include "engine/scene/reflection.h"

Material::Material(const Node& description)
{
    ReadValue(ValueOf(*this), Content::Extended(catalogue, description));
}
