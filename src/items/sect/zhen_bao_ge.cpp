/*
 * Sells the sect's materials and skill books from two panels under one pair of tabs. Awake binds
 * the views and buttons, then loads both lists; the views call back for their rows through
 * FillGoods or FillBookRow, and a tap there opens the matching buy window through one of the two
 * showBuyPage overloads. The material window works on shared state, buyRow, maxCnt and buyCnt,
 * which showBuyPage has to set before BuyMaterial can send; the book window instead binds its
 * button to the chosen row's id.
 */
#include "items/sect/zhen_bao_ge.h"

#include <fmt/format.h>

#include "boot/assets/load_extend.h"
#include "engine/controls/image.h"
#include "engine/engine.h"
#include "items/rules/item_reference.h"
#include "items/skills/skill_slot.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "toolkit/btn_press.h"
#include "toolkit/log_push.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// Item ids of the two currencies whose balance HeldOf reads from the ServerData counters instead
// of the bag.
constexpr int32_t kGold = 3000;
constexpr int32_t kDiamond = 3001;

net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

// "id#price" of a store row; nothing of either when it is not that.
std::pair<int32_t, int64_t> SplitPrice(const std::string& text) {
    const auto item = Extend::ToItemBean(text);
    // A unit price of 0 makes AffordableCount return 0, so goods with an unreadable price can be
    // shown but not bought.
    if (!item) return {0, 0};
    return {item->ItemId, item->Count};
}

// Gives 0 without role data; BookPrice then charges Price1 for a book whose BookGId is not 0.
int32_t RoleSect() {
    const auto& player = ServerData::GetRoleData();
    return player && player->RoleMenPaiData ? player->RoleMenPaiData->MenPai : 0;
}

void SetText(engine::Node& parent, std::string_view path, const std::string& text) {
    if (auto* shown = Utils::FindQuietly<engine::Text>(parent, path)) shown->text = text;
}

// The tab of the panel on show is inked; the other is paper.
void MarkTab(engine::Node& page, std::string_view shown, std::string_view hidden) {
    auto mark = [&page](std::string_view tab, bool on) {
        engine::Node* node = page.Find("btnList/" + std::string(tab));
        if (!node) return;
        if (auto* image = node->GetComponent<engine::Image>())
            image->sprite = engine::Engine::Current().GetAssets().LoadSprite(on ? "ui_p/tab_on" : "ui_p/tab");
        if (auto* label = Utils::FindQuietly<engine::Text>(*node, "Text"))
            label->color = on ? engine::Color::Rgb(0xfbf1e4) : engine::Color::Rgb(0x3b2a1a);
    };
    mark(shown, true);
    mark(hidden, false);
}

void LogPurchase(const std::string& what) {
    LogPush::NewLog(LogPush::LogType::StoreBuy, [what](LogPush::LogBean& bean) {
        bean.SdkName = ServerData::AccountName();
        bean.Message = what;
    });
}

}  // namespace

int64_t HeldOf(int32_t itemId) {
    if (itemId == kGold) return ServerData::goldCnt;
    if (itemId == kDiamond) return ServerData::diamondCnt;
    const auto item = ServerData::FindItemInPackageByItemId(itemId);
    return item ? item->Count : 0;
}

void ZhenBaoGe::RemapRefs(const engine::RefRemap& remap) {
    for (auto* ref : {&zhenbaoge, &cangjingge, &materialbuyPage, &bookBuyPage}) remap(*ref);
    remap(equipMaterialView);
    remap(drugMaterialView);
    remap(bookView);
}

