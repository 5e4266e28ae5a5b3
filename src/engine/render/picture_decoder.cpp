/*
 * Turns image bytes into surfaces on worker threads and hands them back in batches. Submit queues
 * a picture, a thread in Run moves it through decoding to decoded, and TakeDecoded or Finish
 * empties that last list. One mutex guards all three lists and the stopping flag, and is released
 * while a picture is being decoded.
 */
#include "engine/render/picture_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/frame_wake.h"

namespace engine {

DecodedSurface DecodeSurface(const std::vector<uint8_t>& bytes) {
    DecodedSurface out;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 has SDL_image close the stream itself, also when loading fails.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        out.error = IMG_GetError();
        return out;
    }
    // An opaque picture is copied without blending, which the software renderer does far faster.
    bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    if (!opaque) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // If the conversion failed, the surface stays in its loaded format and counts as not
        // opaque.
        if (rgba) {
            opaque = true;
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h && opaque; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                                    ptrdiff_t(y) * rgba->pitch);
                // Alpha is the top byte of an ARGB pixel; the first one below 0xff settles the
                // answer and ends both loops.
                for (int x = 0; x < rgba->w; ++x)
                    if ((row[x] >> 24) != 0xff) {
                        opaque = false;
                        break;
                    }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(surface);
            surface = rgba;
        }
    }
    out.surface = surface;
    out.opaque = opaque;
    return out;
}

std::optional<SDL_Point> PngSize(const std::vector<uint8_t>& bytes) {
    // The signature, then the IHDR chunk: its length, its type, then the width and height, big-endian.
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes are 8 of signature, 4 of length, 4 of type and 4 for each side, so the reads at 16
    // and 20 stay in range.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR"))
        return std::nullopt;
    const auto word = [&](size_t at) {
        // The bytes 00 00 02 d0 give 2 * 256 + 208 = 720.
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
               uint32_t(bytes[at + 3]);
    };
    const uint32_t width = word(16), height = word(20);
    // Sizes a texture can have; anything else is left to the decoder to refuse.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
    return SDL_Point{int(width), int(height)};
}

PictureDecoder::PictureDecoder(int threads) {
    const auto run = [](void* decoder) {
        static_cast<PictureDecoder*>(decoder)->Run();
        return 0;
    };
    for (int i = 0; i < std::max(threads, 1); ++i)
        if (SDL_Thread* thread = SDL_CreateThread(run, "picture decoder", this)) this->threads.push_back(thread);
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so that a thread between testing the flag and falling asleep cannot
        // miss the wake-up.
        stopping = true;
    }
    wake.notify_all();
    // A thread in the middle of a picture still adds it to decoded, so all are joined before that
    // list is freed.
    for (SDL_Thread* thread : threads) SDL_WaitThread(thread, nullptr);
    for (auto& picture : decoded)
        if (picture.decoded.surface) SDL_FreeSurface(picture.decoded.surface);
}

void PictureDecoder::Submit(const std::shared_ptr<Texture>& texture, std::vector<uint8_t> bytes, std::string name) {
    if (threads.empty()) {
        // No thread could be started: the picture is decoded here, and comes with the next frame all the same.
        Picture picture{texture, std::move(name), {}, DecodeSurface(bytes)};
        std::lock_guard lock(mutex);
        decoded.push_back(std::move(picture));
        return;
    }
    {
        std::lock_guard lock(mutex);
        queued.push_back({texture, std::move(name), std::move(bytes), {}});
    }
    wake.notify_one();
}

void PictureDecoder::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queued.empty(); });
        // Tested before the queue is touched: pictures still queued at shutdown are dropped
        // undecoded.
        if (stopping) return;
        Picture picture = std::move(queued.front());
        queued.pop_front();
        // Kept only as an address to compare with; it is null when the texture is already gone.
        const Texture* texture = picture.texture.lock().get();
        decoding.push_back(texture);
        lock.unlock();
        picture.decoded = DecodeSurface(picture.bytes);
        picture.bytes = {};
        lock.lock();
        // Leaving decoding and joining decoded happen under one lock, so Outstanding counts the
        // picture exactly once.
        decoding.erase(std::find(decoding.begin(), decoding.end(), texture));
        decoded.push_back(std::move(picture));
        // Callers of Finish may be waiting for different textures, so each must test again.
        decodedOne.notify_all();
        platform::WakeFrameLoop();  // the picture goes up with the next frame
    }
}

std::vector<PictureDecoder::Picture> PictureDecoder::TakeDecoded() {
    std::lock_guard lock(mutex);
    return std::exchange(decoded, {});
}

// Reads the lists without locking: the caller holds the mutex, as Finish does whenever its wait
// tests this.
bool PictureDecoder::Waiting(const Texture* texture) const {
    if (!texture) return !queued.empty() || !decoding.empty();
    if (std::find(decoding.begin(), decoding.end(), texture) != decoding.end()) return true;
    return std::any_of(queued.begin(), queued.end(),
                       [&](const Picture& picture) { return picture.texture.lock().get() == texture; });
}

std::vector<PictureDecoder::Picture> PictureDecoder::Finish(const Texture* texture) {
    std::unique_lock lock(mutex);
    decodedOne.wait(lock, [&] { return !Waiting(texture); });
    // Takes everything decoded so far, other textures' pictures included, so the caller must
    // handle them all.
    return std::exchange(decoded, {});
}

size_t PictureDecoder::Outstanding() const {
    std::lock_guard lock(mutex);
    return queued.size() + decoding.size() + decoded.size();
}

}  // namespace engine
