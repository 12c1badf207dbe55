/*
 * Translates between layer names in data and the indices and bits that the program uses. The table
 * takes its names from `layers.yaml`, and a layer's index is its position there. Both single
 * layers and sets look their names up in that table, so an unknown name fails wherever it is read.
 */
#include "engine/scene/layers.h"

#include "engine/scene/content.h"
#include "engine/scene/process_state.h"

#include <algorithm>

namespace {

struct LayerTable {
    LayerTable()
    {
        const Node& list = Content::File("layers.yaml")["layers"];
        for (const Node& name : list.Items())
            names.push_back(name.Text());
        // A mask has 32 bits, so 31 is the last index that can be shifted into it. An empty list
        // would leave the default layer, index 0, without a name.
        if (names.empty() || names.size() > 32)
            list.Fail("there must be from 1 to 32 layers");
    }

    std::vector<std::string> names;
};

ProcessWide<LayerTable> table;

} // namespace

Layer Layer::Named(std::string_view name)
{
    return Named(Node::Scalar(std::string(name)));
}

Layer Layer::Named(const Node& name)
{
    const auto found = std::ranges::find(table->names, name.Text());
    if (found == table->names.end())
        name.Fail("unknown layer '" + name.text + "'");
    return {static_cast<int>(found - table->names.begin())};
}

const std::string& Layer::Name() const
{
    return table->names.at(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    return Of(std::vector<std::string>(names.begin(), names.end()));
}

LayerMask LayerMask::Of(const std::vector<std::string>& names)
{
    LayerMask mask;
    // Layers 0 and 2 give the bits 1 | 4 = 5. A repeated name changes nothing.
    for (const std::string& name : names)
        mask.bits |= 1u << Layer::Named(name).index;
    return mask;
}

void ReadField(Layer& layer, const Node& node)
{
    layer = Layer::Named(node);
}

void ReadField(LayerMask& mask, const Node& node)
{
    // Reading the names first makes a bad one fail at its own node, with its place in the file.
    LayerNames names;
    ReadField(names, node);
    mask = LayerMask::Of(names);
}

void ReadField(LayerNames& names, const Node& node)
{
    names.clear();
    for (const Node& name : node.Items())
        names.push_back(Layer::Named(name).Name());
}

Node WriteField(const Layer& layer)
{
    return Node::Scalar(layer.Name());
}

Node WriteField(const LayerMask& mask)
{
    LayerNames names;
    // Goes through the table, not the bits, so `All()` writes just the listed layers, and the
    // names come out in table order, whatever order they were read in.
    for (Layer layer; layer.index < std::ssize(table->names); ++layer.index) {
        if (mask.Contains(layer))
            names.push_back(layer.Name());
    }
    return WriteField(names);
}

Node WriteField(const LayerNames& names)
{
    Node list;
    list.kind = Node::Kind::List;
    for (const std::string& name : names)
        list.children.push_back(Node::Scalar(name));
    return list;
}
