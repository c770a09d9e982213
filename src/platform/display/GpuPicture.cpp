/*
 * Keeps a picture's pixels in one SDL texture, made only once an upload finds a renderer. Each
 * picture enters itself in the Gpu's list when constructed and leaves it when disposed, so the Gpu
 * can drop the textures before it destroys its renderer and run the restore callbacks afterwards.
 * A picture emptied that way keeps its size and can be filled again; a disposed one refuses
 * uploads for good.
 */
#include "platform/display/GpuPicture.h"

#include <SDL.h>
#include <SDL_opengles2.h>

#include "platform/canvas/Bitmap.h"
#include "platform/core/Error.h"
#include "platform/display/Gpu.h"

namespace platform {
namespace {

/// SDL knows nothing of mipmaps, so they are asked of OpenGL itself, where it can make them for any size.
void generateMipmaps(SDL_Texture* texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    // OpenGL ES 2 by itself makes mipmaps only where both sides are powers of two.
    if (SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {
        const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
        const auto configure = reinterpret_cast<PFNGLTEXPARAMETERIPROC>(SDL_GL_GetProcAddress("glTexParameteri"));
        generate(GL_TEXTURE_2D);
        // The smaller levels are read only under a mipmap filter.
        configure(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

GpuPicture::GpuPicture(int width, int height, bool mipmaps)
    : _gpu(&Gpu::getInstance()), _width(width), _height(height), _mipmaps(mipmaps) {
    _gpu->_pictures.push_back(this);
}

GpuPicture::~GpuPicture() {
    dispose();
}

void GpuPicture::upload(const Bitmap& bitmap) {
    if (isDisposed()) throw Error("cannot upload into a disposed texture");
    if (bitmap.width() != _width || bitmap.height() != _height) {
        throw Error("a {}x{} picture cannot fill a {}x{} texture", bitmap.width(), bitmap.height(), _width, _height);
    }
    uploadPart(bitmap.pixels(), bitmap.rect());
    // Built from the level just filled, so this comes last; uploadPart() alone leaves the smaller
    // levels as they were.
    if (_handle && _mipmaps) generateMipmaps(_handle);
}

void GpuPicture::uploadPart(std::span<const std::uint32_t> pixels, const PixelRect& rect) {
    if (isDisposed()) throw Error("cannot upload into a disposed texture");
    SDL_Texture* handle = ensureHandle();
    if (!handle) return;
    const SDL_Rect part{rect.x, rect.y, rect.width, rect.height};
    if (SDL_UpdateTexture(handle, &part, pixels.data(), rect.width * BYTES_PER_PIXEL) != 0) {
        throw Error("cannot make a {}x{} texture: {}", _width, _height, SDL_GetError());
    }
}

SDL_Texture* GpuPicture::ensureHandle() {
    SDL_Renderer* renderer = _gpu->renderer();
    if (_handle || !renderer) return _handle;
    _handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _width, _height);
    if (!_handle) throw Error("cannot make a {}x{} texture: {}", _width, _height, SDL_GetError());
    // createRenderer() left the premultiplied blending as the renderer's draw mode, and each new
    // texture takes it from there.
    SDL_BlendMode premultiplied{};
    SDL_GetRenderDrawBlendMode(renderer, &premultiplied);
    SDL_SetTextureBlendMode(_handle, premultiplied);
    return _handle;
}

void GpuPicture::dispose() {
    if (_gpu) {
        dropPixels();
        // ~Gpu() disposes the last picture until the list is empty, so its loop ends only through
        // this removal.
        std::erase(_gpu->_pictures, this);
        _gpu = nullptr;
    }
}

void GpuPicture::dropPixels() {
    if (_handle) {
        SDL_DestroyTexture(_handle);
        _handle = nullptr;
    }
}

void GpuPicture::restore() {
    // Gpu::rebuild() goes through a copied list, in which an earlier picture's callback may have
    // disposed this one.
    if (!isDisposed()) _onRestore();
}

}  // namespace platform
