// The contact sheet: any models, materials and poses side by side in one picture.

#include "desktop/display.h"
#include "desktop/png.h"
#include "drive/driver.h"
#include "engine/animation/clip.h"
#include "engine/graphics/material.h"
#include "engine/scene/asset.h"
#include "engine/system/error.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <chrono>
#include <cmath>

namespace {

// Used when a clip is named without a moment.
constexpr int momentsOfAClip = 6;

/// Cuts what follows `mark` off the word and returns it.
std::string CutAfter(std::string& word, char mark)
{
    const std::size_t at = word.find(mark);
    if (at == std::string::npos)
        return {};
    std::string rest = word.substr(at + 1);
    word.erase(at);
    return rest;
}

// Collects cells word by word, then draws them all at once. Words take effect in order: yaw,
// pitch, detail and views apply only to the models named after them, while columns and size are
// read in `Draw` and so apply to the whole sheet.
class Sheet {
public:
    /// An option, or `model+material:clip@moment` of which only the model must be given.
    void Read(std::string word)
    {
        if (const std::string value = CutAfter(word, '='); !value.empty())
            return Set(word, Node::Scalar(value).Int());
        const std::string moment = CutAfter(word, '@'), clip = CutAfter(word, ':'), material = CutAfter(word, '+');
        // Set for every model word, so a material does not carry over to the next one.
        next.material = material.empty() ? nullptr : Asset<Material>::Named(material).Get();
        const std::size_t before = cells.size();
        // What is left of the word is a shell pattern, so one word may add many models. Each match
        // adds at least one cell, which is why an unchanged count means that nothing matched.
        for (const Node* description : Content::All(Model::catalogue)) {
            if (fnmatch(word.c_str(), description->key.c_str(), 0) != 0)
                continue;
            next.model = Asset<Model>::Named(description->key).Get();
            Describe(description->key);
            AddPoses(clip, moment);
        }
        if (cells.size() == before)
            throw Error("no model is named '" + word + "'");
    }

    Bitmap Draw(Renderer& renderer) const
    {
        // Needs at least one cell, since `across` would otherwise be 0 and is divided by. Seven
        // cells without options give 4 across (the root of 10.5, rounded up), a side of 400 and 2
        // rows, so a sheet of 1600 by 800.
        const int count = static_cast<int>(cells.size());
        const int across = columns > 0 ? columns
            : count <= 3               ? count
                                       : static_cast<int>(std::ceil(std::sqrt(count * 1.5)));
        const int side = size > 0 ? size : std::min(640, 1600 / across);
        Bitmap sheet(across * side, (count + across - 1) / across * side);
        for (int i = 0; i < count; ++i) {
            PortraitRequest request = cells[i];
            request.size = side;
            const glm::ivec2 cell(i % across, i / across);
            // Neighboring cells differ slightly in brightness, like a chessboard, so their edges
            // show without lines.
            const Vec3 backdrop = Vec3(0.72f, 0.8f, 0.74f) * ((cell.x + cell.y) % 2 ? 0.95f : 1.f);
            Paste(renderer.Portrait(request), backdrop, cell * side, sheet);
        }
        return sheet;
    }

    std::vector<PortraitRequest> cells;
    std::string report;

private:
    // Detail, views, columns and size are pulled into range instead of refused: `views=40` gives
    // 16. Yaw and pitch are taken as they are.
    void Set(const std::string& option, int value)
    {
        if (option == "yaw")
            next.yaw = float(value);
        else if (option == "pitch")
            next.pitch = float(value);
        else if (option == "detail")
            next.detail = Clamp(value, 0, Model::detailCount - 1);
        else if (option == "views")
            views = Clamp(value, 1, 16);
        else if (option == "columns")
            columns = Clamp(value, 1, 32);
        else if (option == "size")
            size = Clamp(value, 16, 2048);
        else
            throw Error("unknown option '" + option + "'");
    }

    // Must run before `AddPoses`, because the number it prints is that of the model's first cell.
    // A model named again straight after itself gets no second entry.
    void Describe(const std::string& name)
    {
        if (!cells.empty() && cells.back().model == next.model)
            return;
        const Model& model = *next.model;
        const auto start = std::chrono::steady_clock::now();
        // Builds the finest mesh here just to count its triangles and time the work. The mesh is
        // then dropped.
        const std::size_t triangles = model.Build(0, {}).TriangleCount();
        const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;
        const Vec3 extent = model.Extent().Size();
        report +=
            fmt::format("{}{}. {}: {} / {} / {} triangles, {:.2f} x {:.2f} x {:.2f}, {:.1f} ms",
                        report.empty() ? "" : "\n", cells.size() + 1, name, triangles, model.MeshAt(1).TriangleCount(),
                        model.MeshAt(2).TriangleCount(), extent.x, extent.y, extent.z, took.count());
    }

    void AddPoses(const std::string& clip, const std::string& moment)
    {
        const int count = !clip.empty() && moment.empty() ? momentsOfAClip : 1;
        for (int i = 0; i < count; ++i) {
            PortraitRequest request = next;
            if (!clip.empty()) {
                std::vector<Posture> pose(next.model->Joints().size());
                // Without a moment, each cell shows the middle of its share of the clip: 1/12,
                // 3/12 and so on to 11/12.
                const float when = moment.empty() ? (float(i) + 0.5f) / float(count) : Node::Scalar(moment).Float();
                Asset<Clip>::Named(clip)->AddTo(pose, *next.model, when, 1);
                request.pose = SkinMatricesOf(*next.model, pose);
            }
            // The views spread evenly around the model from the chosen yaw: with `yaw=30 views=4`
            // they stand at 30, 120, 210 and 300. Only the copy turns, so `next` keeps its yaw.
            for (int view = 0; view < views; ++view, request.yaw += 360 / float(views))
                cells.push_back(request);
        }
    }

    static void Paste(const Bitmap& picture, Vec3 backdrop, glm::ivec2 corner, Bitmap& sheet)
    {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Bitmap::Pixel pixel = picture.At(x, y);
                // Transparent parts of the portrait let the backdrop through, and the sheet itself
                // ends up opaque.
                const Vec3 color = Lerp(backdrop, Vec3(pixel.r, pixel.g, pixel.b) / 255.f, float(pixel.a) / 255);
                sheet.At(corner.x + x, corner.y + y) = Bitmap::Pixel::Of({color, 1});
            }
        }
    }

    PortraitRequest next;
    int views = 1, columns = 0, size = 0;
};

std::string DrawSheet(Driver& driver, const DriverCommand::Arguments& arguments)
{
    Sheet sheet;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        sheet.Read(arguments[i]);
    // The command table asks for two words, but the second may be an option alone, as in `sheet
    // a.png views=4`.
    if (sheet.cells.empty())
        throw Error("name at least one model");
    SavePng(sheet.Draw(driver.GetDisplay().GetRenderer()), arguments[0]);
    return sheet.report;
}

const DriverCommand command("sheet FILE.png [OPTION=N | MODEL[+MATERIAL][:CLIP[@MOMENT]]]...", 2, 999, DrawSheet);

} // namespace
