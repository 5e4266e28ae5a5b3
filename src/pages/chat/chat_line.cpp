/*
 * Builds the rich text of one chat row from a received line. Format is the entry point: names pass
 * through Literal, which keeps their markup from taking effect, while the message passes through
 * WithoutSize and then Closed, so its colours survive but end with it. The functions keep no state
 * between calls.
 */
#include "pages/chat/chat_line.h"

#include "engine/geometry.h"
#include "engine/text/rich_text.h"
#include "toolkit/number_format.h"

namespace ChatLine {

std::string WithoutSize(std::string_view text) {
    std::string out(text);
    // Erasing can join the text on both sides into a new match, which starts at most three
    // characters back, so the search resumes there: "sisizeze" becomes "size", then nothing.
    for (auto at = out.find("size"); at != std::string::npos; at = out.find("size", at >= 3 ? at - 3 : 0))
        out.erase(at, 4);
    return out;
}

std::string Literal(std::string_view text) {
    // An empty size tag right after each "<" leaves it nothing it could close on, and itself draws nothing.
    std::string out;
    for (const char c : text) {
        out.push_back(c);
        if (c == '<') out += "<size=1></size>";
    }
    return out;
}

std::string Closed(std::string_view text) {
    int open = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos) break;
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        if (tag == "/color") {
            if (open > 0) --open;
        } else if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // Only a colour that resolves is counted, so an unknown name left open gains no
            // closing tag.
            const bool known = value.starts_with('#') ? engine::Color::FromHex(value).has_value()
                                                      : engine::NamedColor(value).has_value();
            if (known) ++open;
        }
    }
    std::string out(text);
    for (; open > 0; --open) out += "</color>";
    return out;
}

std::string Format(const Chat::ResChat& line) {
    const std::string tag = UtilsExtend::ColorText(kTag, "green");
    const std::string name = Literal(line.SelfName.str());
    if (line.Voice != 0) return tag + name + ":语音消息 ▶ ";
    if (line.Msg.empty() && line.Emotion.empty())
        return tag + " " + Literal(line.ServerName.str()) + "-" + name + ":" +
               UtilsExtend::ColorText("过期消息无法查看", "red");
    // WithoutSize has to run first: "<cosizelor=" becomes "<color=" only after it, and Closed must
    // count that tag.
    return tag + "(" + Literal(line.ServerName.str()) + ")" + name + ":" + Closed(WithoutSize(line.Msg.str()));
}

}  // namespace ChatLine
