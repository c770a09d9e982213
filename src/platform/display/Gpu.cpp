#include "platform/display/Gpu.h"

#include <SDL.h>

#include <array>

#include "platform/canvas/Bitmap.h"
#include "platform/core/Error.h"
#include "platform/display/GpuPicture.h"

namespace platform {
namespace {

/// A driver builds a variant of its shaders for each state that it first meets, and the frame that meets one waits
/// while it is built or read from the driver's cache. The town draws only textures; a popup's first frame draws its
/// shade, a solid colour, among them. Triangles that cover nothing, of no colour, meet those states now: a solid
/// colour alone, then textures and solid colours by turns in one batch. Which turns the driver tells apart was found
/// by trying: before the second solid colour after a texture, the first popup still met a state of its own.
void warmUp(SDL_Renderer* renderer, SDL_BlendMode blending) {
    const std::array<SDL_Vertex, 3> nothing{};
    const auto draw = [&](SDL_Texture* texture) {
        SDL_RenderGeometry(renderer, texture, nothing.data(), static_cast<int>(nothing.size()), nullptr, 0);
    };
    draw(nullptr);
    SDL_RenderFlush(renderer);
    SDL_Texture* texel = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!texel) return;
    SDL_SetTextureBlendMode(texel, blending);
    for (int turn = 0; turn < 2; ++turn) {
        draw(texel);
        draw(nullptr);
    }
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texel);
}

/// SDL's software renderer is no way out: it is ten times slower and cannot blend premultiplied pixels.
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) throw Error("cannot start OpenGL: {}", SDL_GetError());
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetRenderDrawBlendMode(renderer, premultiplied);
    warmUp(renderer, premultiplied);
    return renderer;
}

}  // namespace

Gpu::~Gpu() {
    detach();
    while (!_pictures.empty()) {
        _pictures.back()->dispose();
    }
}

void Gpu::attach(SDL_Window* window) {
    dropContext();
    _window = window;
}

void Gpu::detach() {
    attach(nullptr);
}

SDL_Renderer* Gpu::renderer() {
    if (!_renderer && _window) _renderer = createRenderer(_window);
    return _renderer;
}

void Gpu::rebuild() {
    dropContext();
    // A restore may make and drop other pictures.
    std::vector<std::shared_ptr<GpuPicture>> emptied;
    emptied.reserve(_pictures.size());
    for (GpuPicture* picture : _pictures) {
        emptied.push_back(picture->shared_from_this());
    }
    for (const auto& picture : emptied) {
        picture->restore();
    }
}

void Gpu::clear(std::uint32_t color) {
    if (SDL_Renderer* target = renderer()) {
        SDL_SetRenderDrawColor(target, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                               static_cast<Uint8>(color), SDL_ALPHA_OPAQUE);
        SDL_RenderClear(target);
    }
}

Bitmap Gpu::readPixels() {
    SDL_Renderer* source = renderer();
    if (!source) throw Error("cannot read the screen: there is no window");
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(source, &width, &height);
    Bitmap screen(width, height, false);
    if (SDL_RenderReadPixels(source, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.pixels().data(),
                             width * GpuPicture::BYTES_PER_PIXEL) != 0) {
        throw Error("cannot read the screen: {}", SDL_GetError());
    }
    return screen;
}

void Gpu::present() {
    if (_renderer) SDL_RenderPresent(_renderer);
}

std::size_t Gpu::pictureBytes() const {
    std::size_t bytes = 0;
    for (const GpuPicture* picture : _pictures) {
        bytes += static_cast<std::size_t>(picture->width() * picture->height() * GpuPicture::BYTES_PER_PIXEL);
    }
    return bytes;
}

void Gpu::dropContext() {
    for (GpuPicture* picture : _pictures) {
        picture->dropPixels();
    }
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
}

}  // namespace platform
