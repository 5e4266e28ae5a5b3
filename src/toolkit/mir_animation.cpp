/*
 * Plays named sprite lists on one image. SetFrames stores a clip, SetPlaySpeed picks one by key
 * and shows its first sprite, and FixedUpdate then steps through it, placing each sprite by its
 * name and calling the frame and end callbacks. The playing clip is a pointer into the clip map,
 * so code that removes map entries must reset it. Setters that need the image or the parent call
 * SetUp themselves and so work before Start.
 */
#include "toolkit/mir_animation.h"

#include <algorithm>
#include <charconv>

#include "engine/engine.h"
#include "engine/scene/node.h"

const Vector Vector::defaultVal{};
const VectorDot VectorDot::defaultVal{};

namespace extendRoleAnition {

// The names change on the sprites themselves, so other holders of the same sprite see the new
// name. "hero(Clone)(Clone)" becomes "hero"; null entries are skipped.
SpriteList& ClearClone(SpriteList& sprites) {
    static constexpr std::string_view kClone = "(Clone)";
    for (auto& sprite : sprites) {
        if (!sprite) continue;
        for (size_t at; (at = sprite->name.find(kClone)) != std::string::npos;) sprite->name.erase(at, kClone.size());
    }
    return sprites;
}

}  // namespace extendRoleAnition

namespace {
double RealNow() { return engine::Engine::Current().GetTime().RealSinceStartup(); }

float Number(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // from_chars leaves the value alone when it fails, so an empty or unreadable line counts as 0.
    // It also ignores the locale and stops at the first foreign character: "12px" gives 12.
    float value = 0;
    std::from_chars(line.data(), line.data() + line.size(), value);
    return value;
}
}  // namespace

void MirAnimation::SetUp() {
    if (start) return;
    start = true;
    if (engine::Node* parent = GetNode().Parent()) {
        parentRect = parent;
        // Read only once: undoing the mirror puts the parent back to this position, not to where
        // it stood just before the flip.
        parentAnchor = parent->anchoredPosition;
        fanAnchor = parentAnchor + engine::Vec2{50, 0};
    }
    thisImage = GetNode().GetComponent<engine::Image>();
    if (!thisImage) thisImage = GetNode().AddComponent<engine::Image>();
    selfTransform = &GetNode();
    // With the pivot at the upper left corner, frames of different sizes share that corner and
    // grow right and down from their placement.
    selfTransform->pivot = {0, 1};
}

MirAnimation& MirAnimation::SetFrames(const std::string& key, SpriteList sprites, bool clearClone) {
    if (clearClone) extendRoleAnition::ClearClone(sprites);
    // The lookup adds an empty entry for a new key. Map entries do not move when others are added,
    // so the pointer to a playing clip stays valid. curFrame is kept, so a replaced clip goes on
    // from the same index.
    const bool playing = playedSprites == &spritesList[key];
    spritesList[key] = std::move(sprites);
    if (playing) playedSprites = &spritesList[key];
    return *this;
}

MirAnimation& MirAnimation::Clear() {
    // From here until playedSprites is reset below, it may point to a destroyed list, so nothing
    // in between may read it. The placement table and the callbacks outlive Clear.
    spritesList.clear();
    SetHorizontalFlipPic(false);
    playedSprites = nullptr;
    playingKey.clear();
    force = false;
    return *this;
}

MirAnimation& MirAnimation::SetMode(PlayMode value) {
    mode = value;
    curFrame = 0;
    return *this;
}

MirAnimation& MirAnimation::SetPlaySpeed(float secondsPerFrame, const std::string& key, bool forced) {
    SetUp();
    // Once set, the flag is lowered only by Clear; the end of the forced clip does not lower it.
    if (force && !forced) return *this;
    force = forced;
    playSpeed = secondsPerFrame;
    lastPlayTime = RealNow();
    curFrame = 0;
    const auto it = spritesList.find(key);
    // An unknown key stops the stepping and leaves the last sprite on the image.
    playedSprites = it == spritesList.end() ? nullptr : &it->second;
    if (playedSprites && !playedSprites->empty()) SetSprite(playedSprites->front());
    playingKey = key;
    return *this;
}

engine::Vec2 MirAnimation::Placement(const engine::Sprite& sprite) const {
    const auto it = placementMap.find(sprite.name);
    return it == placementMap.end() ? engine::Vec2{} : it->second;
}

MirAnimation& MirAnimation::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    SetUp();
    if (thisImage && sprite) {
        thisImage->sprite = sprite;
        thisImage->SetNativeSize();
        GetNode().anchoredPosition = Placement(*sprite);
    }
    // Runs on a copy, so that the callback may replace itself through OnFrame. The report is made
    // even when the sprite is null.
    if (const auto report = actionFrame) report(curFrame);
    return *this;
}