void ZhenBaoGe::Awake() {
    engine::Node& self = GetNode();
    zhenbaoge = self.Find("zhenbaoge");
    cangjingge = self.Find("cangjingge");
    equipMaterialView = Utils::FindQuietly<InfinityScrollView>(self, "zhenbaoge/materialList1/Viewport/Content");
    drugMaterialView = Utils::FindQuietly<InfinityScrollView>(self, "zhenbaoge/materialList2/Viewport/Content");
    bookView = Utils::FindQuietly<InfinityScrollView>(self, "cangjingge/materialList/Viewport/Content");
    materialbuyPage = self.Find("zhenbaoge/buyPage/page");
    bookBuyPage = self.Find("cangjingge/buyPage/page");
    for (engine::Node* panel : {zhenbaoge.Get(), cangjingge.Get()}) {
        engine::Node* window = panel ? panel->Find("buyPage") : nullptr;
        if (!window) continue;
        window->SetActive(false);
        engine::Ref<engine::Node> windowRef = window;
        if (engine::Node* backdrop = window->Find("bg"))
            Utils::Btn(*backdrop, [windowRef] { UtilsExtend::TryActive(windowRef.Get(), false); });
    }
    // The handlers keep this reference and test it, as a tap or a fill may come after the page is
    // gone.
    engine::Ref<ZhenBaoGe> page = this;
    auto bind = [&](const char* path, std::function<void()> action) {
        if (engine::Node* node = self.Find(path)) Utils::Btn(*node, std::move(action));
    };
    bind("btnList/zhenbao", [page] {
        if (!page) return;
        UtilsExtend::TryActive(page->zhenbaoge.Get(), true);
        UtilsExtend::TryActive(page->cangjingge.Get(), false);
        MarkTab(page->GetNode(), "zhenbao", "cangjing");
    });
    bind("btnList/cangjing", [page] {
        if (!page) return;
        UtilsExtend::TryActive(page->zhenbaoge.Get(), false);
        UtilsExtend::TryActive(page->cangjingge.Get(), true);
        MarkTab(page->GetNode(), "cangjing", "zhenbao");
        // Rebuilt at each visit, because a skill learned meanwhile takes its book off the list;
        // the choice of materials does not depend on the role, so the other tab reloads nothing.
        page->loadCangJing();
    });
    bind("btnList/back", [] { UIManager::CloseSecondaryPage(); });
    BindStoreWindow();
    // Tapping does nothing until showBuyPage binds the button to a chosen book.
    if (bookBuyPage)
        if (engine::Node* button = bookBuyPage->Find("btn")) Utils::Btn(*button, {});
    if (bookView)
        bookView->OnFill = [page](engine::Node* row, int32_t index) {
            if (page && row) page->FillBookRow(*row, index);
        };
    // Captures which list to use, not the list itself, so a fill reads the vector as it is at that
    // moment; an index outside it leaves the row alone.
    auto fillList = [page](bool first) {
        return [page, first](engine::Node* row, int32_t index) {
            if (!page || !row) return;
            const auto& list = first ? page->firstList : page->secondList;
            if (index >= 0 && index < static_cast<int32_t>(list.size()))
                page->FillGoods(*row, *list[static_cast<size_t>(index)], first);
        };
    };
    // The fill handlers are in place before the loads below call Setup, so a row asked for at once
    // can be filled.
    if (equipMaterialView) equipMaterialView->OnFill = fillList(true);
    if (drugMaterialView) drugMaterialView->OnFill = fillList(false);
    UtilsExtend::TryActive(cangjingge.Get(), false);
    loadCangJing();
    loadZhenBao();
}

void ZhenBaoGe::loadZhenBao() {
    firstList.clear();
    secondList.clear();
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::MenpaiItem>()) {
        // The group decides the view: 1 goes to the first list, 2 to the second, and rows of
        // another group are not shown. The lists hold pointers to the table's own rows, which must
        // outlive them.
        if (row->ItemGId == 1) firstList.push_back(row);
        if (row->ItemGId == 2) secondList.push_back(row);
    }
    if (equipMaterialView) equipMaterialView->Setup(static_cast<int32_t>(firstList.size()));
    if (drugMaterialView) drugMaterialView->Setup(static_cast<int32_t>(secondList.size()));
}

void ZhenBaoGe::FillGoods(engine::Node& row, const PlanTable::MenpaiItem& item, bool first) {
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(item.ItemId);
    if (!stuff) return;
    SetText(row, "tips1", stuff->Name);
    // An item made up for display, one piece, which the slot shows and the equipment dialog opens;
    // it does not come from the bag.
    auto shown = Shared<LogicSer::Item>::Make();
    shown->ItemId = item.ItemId;
    shown->Count = 1;
    engine::Node* holder = row.Find("img");
    ItemSlot* widget = holder ? items::SlotIn(*holder) : nullptr;
    if (widget) {
        widget->GetNode().SetActive(true);
        widget->Show(shown);
    }
    const auto [currency, unit] = SplitPrice(item.Price);
    if (auto* icon = Utils::FindQuietly<engine::Image>(row, "gold"))
        icon->sprite = HotfixHost::LoadExtend::LoadItemEquipImage(currency);
    SetText(row, "gold/val", UtilsExtend::NumShowChinese(unit));
    engine::Ref<ZhenBaoGe> self = this;
    auto open = [self, id = item.Id] {
        const auto* cnf = extendOfConfig::GetConfigById<PlanTable::MenpaiItem>(id);
        if (self && cnf) self->showBuyPage(*cnf);
    };
    // In the first list a tap on the slot shows the item's details and the button opens the buy
    // window; in the second the whole row opens it.
    if (first) {
        if (widget) Utils::Btn(widget->GetNode(), [shown] { extend_equipShow::OpenEquipDialog(shown); });
        if (engine::Node* button = row.Find("btn")) Utils::Btn(*button, open);
    } else {
        Utils::Btn(row, open);
    }
}

