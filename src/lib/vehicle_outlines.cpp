/*
 * Draws three vehicles as line art from coordinate tables and stores them as JPEG files in the
 * folder `pic`. An `Outline` holds the shapes of one vehicle; `draw` sets a transform for each
 * view and paints the shapes in list order, filled with white, so that later ones cover earlier
 * ones. `supply_vehicle_outlines` skips a name that is there already, so a changed drawing does
 * not reach a folder that holds the old file.
 */
#include "lib/vehicle_outlines.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vuk {

namespace {

// The positions in `draw` are fixed numbers for this size: the lower side view has its road at 474
// of 480.
constexpr QSize picture_size{640, 480};
constexpr int body_length = 400;

/// Straight lines through the points, with the corners rounded off.
struct Shape {
    std::vector<QPointF> corners;
    // The most that is cut off an edge at a corner; a short edge gives less.
    qreal radius = 4;
};

/// In the side and top views x runs from the nose, 0, to `body_length`. In the end views it runs from the middle, and
/// only the right half is given; the top view likewise gives half of the width. Heights are counted from the road.
struct Outline {
    std::vector<Shape> side;
    std::vector<qreal> axles;
    // Also the height of the axles, so that the wheels touch the road at 0.
    qreal wheel_radius;
    std::vector<Shape> top, front, rear;
    // From the middle to the centre of a wheel in the end views: 58 puts the wheel between 48 and
    // 68.
    qreal track;
};

// The corners go round the rectangle, because `draw_shapes` joins them in list order.
Shape box(qreal x1, qreal y1, qreal x2, qreal y2, qreal radius = 3) {
    return {{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, radius};
}

/// A half that begins and ends on the axis, completed by its reflection.
Shape whole(std::vector<QPointF> half, QPointF reflection, qreal radius) {
    Shape shape{half, radius};
    // Walks the half backwards so that the contour runs on round the shape: with {1, -1}, the
    // points (0, 46), (400, 50) are followed by (400, -50), (0, -46).
    for (auto point = half.rbegin(); point != half.rend(); ++point)
        shape.corners.emplace_back(point->x() * reflection.x(), point->y() * reflection.y());
    return shape;
}
Shape from_above(std::vector<QPointF> half, qreal radius) { return whole(std::move(half), {1, -1}, radius); }
Shape end_on(std::vector<QPointF> half, qreal radius) { return whole(std::move(half), {-1, 1}, radius); }

Outline car() {
    // Front and rear share this contour. It stands first in both lists, or its white fill would
    // hide the details.
    const Shape end = end_on({{72, 16}, {74, 72}, {54, 116}}, 14);
    return {
        .side = {{{{0, 18}, {2, 62}, {112, 78}, {170, 116}, {280, 116}, {338, 82}, {396, 76}, {400, 18}}, 20},
                 {{{116, 24}, {120, 77}, {173, 111}, {216, 111}, {212, 24}}},
                 {{{212, 24}, {216, 111}, {278, 111}, {318, 82}, {280, 24}}},
                 {{{132, 79}, {175, 106}, {210, 106}, {209, 79}}},
                 {{{221, 79}, {222, 106}, {276, 106}, {308, 82}}},
                 box(188, 66, 204, 70),
                 box(276, 68, 292, 72),
                 box(5, 49, 36, 59),
                 box(374, 58, 396, 69)},
        .axles = {74, 322},
        .wheel_radius = 28,
        .top = {from_above({{0, 46}, {36, 72}, {376, 72}, {400, 50}}, 24), from_above({{14, 40}, {106, 58}}, 8),
                from_above({{114, 62}, {168, 50}}, 8), from_above({{172, 50}, {278, 50}}, 6),
                from_above({{282, 50}, {332, 58}}, 8), from_above({{340, 56}, {392, 48}}, 8), box(132, 72, 142, 86)},
        .front = {end, end_on({{62, 78}, {49, 109}}, 5), end_on({{28, 44}, {32, 62}}, 4), box(40, 50, 68, 63),
                  box(-22, 26, 22, 36), box(74, 76, 88, 86)},
        .rear = {end, end_on({{58, 82}, {47, 109}}, 5), end_on({{40, 44}, {44, 76}}, 4), box(48, 56, 70, 70),
                 box(-22, 52, 22, 62)},
        .track = 58};
}

Outline van() {
    const Shape end = end_on({{68, 16}, {70, 84}, {60, 138}}, 12);
    return {.side = {{{{0, 18}, {2, 64}, {52, 82}, {100, 138}, {398, 138}, {400, 18}}, 14},
                     {{{100, 24}, {64, 80}, {104, 128}, {156, 128}, {156, 24}}},
                     {{{76, 84}, {107, 122}, {150, 122}, {150, 84}}},
                     box(164, 24, 268, 128),
                     box(278, 84, 386, 124),
                     box(136, 70, 151, 75),
                     box(170, 70, 185, 75),
                     box(5, 50, 30, 61),
                     box(389, 44, 398, 78)},
            .axles = {62, 318},
            .wheel_radius = 26,
            .top = {from_above({{0, 50}, {28, 72}, {400, 72}}, 14), from_above({{10, 44}, {48, 60}}, 6),
                    from_above({{54, 64}, {98, 56}}, 6), from_above({{104, 58}, {392, 60}}, 6), box(72, 72, 82, 88)},
            .front = {end, end_on({{62, 84}, {54, 126}}, 5), end_on({{30, 42}, {34, 66}}, 4), box(40, 52, 65, 68),
                      box(-22, 24, 22, 34), box(71, 82, 84, 102)},
            .rear = {end, box(0, 30, 55, 128), box(6, 88, 49, 122), box(58, 44, 67, 78)},
            .track = 55};
}

Outline truck() {
    // The order matters here: the third shape reaches x 102 and hides the first box between 60 and
    // 102.
    return {.side = {box(60, 26, 396, 44),
                     box(112, 48, 400, 140),
                     {{{0, 20}, {0, 80}, {12, 132}, {102, 132}, {102, 20}}, 10},
                     {{{14, 58}, {14, 80}, {22, 124}, {78, 124}, {78, 58}}},
                     {{{20, 86}, {27, 118}, {72, 118}, {72, 86}}},
                     box(58, 74, 72, 79),
                     box(140, 16, 206, 42),
                     box(2, 34, 14, 46)},
            .axles = {60, 284, 342},
            .wheel_radius = 26,
            .top = {from_above({{0, 66}, {102, 68}}, 12), from_above({{4, 58}, {14, 58}}, 3), box(40, -24, 78, 24),
                    from_above({{112, 72}, {400, 72}}, 3), box(16, 68, 25, 88)},
            .front = {end_on({{70, 48}, {70, 140}}, 2), end_on({{66, 18}, {66, 84}, {61, 132}}, 9),
                      end_on({{59, 84}, {55, 123}}, 5), end_on({{34, 44}, {38, 76}}, 4), box(42, 34, 62, 46),
                      box(-22, 24, 22, 34), box(72, 88, 83, 118)},
            .rear = {box(-66, 22, 66, 42), end_on({{70, 44}, {70, 140}}, 2), box(0, 50, 64, 134), box(12, 50, 15, 134),
                     box(42, 27, 62, 37)},
            .track = 53};
}

void draw_shapes(QPainter& painter, const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) {
        QPainterPath path;
        const size_t count = shape.corners.size();
        for (size_t at = 0; at < count; ++at) {
            const QPointF corner = shape.corners[at];
            // The point where the rounding starts or ends on the edge to a neighbour. It lies at
            // most half the edge away, so the roundings at both ends cannot overlap: an edge of 4
            // with radius 3 is cut at 2.
            const auto towards = [&](size_t neighbour) {
                QLineF edge(corner, shape.corners[neighbour % count]);
                edge.setLength(std::min(shape.radius, edge.length() / 2));
                return edge.p2();
            };
            // `at + count - 1` is the corner before; adding `count` keeps the unsigned index from
            // going below zero at the first corner.
            at == 0 ? path.moveTo(towards(at + count - 1)) : path.lineTo(towards(at + count - 1));
            // The corner itself is only the control point, so the curve bends towards it without
            // touching it.
            path.quadTo(corner, towards(at + 1));
        }
        // Adds the last straight piece, back to where the first corner's curve began.
        path.closeSubpath();
        painter.drawPath(path);
    }
}

/// Each shape is followed by its reflection, so that a later shape covers both.
void draw_mirrored(QPainter& painter, const std::vector<Shape>& shapes, QPointF reflection) {
    for (const Shape& shape : shapes) {
        for (int half = 0; half < 2; ++half) {
            draw_shapes(painter, {shape});
            // Each factor is 1 or -1 and is applied twice, so the next shape starts unreflected
            // again.
            painter.scale(reflection.x(), reflection.y());
        }
    }
}

QImage draw(const Outline& outline) {
    QImage picture(picture_size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.4));
    painter.setBrush(Qt::white);
    const auto place = [&](qreal x, qreal y, qreal direction = 1) {
        // The shapes count y upwards and the picture counts it downwards, hence the -1. The
        // transform replaces the one before, and (x, y) is where the shapes' origin falls. With
        // direction -1 and x 416, a point at 400 lands at 16.
        painter.setTransform(QTransform(direction, 0, 0, -1, x, y));
    };
    const auto side = [&] {
        draw_shapes(painter, outline.side);
        for (const qreal axle : outline.axles) {
            // From large to small, since each circle is filled white and would hide a smaller one
            // drawn before it.
            for (const qreal radius : {outline.wheel_radius, outline.wheel_radius * 0.6, 3.0})
                painter.drawEllipse(QPointF(axle, outline.wheel_radius), radius, radius);
        }
    };
    const auto end = [&](std::vector<Shape> shapes) {
        // `shapes` is a copy, so the outline itself stays unchanged. The wheel goes in first, and
        // the body then covers its upper part.
        shapes.insert(shapes.begin(), box(outline.track - 10, 0, outline.track + 10, 34));
        draw_mirrored(painter, shapes, {-1, 1});
    };
    place(16, 146);
    side();
    place(16, 240);
    draw_mirrored(painter, outline.top, {1, -1});
    // The same side shapes again, turned round: the nose is now on the right and the tail at x 16.
    place(16 + body_length, 474, -1);
    side();
    place(536, 216);
    end(outline.front);
    place(536, 408);
    end(outline.rear);
    // Painting has to end before the picture is handed out, as the painter would otherwise still
    // be active on it.
    painter.end();
    return picture;
}

// Functions are listed, not finished outlines, so one is built only when its file is lacking. Both
// the check and the supply go through this list, so a new picture is entered here alone.
constexpr std::pair<const char*, Outline (*)()> outlines[] = {
    {"pic_ost.jpg", car}, {"pic_dot.jpg", van}, {"pic_cit.jpg", truck}};

}  // namespace

Path outline_folder(const Context& ctx) { return ctx.data_folder / "pic"; }

bool has_vehicle_outlines(const Context& ctx) {
    return std::ranges::all_of(outlines, [&](const auto& one) { return (outline_folder(ctx) / one.first).is_file(); });
}

void supply_vehicle_outlines(const Context& ctx) {
    for (const auto& [name, outline] : outlines) {
        const Path file = outline_folder(ctx).make_folder() / name;
        if (file.exists()) continue;
        // The picture is encoded in memory first, so a failed encoding leaves no file behind.
        QBuffer jpeg;
        if (!draw(outline()).save(&jpeg, "JPEG", 90))
            throw Failure(Fault::WriteFailed, "Nie można zapisać rysunku " + file.shown());
        file.write(jpeg.data());
    }
}

}  // namespace vuk
