/// Pixels held by the GPU, shared by a texture and all of its sub-textures.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Callback.h"

struct SDL_Texture;

namespace platform {

class Bitmap;
class Gpu;
struct PixelRect;

class GpuPicture final : public std::enable_shared_from_this<GpuPicture> {
public:
    static constexpr int BYTES_PER_PIXEL = 4;

    GpuPicture(int width, int height, bool mipmaps);
    GpuPicture(const GpuPicture&) = delete;
    GpuPicture& operator=(const GpuPicture&) = delete;
    ~GpuPicture();

    int width() const { return _width; }
    int height() const { return _height; }
    bool hasMipmaps() const { return _mipmaps; }
    bool isDisposed() const { return _gpu == nullptr; }
    /// None while the picture is empty.
    SDL_Texture* handle() const { return _handle; }

    void upload(const Bitmap& bitmap);
    /// Fills `rect` with rows of premultiplied words, `rect.width` to a row; the rest keeps what it had.
    void uploadPart(std::span<const std::uint32_t> pixels, const PixelRect& rect);
    void setOnRestore(Callback<> onRestore) { _onRestore = std::move(onRestore); }
    void dispose();

private:
    friend class Gpu;

    void dropPixels();
    void restore();
    /// Makes the pixels on the GPU when there are none; none without a window.
    SDL_Texture* ensureHandle();

    Gpu* _gpu;
    SDL_Texture* _handle = nullptr;
    int _width;
    int _height;
    bool _mipmaps;
    Callback<> _onRestore;
};

}  // namespace platform
