#pragma once

#include "engine/widgets/rect.h"

class Painter;

/// The root of a tree of widgets, which are drawn in hierarchy order, later ones on top.
class Canvas : public Component {
public:
    /// The live canvases, back to front.
    static std::vector<Canvas*> All();

    /// Nothing while the canvas cannot be seen.
    virtual std::optional<WidgetFrame> Frame() const = 0;
    void Paint(Painter& painter) const;

protected:
    /// Canvases of a greater depth lie behind.
    virtual float Depth() const = 0;
    virtual float Sharpness(const WidgetFrame& frame) const { return frame.toScreen.xAxis.x; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A canvas that covers the screen, scaled to be at least `referenceResolution` units wide and high.
class CanvasScaler : public Canvas {
public:
    std::optional<WidgetFrame> Frame() const override;

    Vec2 referenceResolution{1280, 720};
    /// A higher one is drawn on top.
    int order = 0;
    FIELDS(referenceResolution, order)

private:
    float Depth() const override { return -1.0f - order; }
};
