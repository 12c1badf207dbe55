/*
 * Parses YAML into a tree of nodes that remember their file and line, and reads typed values out
 * of it. The parser's events reach `TreeBuilder`, which keeps the unfinished collections on a
 * stack and hangs each finished node on the one below. Afterwards the accessors check kind and
 * format as values are asked for. Whatever does not fit ends in `Fail`, which throws an error that
 * begins with the node's place.
 */
#include "engine/scene/node.h"

#include "engine/system/error.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace {

// Nodes hold a bare pointer to their file's name and may outlive the parse. A set never moves its
// elements and nothing is erased here, so the pointer holds until the program exits. The lock lets
// several threads parse at once.
const std::string* Interned(const std::string& fileName)
{
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::scoped_lock lock(mutex);
    return &*names.insert(fileName).first;
}

/// Builds nodes straight from the parser's events, which is quicker than its own tree and sees duplicate keys.
class TreeBuilder : public YAML::EventHandler {
public:
    // `source` is only a view, so the text must outlive the builder.
    TreeBuilder(std::string_view yaml, const std::string& fileName)
        : source(yaml)
        , file(Interned(fileName))
    {
        document.file = file;
        // A file with no content thus reads as an empty map.
        document.kind = Node::Kind::Map;
    }

    Node document;

