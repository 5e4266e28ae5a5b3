/*
 * Serves a chat room shared by the joined sessions: joining, speaking and fetching a voice clip. A
 * session must join first, which ties it to a role in the game and returns the kept history; the
 * other two requests refuse a session without a role. A line carries only its clip's id, and the
 * audio is fetched separately by that id. History lives in the world, clips in a process-wide map.
 */
#include "chat/chat_server.h"

#include <charconv>
#include <map>

#include "world/world.h"

namespace sandbox {
namespace {

using Id = Chat::MsgId;

constexpr std::size_t kKeptLines = 50;
constexpr std::size_t kMaxLineBytes = 600;
constexpr std::size_t kMaxVoiceBytes = 512 * 1024;
constexpr std::size_t kKeptVoices = 50;

// Voice clips by id; only the newest are kept.
std::map<int64_t, std::vector<uint8_t>>& Voices() {
    static std::map<int64_t, std::vector<uint8_t>> voices;
    return voices;
}

RoleRecord& Joined(Exchange& exchange) {
    auto* role = exchange.world.Role(exchange.session.roleUid);
    if (!role) throw Refusal(Fault::NotInGame, "请先进入聊天", 1);
    return *role;
}

void Join(Exchange& exchange, const Chat::ReqAssignToServer& request) {
    // The chat has no token of its own: it lets in a role only while that role is in the game.
    int64_t uid = 0;
    // The whole text must be a number: "12x" stops at the x and is refused, as are an empty text
    // and a number too large for int64_t.
    const auto& text = request.UserId.str();
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), uid);
    auto* role =
        parsed.ec == std::errc{} && parsed.ptr == text.data() + text.size() ? exchange.world.Role(uid) : nullptr;
    if (!role || !exchange.world.Online(uid)) throw Refusal(Fault::NotInGame, "请先进入游戏", 1);
    // Set only after the checks, so a refused join leaves the session as it was; Joined later
    // finds the role through this uid.
    exchange.session = {role->AccountId, role->ServerUid.str(), uid};
    Chat::ResAssignToServer answer;
    answer.Succeed = true;
    answer.ServerTime = static_cast<int64_t>(exchange.world.Clock().WallSeconds());
    for (const auto& line : exchange.world.ChatLines()) answer.HistoryChat.push_back(line);
    exchange.Reply(answer);
}

void Speak(Exchange& exchange, const Chat::ReqChat& request) {
    const auto& role = Joined(exchange);
    if (request.Msg.empty() && request.Voice.empty()) throw Refusal(Fault::BadRequest, "无法发送空消息");
    if (request.Msg.size() > kMaxLineBytes) throw Refusal(Fault::BadRequest, "消息过长");
    if (request.Voice.size() > kMaxVoiceBytes) throw Refusal(Fault::BadRequest, "语音过长");
    const auto& player = *role.Player;
    auto line = Shared<Chat::ResChat>::Make();
    line->Msg = request.Msg;
    line->Kind = request.Kind;
    line->Way = request.Way;
    line->SelfUid = Text(std::to_string(player.UUID));
    line->SelfName = player.Name;
    line->SelfImg = player.HeadImg;
    // Milliseconds, whereas ServerTime in the join answer is in seconds.
    line->Time = static_cast<int64_t>(exchange.world.Clock().WallSeconds() * 1000);
    line->ServerName = player.SerName;
    line->Emotion = request.Emotion;
    if (!request.Voice.empty()) {
        auto& voices = Voices();
        // Ids rise from 1 and the map's order keeps the newest last: with clips 1 to 50 held, the
        // next is 51 and clip 1 is dropped.
        line->Voice = voices.empty() ? 1 : voices.rbegin()->first + 1;
        voices[line->Voice] = {request.Voice.begin(), request.Voice.end()};
        while (voices.size() > kKeptVoices) voices.erase(voices.begin());
    }
    auto& lines = exchange.world.ChatLines();
    lines.push_back(line);
    if (lines.size() > kKeptLines) lines.erase(lines.begin(), lines.end() - kKeptLines);
    // The speaker hears the line through the same broadcast as everyone else, after its own answer.
    exchange.Reply(*line);
    // Skips the speaker, who already has the line from the Reply, and sessions whose roleUid is 0.
    exchange.service.ForEachSession([&](const PeerPtr& peer, Session& session) {
        if (peer != exchange.peer && session.roleUid != 0) peer->Send(Id::Chat, *line);
    });
}

void ListenVoice(Exchange& exchange, const Chat::ReqListenVoice& request) {
    Joined(exchange);
    Chat::ResListenVoice answer;
    // An unknown or dropped id is answered with an empty Voice, not refused.
    if (const auto found = Voices().find(request.Uid); found != Voices().end())
        answer.Voice.assign(found->second.begin(), found->second.end());
    exchange.Reply(answer);
}

}  // namespace

const HandlerTable& ChatHandlers() {
    static const HandlerTable table = [] {
        HandlerTable handlers;
        handlers.On<Chat::ReqAssignToServer>(Id::AssignToServer, Join);
        handlers.On<Chat::ReqChat>(Id::Chat, Speak);
        handlers.On<Chat::ReqListenVoice>(Id::ListenVoice, ListenVoice);
        return handlers;
    }();
    return table;
}

}  // namespace sandbox
