/*
 * Records the geometry calls that SDL receives while the runtime draws once, and sends them again
 * on request. The constructor aims a file-wide pointer at its own list for the length of that
 * drawing; the wrapped SDL function copies its arguments there and still passes the call on.
 * draw() then replays the copies between a clear and a present, and looksTheSame() compares the
 * pixels of the two ways.
 */
#include "BareFrame.h"

#include <chrono>
#include <cstring>

#include "platform/canvas/Bitmap.h"
#include "platform/display/Gpu.h"
#include "platform/runtime/Runtime.h"

namespace bench {
namespace {

using namespace platform;

// Null except while a constructor runs, so a call made at another time is passed on without being
// kept.
std::vector<BareFrame::Call>* recordedCalls = nullptr;

// The stride counts bytes: with a stride of 20, item 3 is read from byte 60. Copying the bytes
// puts no demand on the alignment of the source.
template <class Item>
Item itemAt(const void* first, int stride, int index) {
    Item item;
    std::memcpy(&item, static_cast<const char*>(first) + std::ptrdiff_t{stride} * index, sizeof item);
    return item;
}

void finish() {
    // Off screen, the driver only finishes a frame when a pixel of it is read.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(Gpu::getInstance().renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace

// With the linker's wrap option, the __real_ name reaches SDL's own function and calls to the
// plain name arrive at the __wrap_ one.
extern "C" decltype(SDL_RenderGeometryRaw) __real_SDL_RenderGeometryRaw;

extern "C" int __wrap_SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                                            const SDL_Color* color, int colorStride, const float* uv, int uvStride,
                                            int vertexCount, const void* indices, int indexCount, int indexSize) {
    if (recordedCalls) {
        BareFrame::Call& call = recordedCalls->emplace_back(BareFrame::Call{texture});
        for (int i = 0; i < vertexCount; ++i) {
            call.vertices.push_back({itemAt<SDL_FPoint>(xy, xyStride, i), itemAt<SDL_Color>(color, colorStride, i),
                                     itemAt<SDL_FPoint>(uv, uvStride, i)});
        }
        // An index is read as an int and indexSize serves only as the stride, so callers have to
        // pass indices of that width.
        for (int i = 0; i < indexCount; ++i) call.indices.push_back(itemAt<int>(indices, indexSize, i));
    }
    return __real_SDL_RenderGeometryRaw(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, vertexCount,
                                        indices, indexCount, indexSize);
}

BareFrame::BareFrame() {
    recordedCalls = &_calls;
    Runtime::getInstance().draw();
    recordedCalls = nullptr;
    // Waits for the recorded frame, so that its GPU work doesn't run into whatever is timed next.
    finish();
}

void BareFrame::draw() const {
    SDL_Renderer* renderer = Gpu::getInstance().renderer();
    SDL_RenderClear(renderer);
    for (const Call& call : _calls) {
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.data(), static_cast<int>(call.indices.size()));
    }
    SDL_RenderPresent(renderer);
}

bool BareFrame::looksTheSame() const {
    const Bitmap expected = Runtime::getInstance().screenshot();
    draw();
    return Gpu::getInstance().readPixels() == expected;
}

double millisecondsToFinish(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Inside the measured span, so that the time includes the drawing that the GPU still had to
    // do.
    finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
