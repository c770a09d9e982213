/*
 * Walks the statements of a model from top to bottom and collects the triangles, materials and
 * markers they produce. runBlock opens a scope and deals with variables and branches, run passes
 * the remaining lines to the method for their kind, and loops, groups and model calls return to
 * runBlock with their indented lines. Placement, finish and scope travel downwards by value in a
 * Context, so they do not leak to neighbouring statements. The random generator and the growing
 * scene are shared by the whole walk, so the order of statements matters.
 */
#include "packager/render/SceneBuilder.h"

#include <functional>

#include "packager/render/SolidStatements.h"
#include "packager/render/View.h"
#include "platform/core/Convert.h"

namespace packager {
namespace {

constexpr int MAX_CALL_DEPTH = 32;
constexpr int MAX_REPEATS = 1000;
constexpr std::size_t MAX_TRIANGLES = 1'000'000;
constexpr float MAX_REACH = 5 * TILE_SIDE;

/// What a statement inherits from the ones around it.
struct Context {
    Transform transform;
    Material material;
    const Scope* scope = nullptr;
    int callDepth = 0;
};

// The number is read as 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255 = 0.5 and blue 0. A float
// holds whole numbers up to 2^24 exactly, so a colour keeps its low bits.
Vector colourOf(float number) {
    const std::uint32_t bits = platform::toUint32(number);
    return Vector{static_cast<float>(bits >> 16 & 255), static_cast<float>(bits >> 8 & 255),
                  static_cast<float>(bits & 255)} *
           (1.F / 255);
}

void checkOptions(const SourceLine& line, const std::function<bool(std::string_view)>& isOwn) {
    for (const auto& [name, expression] : line.options) {
        if (!Statement::isCommonOption(name) && !isOwn(name)) {
            throw line.error("{} has no option \"{}\"", line.keyword, name);
        }
    }
}

/// Placed and finished as the statement says.
Context enter(const Statement& statement, Context context) {
    // The statement's own placement applies first and the surrounding one after it, so nested
    // offsets are measured along the axes of the enclosing group.
    context.transform = context.transform * statement.placement();
    context.material = statement.finish(context.material);
    return context;
}

class SceneBuilder {
public:
    SceneBuilder(const ModelLibrary& library, double phase)
        : _library(library), _globals{&library.palette(), {{"t", phase}}} {}

    Scene build(const Outline& statements) {
        runBlock(statements, {.scope = &_globals});
        return std::move(_scene);
    }

private:
    void runBlock(const Outline& lines, Context context) {
        Scope scope{context.scope};
        context.scope = &scope;
        // Starts as true so that an `else` with no `if` before it in this block is skipped. An
        // `else` that runs sets it again, so a second one does nothing.
        bool branchTaken = true;
        for (const SourceLine& line : lines) {
            const Statement statement(line, scope, _chance);
            if (line.keyword == "let") {
                for (const auto& [name, expression] : line.options) scope.values[name] = statement.value(expression);
            } else if (line.keyword == "if") {
                branchTaken = statement.word(0) != 0;
                if (branchTaken) runBlock(line.children, context);
            } else if (line.keyword == "else") {
                if (!std::exchange(branchTaken, true)) runBlock(line.children, context);
            } else {
                run(statement, context);
            }
        }
    }

    void run(const Statement& statement, const Context& context) {
        const SourceLine& line = statement.line();
        if (line.keyword == "for" || line.keyword == "each") return loop(statement, context);
        if (line.keyword == "at" || line.keyword == "mirror" || line.keyword == "facing")
            return group(statement, context);
        if (!line.children.empty()) throw line.error("nothing can be indented below {}", line.keyword);
        if (line.keyword == "seed") return _chance.seed(platform::toUint32(statement.word(0)));
        if (line.keyword == "marker" || line.keyword == "zone") return mark(statement, context);
        // Solids are looked up before the library, so a model named like a solid can never be
        // reached from here.
        if (const auto* solid = findSolidStatement(line.keyword)) return addSolid(*solid, statement, context);
        if (const auto* model = _library.find(line.keyword)) return call(*model, statement, context);
        throw line.error("unknown model \"{}\"", line.keyword);
    }

    void loop(const Statement& statement, Context context) {
        const SourceLine& line = statement.line();
        const bool counted = line.keyword == "for";
        // `for` takes its count from the second word, while `each` runs once per word after the
        // name: `each h 4 9 2` makes 3 passes. A count of zero or less makes none.
        const int count = counted ? platform::toInt32(statement.word(1)) : static_cast<int>(line.words.size()) - 1;
        if (count > MAX_REPEATS) throw line.error("{} repeats are too many", count);
        Scope scope{context.scope};
        context.scope = &scope;
        for (int index = 0; index < count; ++index) {
            scope.values[line.word(0)] = counted ? static_cast<float>(index) : statement.word(index + 1);
            runBlock(line.children, context);
        }
    }

