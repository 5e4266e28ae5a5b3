// Large pictures decoded on threads of their own, so that a screen opening with several of them does not hold up its
// frame. A thread makes a surface; only the frame's thread makes a texture of it, which Assets does each frame.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// A decoded picture as 32-bit ARGB when it has transparency, with whether every pixel is opaque.
struct DecodedSurface {
    SDL_Surface* surface = nullptr;  // null when the bytes are not an image
    bool opaque = false;
    std::string error;  // why there is no surface
};
// Decodes image bytes on the calling thread.
DecodedSurface DecodeSurface(const std::vector<uint8_t>& bytes);

// The width and height a PNG's header gives; none for other bytes.
std::optional<SDL_Point> PngSize(const std::vector<uint8_t>& bytes);

class PictureDecoder {
  public:
    explicit PictureDecoder(int threads);
    // Stops the threads; what was decoded and not taken is freed.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    struct Picture {
        std::weak_ptr<Texture> texture;  // pending until the surface is made into it
        std::string name;
        std::vector<uint8_t> bytes;
        DecodedSurface decoded;
    };

    void Submit(const std::shared_ptr<Texture>& texture, std::vector<uint8_t> bytes, std::string name);
    // The pictures decoded since the last call, each surface now the caller's.
    std::vector<Picture> TakeDecoded();
    // Waits until the picture of the texture, or every picture when null, is decoded, then takes the decoded.
    std::vector<Picture> Finish(const Texture* texture = nullptr);
    // Pictures submitted and not yet taken.
    size_t Outstanding() const;

  private:
    void Run();
    bool Waiting(const Texture* texture) const;

    mutable std::mutex mutex;
    std::condition_variable wake, decodedOne;
    std::deque<Picture> queued;
    std::vector<const Texture*> decoding;
    std::vector<Picture> decoded;
    bool stopping = false;
    // SDL's own threads: SDL keeps an error message for each thread that met one, and frees it only for these.
    std::vector<SDL_Thread*> threads;
};

}  // namespace engine