void ZhenBaoGe::BindStoreWindow() {
    if (!materialbuyPage) return;
    BindCount("add", true);
    BindCount("desc", false);
    engine::Ref<ZhenBaoGe> self = this;
    if (engine::Node* button = materialbuyPage->Find("btn"))
        Utils::Btn(*button, [self] {
            if (self) self->BuyMaterial();
        });
}

void ZhenBaoGe::BindCount(const char* button, bool add) {
    engine::Node* node = materialbuyPage->Find(button);
    if (!node) return;
    engine::Ref<ZhenBaoGe> self = this;
    // Runs on each repeat while the button is held. maxCnt is read at that moment, so one binding
    // serves whichever goods the window shows.
    BtnPress& press = Utils::OnPress(*node, [self, add] {
        if (!self) return;
        if (add) {
            self->buyCnt.Add(self->maxCnt);
        } else {
            self->buyCnt.Take();
        }
        self->ShowCount();
    });
    // Letting go resets the step but keeps the count: after 1, 3 and 6 the next press adds 1 and
    // gives 7, if the most allows it.
    press.OnPressCancel([self] {
        if (self) self->buyCnt.Release();
    });
}

void ZhenBaoGe::ShowCount() {
    if (materialbuyPage) SetText(*materialbuyPage, "cnt", fmt::format("{}", buyCnt.count));
}

// Sets up one purchase: the goods, the most the purse covers and a fresh count. With 1000 of the
// currency and a unit price of 300 the most is 1000 / 300 = 3.
void ZhenBaoGe::showBuyPage(const PlanTable::MenpaiItem& row) {
    if (!zhenbaoge || !materialbuyPage) return;
    if (engine::Node* window = zhenbaoge->Find("buyPage")) {
        window->SetActive(true);
        window->SetAsLastSibling();
    }
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(row.ItemId);
    SetText(*materialbuyPage, "name", stuff ? stuff->Name : std::string());
    buyRow = &row;
    const auto [currency, unit] = SplitPrice(row.Price);
    // The counters, not the bag's currency entries: those keep the balance the role entered with.
    maxCnt = sect::AffordableCount(HeldOf(currency), unit);
    buyCnt = {};
    ShowCount();
}

void ZhenBaoGe::BuyMaterial() {
    if (!buyRow) return;
    // The count opens at 0, so confirming without adding is refused here; with a most of 0 the
    // count cannot leave 0.
    if (buyCnt.count == 0 || buyCnt.count > maxCnt) return ExtentOfTips::Fly("数量错误");
    net::SocketTcp* net = Net();
    if (!net) return;
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(buyRow->ItemId);
    // Copied now for the purchase log, since buyRow may point at other goods when the answer
    // comes.
    const std::string name = stuff ? stuff->Name : std::string();
    net->SendAndListen<LogicSer::ReqMenPaiBuyItem, LogicSer::ResMenPaiBuyItem>(
        LogicSer::MsgId::MenPaiBuyItem,
        [id = buyRow->Id, count = buyCnt.count](LogicSer::ReqMenPaiBuyItem& request) {
            // The shop kind goes with the row's id: material and book rows come from separate
            // tables, and the id alone does not say which.
            request.Tp = LogicSer::MenPaiShopType::MaterialShop;
            request.CnfId = id;
            request.Count = static_cast<int32_t>(count);
        },
        // The window stays open with its count and its most as they were: the next purchase is the server's to
        // refuse when the purse no longer pays for it.
        [name, count = buyCnt.count](const auto&) {
            LogPurchase(fmt::format("{}×{}", name, count));
            ExtentOfTips::Fly("购买成功", ExtentOfTips::kYellow);
        },
        true);
}

