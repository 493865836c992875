/*
 * Decodes PNG and JPEG bytes into tightly packed RGBA pixels and encodes such pixels as PNG, by
 * way of SDL surfaces that free themselves. Bytes that cannot be decoded give no picture, while a
 * failed encoding throws.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/device/Pixels.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that appends to `bytes`.
SDL_RWops* writerTo(std::string& bytes)
{
    SDL_RWops* const stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Bytes can only be appended, so seeking reports failure.
    stream->seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

std::optional<Picture> Picture::decode(std::string_view bytes)
{
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return std::nullopt;
    const Surface loaded(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                         : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                             : nullptr,
                         SDL_FreeSurface);
    // The loaders leave the stream open, whether they succeed or not.
    SDL_RWclose(stream);
    // RGBA32 means the byte order red, green, blue, opacity on any processor.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface)
        return std::nullopt;

    const size_t rowBytes = static_cast<size_t>(surface->w) * BytesPerPixel;
    Picture picture{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
    // Row by row, because a surface may pad its rows, making the pitch larger than rowBytes.
    for (size_t y = 0; y < static_cast<size_t>(surface->h); ++y)
        std::memcpy(&picture.pixels[y * rowBytes], static_cast<char*>(surface->pixels) + y * surface->pitch, rowBytes);
    return picture;
}

std::string Picture::encodePng() const
{
    // The surface borrows the pixels without copying them. They are only read, so casting const
    // away changes nothing.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // The stream is made last, once the other checks have passed, and the 1 has SDL close it,
    // which frees it.
    if (pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), writerTo(bytes), 1) != 0)
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    return bytes;
}

} // namespace engine
