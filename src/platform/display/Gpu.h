/// The GPU context of the window, and the register of the pictures that live in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Singleton.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class Bitmap;
class GpuPicture;

/// Without a window everything still works, except that pictures keep only their size and nothing is drawn.
class Gpu final : public Singleton<Gpu> {
public:
    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// The context itself is made on first use.
    void attach(SDL_Window* window);
    void detach();

    /// None without a window. Throws when the machine offers no OpenGL.
    SDL_Renderer* renderer();

    /// Replaces the context by a new one. Every picture is left empty, then asked to restore itself.
    void rebuild();

    void clear(std::uint32_t color);
    /// What has been drawn since `clear`; call it before `present`.
    Bitmap readPixels();
    void present();

    /// Pictures that are neither disposed nor gone.
    const std::vector<GpuPicture*>& pictures() const { return _pictures; }
    std::size_t pictureCount() const { return _pictures.size(); }
    std::size_t pictureBytes() const;

private:
    friend class GpuPicture;

    void dropContext();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::vector<GpuPicture*> _pictures;
};

}  // namespace platform