MirAnimation& MirAnimation::PlayFrame(const std::string& key, int32_t index) {
    SetUp();
    const auto it = spritesList.find(key);
    if (it == spritesList.end() || it->second.empty() || !thisImage) return *this;
    const auto& clip = it->second;
    // In a clip of 4 frames, index -3 shows frame 0 and index 9 shows frame 3. The empty clip has
    // to be ruled out before this, as size() - 1 would wrap around.
    const size_t at = index < 0 ? 0 : std::min(size_t(index), clip.size() - 1);
    thisImage->sprite = clip[at];
    return *this;
}

MirAnimation& MirAnimation::SetPlacement(std::map<std::string, engine::Vec2> placement) {
    placementMap = std::move(placement);
    return *this;
}

MirAnimation& MirAnimation::SetPlacement(const std::vector<TextAsset>& assets) {
    return SetPlacement(ReadPlacement(assets));
}

std::map<std::string, engine::Vec2> MirAnimation::ReadPlacement(const std::vector<TextAsset>& assets) {
    std::map<std::string, engine::Vec2> placement;
    for (const auto& asset : assets) {
        std::string text = asset.text;
        // Has to precede the splitting, because the lines are views into this text. "12\r\n-30"
        // gives (12, 30).
        std::erase(text, '\r');
        std::vector<std::string_view> lines;
        std::string_view rest = text;
        while (true) {
            const size_t feed = rest.find('\n');
            lines.push_back(rest.substr(0, feed));
            if (feed == std::string_view::npos) break;
            rest.remove_prefix(feed + 1);
        }
        if (lines.size() < 2) continue;
        placement[asset.name] = {Number(lines[0]), -Number(lines[1])};
    }
    return placement;
}

void MirAnimation::SetHorizontalFlipPic(bool mirrored) {
    SetUp();
    if (mirrored == fan) return;
    // Recorded even without a parent, in which case nothing on screen changes.
    fan = mirrored;
    engine::Node* parent = parentRect.Get();
    if (!parent) return;
    if (mirrored) {
        parent->localScale = {-1, 1};
        parent->anchoredPosition = fanAnchor;
    } else {
        parent->anchoredPosition = parentAnchor;
        parent->localScale = {1, 1};
    }
}

MirAnimation& MirAnimation::OnFrame(std::function<void(int32_t)> action) {
    actionFrame = std::move(action);
    return *this;
}

MirAnimation& MirAnimation::OnComplete(std::function<void()> action, const std::string& key) {
    completeCall[key] = MirEvent{std::move(action), true};
    return *this;
}

MirAnimation& MirAnimation::OnStepComplete(std::function<void()> action, const std::string& key) {
    completeCall[key] = MirEvent{std::move(action), false};
    return *this;
}

std::shared_ptr<engine::Sprite> MirAnimation::HorizontalFlipPic(const engine::Sprite& sprite) {
    if (!sprite.texture) return nullptr;
    auto texture = engine::Assets::Current().MirroredCopy(*sprite.texture, true);
    if (!texture) return nullptr;
    // The sprite is copied before its texture is swapped, so the one passed in keeps its own
    // texture.
    auto copy = std::make_shared<engine::Sprite>(sprite);
    copy->texture = std::move(texture);
    return copy;
}

std::shared_ptr<engine::Texture> MirAnimation::VerticalFlipPic(const engine::Texture& texture) {
    return engine::Assets::Current().MirroredCopy(texture, false);
}

// The tests for a clip that can step must match those in FixedUpdate, or frames would be announced
// that are never shown.
double MirAnimation::NextFrameDue() const {
    if (mode == PlayMode::Set || !playedSprites || playedSprites->empty()) return engine::kNoFrameDue;
    // The fixed-rate step, which shows the frames, stands still with the game's time.
    if (engine::Engine::Current().GetTime().TimeScale() <= 0) return engine::kNoFrameDue;
    return lastPlayTime + playSpeed;
}

void MirAnimation::FixedUpdate() {
    const double now = RealNow();
    if (now - lastPlayTime < playSpeed) return;
    // Counts from now and not from the time the frame was due, so a long stall moves on by one
    // frame instead of racing through the missed ones.
    lastPlayTime = now;
    if (mode == PlayMode::Set || !playedSprites || playedSprites->empty()) return;
    if (curFrame >= static_cast<int32_t>(playedSprites->size())) curFrame = 0;  // the clip was replaced by a shorter
    if (const auto report = actionFrame) report(curFrame);
    const auto& sprite = (*playedSprites)[size_t(curFrame)];
    if (thisImage && sprite) {
        thisImage->sprite = sprite;
        thisImage->SetNativeSize();
        GetNode().anchoredPosition = Placement(*sprite);
    }
    // A clip of 3 frames reaches its end on the tick that shows frame 2, so the end callback runs
    // as the last frame appears, not after its time is up.
    if (++curFrame < static_cast<int32_t>(playedSprites->size())) return;
    if (auto it = completeCall.find(playingKey); it != completeCall.end()) {
        // Copied and, for a one-time entry, erased before the call, so that a callback registered
        // for the same key from inside it is not lost.
        const MirEvent event = it->second;
        if (event.del) completeCall.erase(it);
        if (event.a) event.a();
    }
    curFrame = 0;
}