void ZhenBaoGe::loadCangJing() {
    books.clear();
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::MenpaiBook>()) {
        // Books whose skill the role already has are left out; a book without an item row is
        // tested as skill 0.
        const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(row->BookId);
        if (!ServerData::checkHasSkill(stuff ? stuff->SkillId : 0)) books.push_back(row);
    }
    const auto count = static_cast<int32_t>(books.size());
    // Rounds up, so that a last row that is only partly full is still asked for.
    if (bookView) bookView->Setup((count + kBooksPerRow - 1) / kBooksPerRow);
}

void ZhenBaoGe::FillBookRow(engine::Node& row, int32_t rowIndex) {
    for (int32_t k = 0; k < kBooksPerRow; ++k) {
        // Positions run on across the rows: at three books a row, row 2 would hold positions 6, 7
        // and 8.
        const int32_t position = rowIndex * kBooksPerRow + k;
        const int32_t child = position % kBooksPerRow;
        engine::Node* cell = row.Child(child);
        if (!cell) continue;
        // A row may be filled again with other books, so a cell past the last book has to be
        // hidden and a used one shown again below.
        if (position >= static_cast<int32_t>(books.size())) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        const auto& book = *books[static_cast<size_t>(position)];
        if (engine::Node* holder = cell->Find("skillSlot"))
            if (SkillSlot* widget = skills::SlotIn(*holder)) {
                const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(book.BookId);
                widget->GetNode().SetActive(true);
                widget->SkillName(stuff ? stuff->SkillId : 0);
                widget->SetWearing(false);
            }
        SetText(*cell, "need/Text", UtilsExtend::NumShowChinese(sect::BookPrice(book, RoleSect())));
        engine::Ref<ZhenBaoGe> self = this;
        Utils::Btn(*cell, [self, id = book.Id] {
            const auto* cnf = extendOfConfig::GetConfigById<PlanTable::MenpaiBook>(id);
            if (self && cnf) self->showBuyPage(*cnf);
        });
    }
}

void ZhenBaoGe::showBuyPage(const PlanTable::MenpaiBook& row) {
    if (!cangjingge || !bookBuyPage) return;
    if (engine::Node* window = cangjingge->Find("buyPage")) {
        window->SetActive(true);
        window->SetAsLastSibling();
    }
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(row.BookId);
    SetText(*bookBuyPage, "name", stuff ? stuff->Name : std::string());
    const auto* skill = stuff ? extendOfConfig::GetConfigById<PlanTable::Skill>(stuff->SkillId) : nullptr;
    // Written even when there is no skill, so the text of the book opened before does not remain.
    SetText(*bookBuyPage, "infoView/Viewport/Content/info", skill ? sect::SkillLevelOneText(*skill) : std::string());
    engine::Ref<ZhenBaoGe> self = this;
    // Bound afresh for each book opened; the id travels with the handler, with no shared field
    // like buyRow.
    if (engine::Node* button = bookBuyPage->Find("btn"))
        Utils::Btn(*button, [self, id = row.Id] {
            if (self) self->BuyBook(id);
        });
}

void ZhenBaoGe::BuyBook(int32_t bookRow) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::MenpaiBook>(bookRow);
    if (!row) return;
    // A book is paid for from the diamond counter at the price for the role's sect; a balance
    // equal to the price is enough.
    if (ServerData::diamondCnt < sect::BookPrice(*row, RoleSect())) return ExtentOfTips::Fly("珍宝不足，无法购买");
    net::SocketTcp* net = Net();
    if (!net) return;
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(row->BookId);
    engine::Ref<ZhenBaoGe> self = this;
    net->SendAndListen<LogicSer::ReqMenPaiBuyItem, LogicSer::ResMenPaiBuyItem>(
        LogicSer::MsgId::MenPaiBuyItem,
        [bookRow](LogicSer::ReqMenPaiBuyItem& request) {
            request.Tp = LogicSer::MenPaiShopType::SkillShop;
            request.CnfId = bookRow;
        },
        [self, name = stuff ? stuff->Name : std::string()](const auto&) {
            LogPurchase(name);
            ExtentOfTips::Fly("购买成功", ExtentOfTips::kYellow);
            // The log and the notice above need no page; what follows does, and the page may have
            // gone while the answer was on its way.
            if (!self) return;
            // Refilled because loadCangJing drops books whose skill the role has; the window then
            // closes, while the material window stays open after a purchase.
            self->loadCangJing();
            if (self->cangjingge)
                if (engine::Node* window = self->cangjingge->Find("buyPage")) window->SetActive(false);
        },
        true);
}
