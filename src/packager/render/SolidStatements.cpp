/*
 * Reads the numbers of a solid's statement and hands them to the mesh makers. The meshes stay in
 * the solid's own space: SceneBuilder adds placement and colour afterwards. The table pairs each
 * keyword with its function and the options it reads, and an option missing from the table is
 * refused before the function runs.
 */
#include "packager/render/SolidStatements.h"

namespace packager {
namespace {

/// The first word after the position and the colour.
constexpr std::size_t OWN = 4;

// The outline starts and ends on the axis, so the spin closes both ends. A top radius of 0 makes a
// cone.
Mesh makeCylinder(float radius, float topRadius, float height) {
    return makeLathe(std::array<OutlinePoint, 4>{{{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}});
}

Mesh box(const Statement& statement) {
    const Vector size = statement.vector(OWN);
    return makeBox({size, statement.option("topx", size.x), statement.option("topy", size.y),
                    statement.option("lean", 0), std::max(0.F, statement.option("round", 0))});
}

Mesh cylinder(const Statement& statement) {
    const float radius = statement.word(OWN);
    const float height = statement.word(OWN + 1);
    return makeCylinder(radius, statement.option("top", radius), height);
}

Mesh ball(const Statement& statement) {
    return makeBall(statement.word(OWN));
}

Mesh rod(const Statement& statement) {
    const float radius = statement.word(OWN);
    const Vector reach = statement.vector(OWN + 1);
    Transform along{.z = reach.normalised()};
    // The cross product needs a second direction that is not parallel to the rod, so a nearly
    // upright one uses the x axis instead of z. A reach of (0, 0, 5) gives z = (0, 0, 1) and x =
    // (0, 1, 0).
    along.x = along.z.cross(std::abs(along.z.z) < 0.9F ? Vector{0, 0, 1} : Vector{1, 0, 0}).normalised();
    along.y = along.z.cross(along.x);
    Mesh mesh = makeCylinder(radius, statement.option("top", radius), reach.length());
    for (Vertex& vertex : mesh) vertex = {along.point(vertex.position), along.direction(vertex.normal)};
    return mesh;
}

Mesh lathe(const Statement& statement) {
    const auto outline = statement.outline(OWN);
    const float from = statement.option("from", 0);
    return makeLathe(outline, from, statement.option("to", 360));
}

Mesh prism(const Statement& statement) {
    const float width = statement.word(OWN);
    return makePrism(statement.outline(OWN + 1), width);
}

}  // namespace

const SolidStatement* findSolidStatement(std::string_view keyword) {
    static const std::map<std::string_view, SolidStatement> STATEMENTS{
        {"box", {box, {"topx", "topy", "lean", "round"}}},
        {"cyl", {cylinder, {"top"}}},
        {"ball", {ball, {}}},
        {"rod", {rod, {"top"}}},
        {"lathe", {lathe, {"from", "to"}}},
        {"prism", {prism, {}}},
    };
    const auto found = STATEMENTS.find(keyword);
    return found == STATEMENTS.end() ? nullptr : &found->second;
}

}  // namespace packager
