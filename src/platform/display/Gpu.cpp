#include "platform/display/Gpu.h"

#include <SDL.h>

#include <array>

#include "platform/canvas/Bitmap.h"
#include "platform/core/Error.h"
#include "platform/display/GpuPicture.h"

namespace platform {
namespace {

/// A driver builds its shaders when they are first drawn with, which would stall the first frame with a solid
/// colour, mostly a popup's. A triangle that covers nothing, of no colour, builds the solid one now.
void warmUp(SDL_Renderer* renderer) {
    const std::array<SDL_Vertex, 3> nothing{};
    SDL_RenderGeometry(renderer, nullptr, nothing.data(), static_cast<int>(nothing.size()), nullptr, 0);
    SDL_RenderFlush(renderer);
}

/// SDL's software renderer is no way out: it is ten times slower and cannot blend premultiplied pixels.
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) throw Error("cannot start OpenGL: {}", SDL_GetError());
    SDL_SetRenderDrawBlendMode(
        renderer,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    warmUp(renderer);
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