    void group(const Statement& statement, const Context& outer) {
        const SourceLine& line = statement.line();
        checkOptions(line, [](std::string_view) { return false; });
        Context context = enter(statement, outer);
        if (line.keyword == "facing") {
            const View camera = View::isometric();
            // The children's x then runs right on the picture, y towards the viewer and z up the
            // picture. Turns made further out still apply on top.
            context.transform = context.transform * Transform{camera.right, camera.near, camera.down * -1};
        }
        runBlock(line.children, context);
        if (line.keyword == "mirror") {
            // The second pass runs the whole block again with y flipped, so its markers are added
            // twice and random draws carry on unless the block sets a seed.
            context.transform = context.transform * Transform::scaling({1, -1, 1});
            runBlock(line.children, context);
        }
    }

    void call(const SourceLine& model, const Statement& statement, const Context& outer) {
        const SourceLine& line = statement.line();
        checkOptions(line, [&](std::string_view name) { return model.option(name).has_value(); });
        if (outer.callDepth >= MAX_CALL_DEPTH) throw line.error("{} is used inside itself", line.keyword);
        Context context = enter(statement, outer);
        // The parent is the globals and not the caller's scope, so a model sees its own parameters
        // but none of the caller's variables.
        Scope parameters{&_globals};
        for (const auto& [name, fallback] : model.options) {
            const auto given = line.option(name);
            // A given value is worked out among the caller's variables, a default among the
            // parameters set so far.
            parameters.values[name] =
                given ? statement.value(*given) : Statement(model, parameters, _chance).value(fallback);
        }
        context.scope = &parameters;
        ++context.callDepth;
        runBlock(model.children, context);
    }

    void mark(const Statement& statement, const Context& context) {
        const SourceLine& line = statement.line();
        line.allowOptions({"width", "height"});
        const View camera = View::isometric();
        const Vector place = camera.project(context.transform.point(statement.vector(1)));
        const bool onGround = line.keyword == "zone";
        // A zone's sides follow the edges of a tile, which slope on screen. Dividing the
        // horizontal step of one unit by the cosine of that slope gives the unit's drawn length.
        const float unit = onGround ? camera.project({1, 0, 0}).x / std::cos(std::atan2(TILE_HEIGHT, TILE_WIDTH)) : 1;
        _scene.markers.push_back({line.word(0),
                                  {place.x, place.y},
                                  statement.option("width", 8) * unit,
                                  statement.option("height", 8) * unit,
                                  onGround});
    }

    void addSolid(const SolidStatement& solid, const Statement& statement, const Context& outer) {
        const SourceLine& line = statement.line();
        checkOptions(line, [&](std::string_view name) { return std::ranges::count(solid.options, name) > 0; });
        Context context = enter(statement, outer);
        context.material.colour = colourOf(statement.word(3));
        const auto material = static_cast<std::uint32_t>(_scene.materials.size());
        _scene.materials.push_back(context.material);

        Mesh mesh = solid.make(statement);
        const Transform normals = context.transform.forNormals();
        for (Vertex& vertex : mesh) {
            vertex = {context.transform.point(vertex.position), normals.direction(vertex.normal).normalised()};
            // Written as a negated comparison so that a NaN position fails as well.
            if (!(vertex.position.length() < MAX_REACH)) throw line.error("this {} reaches too far", line.keyword);
        }
        for (std::size_t first = 0; first < mesh.size(); first += 3) {
            addTriangle({mesh[first], mesh[first + 1], mesh[first + 2]}, material);
        }
        if (_scene.triangles.size() > MAX_TRIANGLES) throw line.error("the model has too many solids");
    }

    void addTriangle(const std::array<Vertex, 3>& corners, std::uint32_t material) {
        const auto& [a, b, c] = corners;
        const Vector across = (b.position - a.position).cross(c.position - a.position);
        // The corner normals tell which side is outside, so the order of the corners does not
        // matter, not even after a mirror has reversed it.
        const float outward = across.dot(a.normal + b.normal + c.normal);
        // Drops triangles without area, such as those where a cylinder's cap meets the axis and
        // two corners coincide.
        if (std::abs(outward) < 1e-6F) return;
        _scene.triangles.push_back({corners, across.normalised() * (outward < 0 ? -1.F : 1.F), material});
    }

    const ModelLibrary& _library;
    Scope _globals;
    platform::Random _chance{0};
    Scene _scene;
};

}  // namespace

Scene buildScene(const Outline& statements, const ModelLibrary& library, double phase) {
    return SceneBuilder(library, phase).build(statements);
}

}  // namespace packager
