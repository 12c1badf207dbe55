#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Node;

/// One of the layers that data/layers.yaml lists. The first is every object's default.
struct Layer {
    int index = 0;

    /// Throws on an unknown name.
    static Layer Named(std::string_view name);
    static Layer Named(const Node& name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. Data writes it as a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask Of(const std::vector<std::string>& names);
    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
};

/// Layer names as a field: checked when data sets them, and turned into a set by `LayerMask::Of`.
struct LayerNames : std::vector<std::string> {
    using vector::vector;
};

void ReadField(Layer& layer, const Node& node);
void ReadField(LayerMask& mask, const Node& node);
void ReadField(LayerNames& names, const Node& node);
Node WriteField(const Layer& layer);
Node WriteField(const LayerMask& mask);
Node WriteField(const LayerNames& names);
