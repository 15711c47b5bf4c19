/*
 * Saves a captured image as a PNG in two stages: EncodePng has SDL_image write into a byte vector
 * through a custom SDL_RWops, then SavePng writes that vector to disk. The callbacks share the
 * vector through the stream's data1 pointer, so it must outlive the encoding.
 */
#include "platform/desktop/CapturedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The PNG is encoded into memory first, so a failure to write the file is seen and not hidden in the encoder.
size_t SDLCALL AppendWrite(SDL_RWops* context, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1);
  const auto* from = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size * count);
  // SDL expects the number of objects written, not of bytes.
  return count;
}

// The stream can only be appended to: size, seek and read report that they are unavailable.
Sint64 SDLCALL NoSize(SDL_RWops*) { return -1; }
Sint64 SDLCALL NoSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t SDLCALL NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// SDL_AllocRW's memory is released by the stream's own close.
int SDLCALL CloseRw(SDL_RWops* context) {
  SDL_FreeRW(context);
  return 0;
}

bool EncodePng(const CapturedImage& image, std::vector<std::uint8_t>& bytes) {
  // The surface borrows the image's pixels without copying, so the image must outlive it. A row is
  // width * 4 bytes with no padding.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_RWops* output = SDL_AllocRW();
  if (!output) {
    SDL_FreeSurface(surface);
    return false;
  }
  output->size = NoSize;
  output->seek = NoSeek;
  output->read = NoRead;
  output->write = AppendWrite;
  output->close = CloseRw;
  output->hidden.unknown.data1 = &bytes;
  // The final 1 makes SDL_image close the stream, which frees it through CloseRw; freeing it here
  // again would be a double free.
  const bool encoded = IMG_SavePNG_RW(surface, output, 1) == 0;
  SDL_FreeSurface(surface);
  return encoded && !bytes.empty();
}

}  // namespace

bool CapturedImage::SavePng(const std::filesystem::path& file) const {
  // A 2 by 3 image must hold exactly 24 bytes; with fewer the encoder would read past the end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  std::vector<std::uint8_t> bytes;
  if (!EncodePng(*this, bytes)) {
    Logger::Error("cannot encode the screenshot: " + std::string(SDL_GetError()));
    return false;
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    Logger::Error("cannot write the screenshot " + file.string());
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Buffered bytes may reach the disk only on closing, so a full disk can first show up here.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    Logger::Error("cannot write the screenshot " + file.string());
    return false;
  }
  return true;
}

}  // namespace Engine
