// The mail box played against the sandbox: the rows and their marks, reading a letter, taking one letter's
// attachments and all of them, deleting the read ones, a deletion the server refuses, and a new mail pushed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "net/logic_service.h"
#include "net/server_data.h"
#include "pages/mail/mail_box_page.h"
#include "pages/mail/mail_rules.h"
#include "social_fixture.h"
#include "toolkit/event_manager.h"
#include "toolkit/time_helpers.h"
#include "ui/markers.h"

namespace {

using ::testing::Contains;

constexpr int64_t kDay = 86400;

// The body is always "少侠：" followed by the title, so a test can work out the expected text from
// the title alone. The two flags are read and then taken, and a letter given no items has no
// attachments.
Shared<LogicSer::Mail> Letter(const char* id, const char* title, bool read, bool taken, int64_t endTime,
                              std::vector<std::pair<int32_t, int64_t>> items = {}) {
    auto mail = Shared<LogicSer::Mail>::Make();
    mail->MailId = Text(id);
    mail->Title = Text(title);
    mail->Msg = Text(std::string("少侠：") + title);
    mail->Read = read;
    mail->TakeReward = taken;
    mail->EndTime = endTime;
    for (const auto& [itemId, count] : items) {
        auto item = Shared<LogicSer::SimpleItem>::Make();
        item->ItemId = itemId;
        item->Count = count;
        mail->ItemList.push_back(item);
    }
    return mail;
}

// Deleting needs a letter that is read and has nothing left to claim: taken, without items, or
// expired. Claiming needs items that are neither taken nor expired, and works on an unread letter
// too. The end time itself counts as expired: "expired" ends at 1000 with now at 1000. "unread"
// has expired as well, yet stays because nobody has read it.
TEST(MailRules, WhatMayBeDeletedAndWhatMayBeTaken) {
    constexpr int64_t now = 1000;
    struct Case {
        Shared<LogicSer::Mail> mail;
        bool deletable, receivable;
    } cases[] = {
        {Letter("a", "taken", true, true, now + 10, {{3000, 5}}), true, false},
        {Letter("b", "plain", true, false, now + 10), true, false},
        {Letter("c", "expired", true, false, now, {{3000, 5}}), true, false},
        {Letter("d", "unread", false, false, now - 5), false, false},
        {Letter("e", "waiting", true, false, now + 10, {{3000, 5}}), false, true},
        {Letter("f", "unread waiting", false, false, now + 10, {{3000, 5}}), false, true},
        // A server's absurd end times, at the ends of the range.
        {Letter("g", "long gone", true, false, std::numeric_limits<int64_t>::min(), {{3000, 5}}), true, false},
        {Letter("h", "for ever", true, false, std::numeric_limits<int64_t>::max(), {{3000, 5}}), false, true},
    };
    // The title is printed on failure because it is what tells one case from another.
    for (const auto& c : cases) {
        EXPECT_EQ(MailRules::CanDelete(*c.mail, now), c.deletable) << c.mail->Title.str();
        EXPECT_EQ(MailRules::CanReceiv(*c.mail, now), c.receivable) << c.mail->Title.str();
    }
    // The text checks pick their letters by position: 2 is "expired", 4 "waiting", 6 "long gone"
    // and 7 "for ever". A new case belongs at the end of the table, or these indices must move
    // with it.
    EXPECT_EQ(MailRules::TitleText(*cases[2].mail, now), "expired <color=#C33535>已过期</color>");
    EXPECT_EQ(MailRules::TitleText(*cases[4].mail, now), "waiting <color=#4C8DAE>待领取</color>");
    EXPECT_EQ(MailRules::TimeText(*cases[2].mail, now), "已过期，下次登录时自动<color=#C33535>删除</color>");
    // The smallest int64_t minus 1000 does not fit the type, so a rule that simply subtracts now
    // from the end time would overflow on this letter.
    EXPECT_EQ(MailRules::TitleText(*cases[6].mail, now), "long gone <color=#C33535>已过期</color>");
    EXPECT_FALSE(MailRules::Expired(*cases[7].mail, now));
}

class Mailbox : public SocialTest {
  protected:
    // Puts these letters on the server and fetches the list as entering the game does.
    void Serve(std::vector<Shared<LogicSer::Mail>> letters) {
        // The role's earlier mails are dropped first, so the indices used in the tests match the
        // order of the letters passed in.
        ChangeServerRecord([&](sandbox::RoleRecord& role) {
            role.Mails.clear();
            for (const auto& mail : letters) role.Mails.push_back(mail);
        });
        // The client list must be emptied before the request: the wait below compares sizes alone,
        // and an old list of the same length would end it before the answer came. With no letters
        // to serve, it ends at once for the same reason.
        ServerData::mailBox.clear();
        LogicService::instance->net->SendDataToServer<LogicSer::ReqMailList>(LogicSer::MsgId::MailList);
        Pump([&] { return ServerData::mailBox.size() == letters.size(); }, "the mail list");
    }
    // Opens the dialog on the first call and returns the same page afterwards. Row, Rows, RedDot
    // and Detail use the box pointer directly, so a test has to call this before any of them.
    MailBoxPage& Box() {
        if (!box) {
            box = UIManager::OpenDialog(PageType::MailBoxPage)->GetComponent<MailBoxPage>();
            Settle();
        }
        return *box;
    }
    // Counts all children of the list, hidden ones included, whereas Rows counts the active ones.
    engine::Node& Row(size_t index) { return *box->content->Child(index); }
    size_t Rows() {
        size_t shown = 0;
        // Rows may stay in the list as hidden nodes, so the number of children would not tell how
        // many letters the player sees.
        for (engine::Node* row : box->content->Children()) shown += row->ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool RedDot(std::string_view button) {
        // Looks through the button's direct children for the dot. A button that never got one
        // reads the same as one whose dot is switched off.
        engine::Node* holder = box->GetNode().Find(std::string("Window/") + std::string(button));
        for (engine::Node* child : holder->Children())
            if (child->name == Extend::kRedDotName) return child->ActiveSelf();
        return false;
    }
    engine::Node& Detail() { return box->mailPage->GetNode(); }
    int64_t Now() { return UtilsExtend::CurTimeOfSeconds(); }
    size_t ServerRecordMails() {
        size_t count = 0;
        // Borrows the changing access just to read the size; the record itself is left as it was.
        ChangeServerRecord([&](sandbox::RoleRecord& role) { count = role.Mails.size(); });
        return count;
    }

    MailBoxPage* box = nullptr;
};

TEST_F(Mailbox, RowsShowEachLettersStateAndTheRedDotsFollowWhatCanBeDone) {
    // One letter for each state: unread with something to claim, read without items, and read with
    // a gift that ran out ten seconds ago.
    Serve({Letter("m1", "师门来信", false, false, Now() + 3 * kDay, {{3000, 800}}),
           Letter("m2", "旧信", true, false, Now() + kDay),
           Letter("m3", "过期的礼物", true, false, Now() - 10, {{3001, 5}})});
    Box();
    ASSERT_EQ(Rows(), 3u);
    EXPECT_EQ(TextAt(Row(0), "Title"), "师门来信 <color=#4C8DAE>待领取</color>");
    EXPECT_TRUE(ShownAt(Row(0), "Append"));
    EXPECT_FALSE(ActiveAt(Row(0), "Icon/Readed"));
    EXPECT_EQ(TextAt(Row(0), "Time"), "有效时长：" + UtilsExtend::GetDay(3 * kDay));
    EXPECT_TRUE(ShownAt(Row(1), "Icon/Readed"));
    EXPECT_FALSE(ActiveAt(Row(1), "Append"));
    EXPECT_EQ(TextAt(Row(2), "Title"), "过期的礼物 <color=#C33535>已过期</color>");
    EXPECT_FALSE(ActiveAt(Row(2), "Append"));
    // The delete dot is owed to the second and third letters, both read with nothing left to
    // claim. The claim dot is owed to the first alone, since the third one's gift has expired.
    EXPECT_TRUE(RedDot("DeleteReaded"));
    EXPECT_TRUE(RedDot("GetAll"));
    Shot("mail-box");
}

TEST_F(Mailbox, OpeningAnUnreadLetterShowsItAtOnceAndTheReadMarkOnceTheServerAnswers) {
    Serve({Letter("m1", "师门来信", false, false, Now() + 3 * kDay, {{3000, 800}, {3001, 20}})});
    Box();
    TapOn(Row(0));
    // One step without waiting for the server is all the letter may need to appear; the read mark
    // is awaited separately further down.
    game.Step();
    EXPECT_TRUE(Detail().ActiveSelf());
    EXPECT_EQ(TextAt(Detail(), "Window/Mail/Title"), "师门来信");
    EXPECT_EQ(TextAt(Detail(), "Window/Mail/Text/Viewport/Content/Text"), "少侠：师门来信");
    EXPECT_TRUE(ShownAt(Detail(), "Window/GetAppend"));
    Pump([&] { return ServerData::mailBox[0]->Read; }, "the read mark");
    game.StepSeconds(0.3);
    EXPECT_TRUE(ActiveAt(Row(0), "Icon/Readed"));  // on the row, under the open letter
    Shot("mail-letter");

    // The amount held is noted beforehand because the role may own some already; the check is on
    // the 800 added.
    const int64_t gold = Held(3000);
    TapOn(Detail(), "Window/GetAppend");
    Pump([&] { return ServerData::mailBox[0]->TakeReward; }, "the attachments");
    game.StepSeconds(0.5);
    EXPECT_EQ(Held(3000), gold + 800);
    EXPECT_EQ(ServerHeld(3000), Held(3000));
    EXPECT_FALSE(ActiveAt(Detail(), "Window/GetAppend"));
    EXPECT_FALSE(ActiveAt(Row(0), "Append"));
}

TEST_F(Mailbox, TakingAllMarksOnlyWhatTheServerGaveAndDeletionTakesTheReadOnesAtOnce) {
    // The first letter can be claimed, the second can be claimed for five more seconds, and the
    // third is read and already taken.
    Serve({Letter("m1", "一", true, false, Now() + kDay, {{3000, 100}}),
           Letter("m2", "二", false, false, Now() + 5, {{3000, 200}}), Letter("m3", "三", true, true, Now() + kDay)});
    Box();
    // The second letter expires on the server before the request arrives.
    game.Clock().Advance(10);
    TapOn(Box().GetNode(), "Window/GetAll");
    Pump([&] { return ServerData::mailBox[0]->TakeReward; }, "the attachments");
    game.StepSeconds(0.5);
    // With the first letter taken, the second expired and the third taken earlier, nothing is left
    // to claim, so the dot must go out too.
    EXPECT_FALSE(ServerData::mailBox[1]->TakeReward);
    EXPECT_FALSE(RedDot("GetAll"));
    TapWindow("confirmBtn");  // the reward window

    TapOn(Box().GetNode(), "Window/DeleteReaded");
    // A single step: the rows have to vanish before any answer from the server. Its record is
    // compared after Settled, once the request has gone through.
    game.Step();
    // m1 (taken now) and m3 go at once; m2 is unread and stays.
    ASSERT_EQ(ServerData::mailBox.size(), 1u);
    EXPECT_EQ(ServerData::mailBox[0]->MailId.str(), "m2");
    EXPECT_EQ(Rows(), 1u);
    Settled();
    EXPECT_EQ(ServerRecordMails(), 1u);

    // The remaining letter has expired but was never read, so it may not be deleted and the button
    // answers with a toast.
    TapOn(Box().GetNode(), "Window/DeleteReaded");
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), Contains("没有已读邮件"));
}

TEST_F(Mailbox, ARefusedDeletionIsNotPutBackAndANewMailRebuildsTheOpenBox) {
    Serve({Letter("m1", "一", true, false, Now() + kDay)});
    Box();
    // The refusal is arranged before the tap, so that it meets the very request the button sends.
    servers->Faults().Refuse(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::DeleteMail), 1,
                             "删除失败");
    TapOn(Box().GetNode(), "Window/DeleteReaded");
    Settled();
    // The client drops the letter when the button is tapped and does not restore it when the
    // server says no, so the box stays empty here although the deletion failed.
    EXPECT_TRUE(ServerData::mailBox.empty());
    EXPECT_EQ(Rows(), 0u);

    // Plays the part of a mail pushed by the server: the letter goes into the client list first,
    // then the event makes the open box rebuild its rows from that list. The other way round, the
    // rebuild would find nothing new.
    ServerData::mailBox.push_back(Letter("m9", "新信", false, false, Now() + kDay, {{3000, 1}}));
    EventManager::Invoke(EventManager::EType::NewMail_Received);
    game.Step();
    EXPECT_EQ(Rows(), 1u);
    EXPECT_TRUE(RedDot("GetAll"));
}

}  // namespace