    void OnDocumentStart(const YAML::Mark& mark) override
    {
        // `exchange` returns the old value: false for the first document, true for the next.
        if (std::exchange(hasBegun, true))
            Make(Node::Kind::Null, mark).Fail("a second document begins here, and would never be read");
    }
    void OnDocumentEnd() override {}
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }
    // Adds a copy of the anchored node. The 0 means that the alias defines no anchor itself.
    void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override { Add(anchors[anchor], 0); }

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // The parser reports a written null and a missing value alike, so the source at the mark
        // decides. In `tint: #ff0000` the `#` begins a comment, which leaves no value. `min` keeps
        // `substr` from throwing when the mark is at the end.
        const std::string_view rest = source.substr(std::min<size_t>(mark.pos, source.size()));
        if (open.empty())
            return;
        if (!rest.starts_with('~') && !rest.starts_with("null")) {
            // Blames the key that waits for a value, or else the collection around it.
            const Node& place = open.back().key ? *open.back().key : open.back().node;
            place.Fail(fmt::format("'{}' has no value (write {{}} or ~, and put a colour in quotes)", place.text));
        }
        Add(Make(Node::Kind::Null, mark), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        Node node = Make(Node::Kind::Scalar, mark);
        node.text = value;
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override
    {
        // The anchor waits on the stack with its collection, because it must stand for the
        // finished one.
        open.push_back({Make(Node::Kind::List, mark), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override
    {
        open.push_back({Make(Node::Kind::Map, mark), anchor, {}});
    }

private:
    struct Collection {
        Node node;
        YAML::anchor_t anchor;
        /// The key that waits for its value.
        std::optional<Node> key;
    };

    Node Make(Node::Kind kind, const YAML::Mark& mark) const
    {
        Node node;
        node.kind = kind;
        node.file = file;
        // The parser counts lines from 0.
        node.line = mark.line + 1;
        return node;
    }

    void Close()
    {
        // The collection must leave the stack before `Add`, which attaches to the top: by then
        // that is its parent.
        Collection finished = std::move(open.back());
        open.pop_back();
        Add(std::move(finished.node), finished.anchor);
    }

    // Takes keys and values alike, in turn. For `a: 1` in a map, the first call finds no waiting
    // key and stores `a`; the second gives that key to the node `1` and appends it. `Text` refuses
    // a key that is not a scalar.
    void Add(Node node, YAML::anchor_t anchor)
    {
        // Stored before the key is set, so an alias does not bring along the name of the anchor's
        // first place.
        if (anchor != 0)
            anchors[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
            return;
        }
        Collection& parent = open.back();
        if (parent.node.IsMap() && !parent.key) {
            if (parent.node.Find(node.Text()))
                node.Fail(fmt::format("'{}' is given twice", node.text));
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node.key = std::move(parent.key->text);
            // Errors about a value point at the line of its key, even when the value begins
            // further down.
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.node.children.push_back(std::move(node));
    }

    std::string_view source;
    const std::string* file;
    bool hasBegun = false;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchors;
};

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected)
{
    // Indexed by `Node::Kind`, so the order must follow that enumeration. The empty entry is the
    // scalar's, whose text is shown instead.
    const char* kinds[] = {"nothing", "", "a list", "a map"};
    const std::string found = node.IsScalar() ? "'" + node.text + "'" : kinds[static_cast<int>(node.kind)];
    node.Fail(fmt::format("{}expected {}, found {}", node.key.empty() ? "" : node.key + ": ", expected, found));
}

template <class Number>
Number ToNumber(const Node& node, std::string_view expected)
{
    Number number{};
    const char* end = node.text.data() + node.text.size();
    const auto result = std::from_chars(node.text.data(), end, number);
    // The whole text must be used up: as an `int`, `1.5` stops at the point and fails. Numbers out
    // of range, `inf` and `nan` fail too.
    if (!node.IsScalar() || result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        FailExpecting(node, expected);
    return number;
}

} // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName)
{
    std::istringstream stream(yaml);
    TreeBuilder builder(yaml, fileName);
    try {
        YAML::Parser parser(stream);
        // Goes on past the first document so that a second one is noticed and refused.
        while (parser.HandleNextDocument(builder)) {}
    } catch (const YAML::Exception& failure) {
        // Gives the parser's own exceptions the same form as those of `Fail`, which pass through
        // as they are.
        throw Error(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
    // Without the move, returning a member would copy the whole tree.
    return std::move(builder.document);
}

Node Node::Scalar(std::string text)
{
    Node node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    return node;
}

// Makes a scalar of the key, in the same place, so that it can be read as a number, say, with
// errors that point at it.
Node Node::Key() const
{
    Node name = Scalar(key);
    name.file = file;
    name.line = line;
    return name;
}

const std::string& Node::Text() const
{
    if (!IsScalar())
        FailExpecting(*this, "a text");
    return text;
}

float Node::Float() const
{
    return ToNumber<float>(*this, "a number");
}

int Node::Int() const
{
    return ToNumber<int>(*this, "a whole number");
}

long long Node::Long() const
{
    return ToNumber<long long>(*this, "a whole number");
}

bool Node::Bool() const
{
    // Only these two spellings count; `yes` or `True` fails.
    if (text != "true" && text != "false")
        FailExpecting(*this, "true or false");
    return text == "true";
}

const std::vector<Node>& Node::Items() const
{
    if (!IsList())
        FailExpecting(*this, "a list");
    return children;
}

const std::vector<Node>& Node::Entries() const
{
    if (!IsMap())
        FailExpecting(*this, "a map");
    return children;
}

const Node* Node::Find(std::string_view name) const
{
    const auto found = std::ranges::find(children, name, &Node::key);
    // Null for anything but a map, so callers can ask without checking the kind.
    return IsMap() && found != children.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view name)
{
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const Node& Node::operator[](std::string_view name) const
{
    const Node* found = Find(name);
    if (!found)
        Fail(fmt::format("'{}' is missing", name));
    return *found;
}

void Node::AllowKeys(std::initializer_list<std::string_view> names) const
{
    // `Entries` fails first if this is not a map.
    for (const Node& entry : Entries()) {
        if (std::ranges::find(names, entry.key) == names.end())
            entry.Fail(fmt::format("unknown key '{}' (known: {})", entry.key, fmt::join(names, ", ")));
    }
}

// Lays `over` on top of this node. Maps merge key by key at every depth: `{a: 1, b: {c: 2}}` under
// `{b: {d: 3}}` gives `{a: 1, b: {c: 2, d: 3}}`. Anything else is replaced whole, so lists are not
// joined and a null takes the place of a map.
void Node::Merge(const Node& over)
{
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    // Later errors about the merged map point at the overriding text.
    key = over.key;
    file = over.file;
    line = over.line;
    for (const Node& entry : over.children) {
        // A known key keeps its position; new ones go to the end.
        if (Node* mine = Find(entry.key))
            mine->Merge(entry);
        else
            children.push_back(entry);
    }
}

std::string Node::Place() const
{
    // A node made in code has no file to name.
    return file ? fmt::format("{}:{}", *file, line) : "code";
}

void Node::Fail(std::string_view message) const
{
    throw Error(fmt::format("{}: {}", Place(), message));
}
