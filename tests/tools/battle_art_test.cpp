// The battle's art and sounds: what the tables name is shipped, and the brush draws what it is asked and refuses
// what it cannot draw.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "brush.h"
#include "platform/package.h"
#include "platform/shipped_files.h"
#include "tables/config_manager.h"
#include "tables/records/combat.h"

namespace {

using testing::HasSubstr;

// A missing atlas counts as 0 frames, as does one without a "frames" list, so the callers'
// EXPECT_GE reports the gap and the loop goes on to the next row.
size_t FramesOf(const platform::Package& package, const std::string& atlas) {
    const auto* entry = package.Find(atlas, {{"atlas"}});
    return entry ? nlohmann::json::parse(entry->Text())["frames"].size() : 0;
}

// Cuts spaces from both ends, but not tabs or line breaks. A text of nothing but spaces gives an
// empty one, which the sound check then skips; without the early return, substr would throw on
// npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(BattleArt, EverySkillAndBuffEffectIconAndSoundTheTablesNameIsShipped) {
    const auto folder = platform::ShippedFolder() / "AssetBundles";
    const auto skills = platform::Package::FromFile(folder / "skill_p");
    const auto voice = platform::Package::FromFile(folder / "voice_p");
    for (const auto* skill : ConfigManager::GetConfigList<PlanTable::Skill>()) {
        // A skill with an effect needs all four kinds, each in an atlas of its own with at least
        // four frames. An empty name is skipped.
        if (!skill->ReleaseEffect.empty()) {
            for (const char* kind : {"conjure", "fly", "hit", "range"})
                EXPECT_GE(FramesOf(*skills, "skill_p/" + skill->ReleaseEffect + "/" + kind), 4u)
                    << skill->Id << " " << skill->ReleaseEffect << " " << kind;
        }
        if (const auto sound = Trimmed(skill->sound); !sound.empty()) {
            EXPECT_NE(voice->Find("voice_P/" + sound), nullptr) << skill->Id << " " << sound;
        }
    }
    for (const char* sound : {"被打", "拳打", "受伤超额"})
        EXPECT_NE(voice->Find(std::string("voice_P/") + sound), nullptr) << sound;

    const auto common = platform::Package::FromFile(folder / "common_p");
    std::set<std::string> icons;
    const auto* status = common->Find("common_p/status", {{"atlas"}});
    // ASSERT ends the test here, since the next line reads through the pointer; a missing effect
    // or sound is noted with EXPECT and the checks go on.
    ASSERT_NE(status, nullptr);
    const auto statusFrames = nlohmann::json::parse(status->Text());
    for (const auto& frame : statusFrames["frames"]) icons.insert(frame["name"].get<std::string>());
    for (const auto* buff : ConfigManager::GetConfigList<PlanTable::Buff>()) {
        if (!buff->OnceEffect.empty()) {
            EXPECT_GE(FramesOf(*skills, "skill_p/" + buff->OnceEffect + "/buff"), 4u)
                << buff->Id << " " << buff->OnceEffect;
        }
        if (!buff->Icon.empty()) {
            EXPECT_TRUE(icons.contains(buff->Icon)) << buff->Id << " " << buff->Icon;
        }
    }

    std::set<std::string> numbers;
    const auto* digits = common->Find("common_p/floatNum", {{"atlas"}});
    ASSERT_NE(digits, nullptr);
    const auto digitFrames = nlohmann::json::parse(digits->Text());
    for (const auto& frame : digitFrames["frames"]) numbers.insert(frame["name"].get<std::string>());
    // Thirty names are looked up, from heal0 to crit9.
    for (int d = 0; d < 10; ++d)
        for (const char* set : {"heal", "dmg", "crit"}) EXPECT_TRUE(numbers.contains(set + std::to_string(d)));
    for (const char* sign : {"plus", "minus", "miss", "mabi"}) EXPECT_TRUE(numbers.contains(sign)) << sign;
}

TEST(Brush, DrawsEachKindOfEachMotifAndRefusesWhatItCannotDraw) {
    for (const char* motif : {"blade", "palm", "fist", "kick", "ice", "fire", "thunder", "wind", "petal", "sound",
                              "poison", "qi", "blood", "beast"})
        for (const char* kind : {"conjure", "fly", "hit", "range", "buff", ".", "medal", "glyph"}) {
            // The fields are motif, kind, frame index, frame count, colour and label. Indices
            // start at 0, so 0 and 3 are the first and last of 4 frames.
            const auto first = brush::DrawFrame({motif, kind, 0, 4, "#b8412c", "剑气"});
            const auto last = brush::DrawFrame({motif, kind, 3, 4, "#b8412c", "剑气"});
            EXPECT_THAT(first, HasSubstr("<svg")) << motif << " " << kind;
            EXPECT_THAT(first, HasSubstr("#b8412c")) << motif << " " << kind;
            EXPECT_EQ(first, brush::DrawFrame({motif, kind, 0, 4, "#b8412c", "剑气"})) << "the same every time";
            // Medals and glyphs are left out, as they need not differ between frames.
            if (std::string(kind) != "medal" && std::string(kind) != "glyph") {
                EXPECT_NE(first, last) << motif << " " << kind << " moves from frame to frame";
            }
        }
    // The label goes into markup, so its special characters must come out escaped or they would
    // break the drawing.
    EXPECT_THAT(brush::DrawFrame({"qi", "glyph", 0, 1, "#5fcf7a", "<&>"}), HasSubstr("&lt;&amp;&gt;"));
    // A medal shows just the first character of its label. In UTF-8 that character takes three
    // bytes, so the cut has to follow characters and not bytes.
    EXPECT_THAT(brush::DrawFrame({"qi", "medal", 0, 1, "#5fcf7a", "丁春秋"}), HasSubstr(">丁</text>"));

    // Valid indices run from 0 to count - 1, so 4 of 4 and -1 are refused. A colour must be # with
    // six hex digits: "red" has no sign, and "#12345g" ends in a letter past f.
    const struct {
        brush::Frame frame;
        const char* error;
    } refused[] = {
        {{"smoke", "hit", 0, 4, "#000000", "x"}, "no motif"},  {{"qi", "spin", 0, 4, "#000000", "x"}, "no kind"},
        {{"qi", "hit", 4, 4, "#000000", "x"}, "frame 4 of 4"}, {{"qi", "hit", -1, 4, "#000000", "x"}, "frame -1 of 4"},
        {{"qi", "hit", 0, 4, "red", "x"}, "no colour"},        {{"qi", "hit", 0, 4, "#12345g", "x"}, "no colour"},
    };
    for (const auto& r : refused) {
        try {
            brush::DrawFrame(r.frame);
            ADD_FAILURE() << r.error;
        } catch (const brush::BrushError& e) {
            EXPECT_THAT(e.what(), HasSubstr(r.error));
        }
    }
}

}  // namespace
