// The yardstick of memory: a program that links only SDL, fills and draws textures, and prints its peak in bytes.
// Its arguments are the size of the window, then those of the textures, each as WIDTHxHEIGHT.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "PeakMemory.h"

namespace {

void require(bool isDone, const char* what) {
    if (isDone) return;
    std::fprintf(stderr, "bench-bare: failed at %s. %s\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

SDL_Point sizeOf(const char* text) {
    SDL_Point size{};
    require(std::sscanf(text, "%dx%d", &size.x, &size.y) == 2 && size.x > 0 && size.y > 0, text);
    return size;
}

/// Row by row, so that no copy of the picture adds to the peak.
SDL_Texture* filledTexture(SDL_Renderer* renderer, SDL_Point size) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    require(texture != nullptr, "a texture");
    const std::vector<Uint32> pixels(static_cast<std::size_t>(size.x), 0x80408020);
    for (SDL_Rect row{0, 0, size.x, 1}; row.y < size.y; ++row.y) {
        require(SDL_UpdateTexture(texture, &row, pixels.data(), size.x * int{sizeof(Uint32)}) == 0, "an upload");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    require(argc > 1, "the size of the window");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "the screen");
    const SDL_Point screen = sizeOf(argv[1]);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, screen.x, screen.y, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    require(renderer != nullptr, "the renderer");

    for (int index = 2; index < argc; ++index) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, filledTexture(renderer, sizeOf(argv[index])), nullptr, nullptr);
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        require(SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) == 0,
                "a frame");
    }
    std::printf("%.0f\n", bench::peakResidentBytes());
    SDL_Quit();
}
