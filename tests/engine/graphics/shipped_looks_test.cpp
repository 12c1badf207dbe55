#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/terrain/landscape.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

// These are built when first drawn, which in most tests is never.
TEST(ShippedContent, EveryEffectMaterialSkyAndLandscapeIsSound)
{
    const TestGame game("{}");
    const auto buildAll = []<class T>(Asset<T> /*kind*/) {
        for (const Node* description : Content::All(T::catalogue))
            EXPECT_NO_THROW(Asset<T>::Named(description->key).Get()) << description->key;
    };
    buildAll(Asset<ParticleEffect>());
    buildAll(Asset<Material>());
    buildAll(Asset<Sky>());
    buildAll(Asset<Landscape>());
}

} // namespace
