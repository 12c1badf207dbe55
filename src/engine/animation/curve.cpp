/*
 * Reads a curve in one of four forms and gives its value at a moment. A plain number and a wave
 * have no keys and come from a formula, while keys are joined by cubic pieces whose slopes SlopeAt
 * picks. Keys must rise strictly, as the distance between neighbours is a divisor.
 */
#include "engine/animation/curve.h"

#include "engine/graphics/shapes/reading.h"

#include <algorithm>
#include <cmath>

ValueCurve::ValueCurve(const Node& node)
{
    if (node.IsScalar()) {
        middle = node.Float();
    } else if (node.IsList()) {
        // Three items land at 0, 0.5 and 1; a single one lands at 0.
        for (const Node& item : node.Items())
            keys.emplace_back(float(keys.size()) / std::max(1.f, float(node.Items().size() - 1)), item.Float());
    } else if (node.Find("wave")) {
        node.AllowKeys({"wave", "times", "phase", "about"});
        height = node["wave"].Float();
        times = NumberOr(node, "times", 1);
        phase = NumberOr(node, "phase", 0);
        middle = NumberOr(node, "about", 0);
    } else {
        for (const Node& entry : node.Entries()) {
            const float moment = entry.Key().Float();
            if (moment < 0 || moment > 1 || (!keys.empty() && moment <= keys.back().x))
                entry.Fail("a curve's moments rise from 0 to 1");
            keys.emplace_back(moment, entry.Float());
        }
    }
}

float ValueCurve::At(float moment) const
{
    // The phase counts whole turns, so 0.25 starts a wave at its peak.
    if (keys.empty())
        return height == 0 ? middle : middle + height * std::sin(2 * pi * (moment * times + phase));
    const auto next =
        static_cast<std::size_t>(std::ranges::find_if(keys, [&](Vec2 key) { return key.x > moment; }) - keys.begin());
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().y : keys.back().y;
    // Between (0, 0) and (0.5, 1) with both slopes 0, a moment of 0.25 gives t = 0.5 and a value
    // of 0.5.
    const Vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x, t = (moment - from.x) / span, rest = 1 - t;
    return from.y + (to.y - from.y) * t * t * (3 - 2 * t)
        + span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float ValueCurve::SlopeAt(std::size_t key) const
{
    if (key == 0 || key + 1 == keys.size())
        return 0;
    // The curve comes to rest at every peak and plateau, so it never overshoots a key.
    const Vec2 before = keys[key] - keys[key - 1], after = keys[key + 1] - keys[key];
    const float in = before.y / before.x, out = after.y / after.x;
    // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. Two flat sides
    // return early, before a division by zero.
    return in * out <= 0 ? 0 : 2 * in * out / (in + out);
}
