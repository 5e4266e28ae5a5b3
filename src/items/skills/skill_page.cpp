/*
 * Draws the learnt skills and the positions, and turns pointer events on them into selections and
 * placement requests. During a drag a cloned widget follows the pointer, while enter and exit
 * events keep curPosIndex and overDelete up to date; the end of the drag reads those two to decide
 * what to send. Nothing is placed locally: OnPlacement rewrites the stored placement from the
 * answer, and both views are drawn again from it. A click fills the text through setSkillSelect,
 * whose button opens the level-up panel for the selected skill.
 */
#include "items/skills/skill_page.h"

#include <string>

#include "engine/controls/graphic.h"
#include "engine/input/pointer.h"
#include "items/skills/skill_level_up_page.h"
#include "items/skills/skill_rules.h"
#include "items/skills/skill_slot.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/active_state_listener.h"
#include "toolkit/event_manager.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

using engine::PointerKind;

// Holds every Ref field of the class, the private drag image included. A new Ref field has to be
// added here too.
void SkillPage::RemapRefs(const engine::RefRemap& remap) {
    remap(lastOn);
    remap(skillName);
    remap(skillInfo);
    remap(maskOfDel);
    remap(skillLevelUpPage);
    remap(skillScroll);
    remap(dragImage);
}

engine::Node* SkillPage::Position(int32_t index) const { return GetNode().Find("book/slot" + std::to_string(index)); }

void SkillPage::Awake() {
    engine::Node& root = GetNode();
    skillScroll = Utils::FindQuietly<InfinityScrollView>(root, "skillList/skillList/grid/Viewport/Content");
    maskOfDel = root.Find("skillList/skillList/maskOfDel");
    skillName = Utils::FindQuietly<engine::Text>(root, "skillInfo/skillName");
    skillInfo = Utils::FindQuietly<engine::Text>(root, "skillInfo/view/Viewport/Content/skillInfoVal");
    skillLevelUpPage = root.Find("skillLevelUp");
    if (engine::Node* close = root.Find("blackBtn")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
    if (engine::Node* tip = root.Find("tip")) Utils::Btn(*tip, [] { ExtentOfTips::Alert(kHelp); });
    loadOnPosSkill();
    if (maskOfDel) maskOfDel->SetActive(false);
    if (skillLevelUpPage) skillLevelUpPage->SetActive(false);
    engine::Ref<SkillPage> self = this;
    for (int32_t index = 0; index < skills::kPositions; ++index) {
        engine::Node* position = Position(index);
        if (!position) continue;
        // Bound once, for the life of the page. loadOnPosSkill cancels only Drag, EndDrag and
        // Click on a position, so these two survive every redraw; cancelling all kinds there would
        // leave curPosIndex stuck.
        UtilsExtend::OnEvent(position, PointerKind::Enter, [self, index](engine::PointerEventData&) {
            if (self) self->curPosIndex = index;
        });
        UtilsExtend::OnEvent(position, PointerKind::Exit, [self](engine::PointerEventData&) {
            if (self) self->curPosIndex = -1;
        });
    }
    EventManager::Add(EventManager::EType::Skill_UpLevel, self, &SkillPage::SkillChanged);
}

void SkillPage::Start() {
    if (!LogicService::instance || !LogicService::instance->net) return;
    engine::Ref<SkillPage> self = this;
    // One handler serves all placement requests, so SendPlacement registers none of its own.
    LogicService::instance->net->RegistFunc<LogicSer::ResSetSkillPos>(
        LogicSer::MsgId::SetSkillPos, [self](const Shared<LogicSer::ResSetSkillPos>& answer) {
            if (self) self->OnPlacement(*answer);
        });
}

// The placement and the skills can change while the page is hidden, so both views are drawn again
// on each showing.
void SkillPage::OnEnable() {
    loadSkillList();
    loadOnPosSkill();
}

// Undoes the Add in Awake and has to name the same event and method. The page listens in between
// even while it is hidden.
void SkillPage::OnDestroy() {
    EventManager::Remove(EventManager::EType::Skill_UpLevel, engine::Ref<SkillPage>(this), &SkillPage::SkillChanged);
}

// Redraws the two views but not the text of the selected skill; that is renewed when the level-up
// panel closes, by the listener set in OpenLevelUp.
void SkillPage::SkillChanged() {
    loadSkillList();
    loadOnPosSkill();
}

void SkillPage::OnPlacement(const LogicSer::ResSetSkillPos& answer) {
    // The list is emptied first because the answer holds the whole placement: a skill taken off
    // its position is simply absent from it, and merging would keep it in place.
    ServerData::posSkillList.clear();
    for (const auto& placed : answer.List)
        if (placed) ServerData::posSkillList[placed->PosIndex] = placed->SkillId;
    // The role's own list follows, so that a later entering of the game and every reader agree with the answer.
    if (const auto& role = ServerData::GetRoleData()) {
        role->PosSkill.clear();
        // Copies the entries, so the role's list shares no objects with the answer.
        for (const auto& placed : answer.List)
            if (placed) role->PosSkill.push_back(Proto::CloneObject(*placed));
    }
    // Both redraws read the placement, so they have to follow the two updates above. The grid
    // needs it for its order and its worn marks.
    loadOnPosSkill();
    loadSkillList();
}

// ordered is replaced before the scroll view is touched, since FillRow reads it by index whenever
// a row is filled. Without a role it becomes empty and the grid shows no skills.
void SkillPage::loadSkillList() {
    const auto& role = ServerData::GetRoleData();
    ordered = role ? skills::GridOrder(role->SkillList, &ServerData::checkSkillOnPos)
                   : std::vector<Shared<LogicSer::SkillInfo>>{};
    if (!skillScroll) return;
    skillScroll->OnFill = [self = engine::Ref<SkillPage>(this)](engine::Node* row, int32_t index) {
        if (self) self->FillRow(row, index);
    };
    // Rounds up to whole rows. If there were 4 columns, 9 skills would give (9 + 3) / 4 = 3 rows,
    // 8 would give 11 / 4 = 2, and none would give 0.
    skillScroll->Setup((static_cast<int32_t>(ordered.size()) + skills::kGridColumns - 1) / skills::kGridColumns);
    skillScroll->InternalReload();
}

// Fills one grid row from its stretch of ordered. A row node may have shown other skills before,
// so every state is set both ways, on and off.
void SkillPage::FillRow(engine::Node* row, int32_t index) {
    if (!row) return;
    for (int32_t c = 0; c < skills::kGridColumns; ++c) {
        engine::Node* cell = row->Child(size_t(c));
        if (!cell) continue;
        // With 4 columns, cell 1 of row 2 would be skill 2 * 4 + 1 = 9. Cells past the end of a
        // short last row are hidden.
        const size_t at = size_t(index) * skills::kGridColumns + size_t(c);
        cell->SetActive(at < ordered.size());
        if (at >= ordered.size()) continue;
        engine::Node* first = cell->Child(0);
        SkillSlot* widget = first ? first->GetComponent<SkillSlot>() : nullptr;
        if (!widget) continue;
        const auto& skill = ordered[at];
        const auto* cnf = extendOfConfig::GetConfigById<PlanTable::Skill>(skill->SkillId);
        // A skill this build has no row for stays an empty cell that does nothing.
        widget->GetNode().SetActive(cnf != nullptr);
        // Drops the handlers of the skill this cell showed before. It stands ahead of the test for
        // the table row, so that a cell left empty does not keep answering for the old skill.
        UtilsExtend::EventCancel(&widget->GetNode());
        if (!cnf) continue;
        // The mark comes from selectSkill and not from the widget, so it returns to the right cell
        // after a reload or a scroll.
        widget->SetOn(selectSkill == skill);
        widget->SetWearing(ServerData::checkSkillOnPos(skill->SkillId));
        widget->SkillName(*skill);
        BindGridSkill(*widget, skill, *cnf);
    }
}

void SkillPage::BindGridSkill(SkillSlot& widget, const Shared<LogicSer::SkillInfo>& skill,
                              const PlanTable::Skill& row) {
    engine::Ref<SkillPage> self = this;
    engine::Ref<SkillSlot> slot = &widget;
    // The handlers keep this pointer, so the table row has to stay where it is for as long as they
    // are bound.
    const PlanTable::Skill* cnf = &row;
    engine::Node& node = widget.GetNode();
    UtilsExtend::OnEvent(&node, PointerKind::Click, [self, slot, skill, cnf](engine::PointerEventData&) {
        // A press that became a drag can still raise a click, which must not change the selection.
        if (!self || !slot || self->dragging) return;
        self->setSkillSelect(*cnf, skill);
        // The old mark goes off before the new one goes on. When the same cell is clicked twice,
        // lastOn and slot are one widget, and the other order would leave it unmarked.
        if (self->lastOn) self->lastOn->SetOn(false);
        slot->SetOn(true);
        self->lastOn = slot;
    });
    UtilsExtend::OnEvent(&node, PointerKind::Drag, [self, slot](engine::PointerEventData&) {
        if (self && slot) self->MoveDragImage(*slot);
    });
    UtilsExtend::OnEvent(&node, PointerKind::EndDrag, [self, skillId = skill->SkillId](engine::PointerEventData&) {
        if (!self) return;
        // Let go over no position, curPosIndex is -1 and nothing is sent. The image is dropped in
        // either case.
        if (self->curPosIndex != -1) self->SendPlacement({{self->curPosIndex, skillId}});
        self->DropDragImage();
    });
}

// Empties each position first and then fills those that have something to show, so every early
// continue leaves an empty position without drag or click handlers.
void SkillPage::loadOnPosSkill() {
    for (int32_t index = 0; index < skills::kPositions; ++index) {
        engine::Node* position = Position(index);
        if (!position) continue;
        SkillSlot* widget = skills::SlotIn(*position);
        if (!widget) continue;
        widget->GetNode().SetActive(false);
        UtilsExtend::EventCancel(position, PointerKind::Drag);
        UtilsExtend::EventCancel(position, PointerKind::EndDrag);
        UtilsExtend::EventCancel(position, PointerKind::Click);
        const auto placed = ServerData::posSkillList.find(index);
        // A skill id of 0 means an empty position, just as a missing entry does.
        if (placed == ServerData::posSkillList.end() || placed->second == 0) continue;
        const auto skill = ServerData::GetSkillInfo(placed->second);
        const auto* cnf = skill ? extendOfConfig::GetConfigById<PlanTable::Skill>(skill->SkillId) : nullptr;
        if (!cnf) continue;
        widget->GetNode().SetActive(true);
        widget->SkillName(*skill);
        widget->SetOn(false);
        BindPosition(index, *position, *widget, skill, *cnf);
    }
}

// Differs from the grid's handlers in that a drag from here can also end on the delete area or
// exchange two positions. The events sit on the position node, not on the widget inside it.
void SkillPage::BindPosition(int32_t index, engine::Node& position, SkillSlot& widget,
                             const Shared<LogicSer::SkillInfo>& skill, const PlanTable::Skill& row) {
    engine::Ref<SkillPage> self = this;
    engine::Ref<SkillSlot> slot = &widget;
    const PlanTable::Skill* cnf = &row;
    UtilsExtend::OnEvent(&position, PointerKind::Drag, [self, slot](engine::PointerEventData&) {
        if (!self || !slot) return;
        // Drag events come again and again, so the active state serves as the sign that the delete
        // area is already shown and bound for this drag. The end of the drag hides it, which
        // readies it for the next.
        if (self->maskOfDel && !self->maskOfDel->ActiveSelf()) {
            self->maskOfDel->SetActive(true);
            UtilsExtend::OnEvent(&*self->maskOfDel, PointerKind::Enter, [self](engine::PointerEventData&) {
                if (self) self->overDelete = true;
            });
            UtilsExtend::OnEvent(&*self->maskOfDel, PointerKind::Exit, [self](engine::PointerEventData&) {
                if (self) self->overDelete = false;
            });
        }
        self->MoveDragImage(*slot);
    });
    UtilsExtend::OnEvent(&position, PointerKind::EndDrag,
                         [self, index, skillId = skill->SkillId](engine::PointerEventData&) {
                             if (!self) return;
                             // The delete area is asked first and wins over a position. Taking a
                             // skill off is sent as position -1 with the skill's id.
                             if (self->overDelete) {
                                 self->SendPlacement({{-1, skillId}});
                             } else if (self->curPosIndex != -1 && self->curPosIndex != index) {
                                 // If skill 7 is dragged from position 1 to position 4, which
                                 // holds skill 9, the pairs are {1, 9} and {4, 7}; with position 4
                                 // empty, only {4, 7} is sent. A drop on the skill's own position
                                 // sends nothing.
                                 std::vector<std::pair<int32_t, int32_t>> entries;
                                 // The skill already on the target, if any, takes this one's place.
                                 const auto target = ServerData::posSkillList.find(self->curPosIndex);
                                 if (target != ServerData::posSkillList.end() && target->second != 0)
                                     entries.emplace_back(index, target->second);
                                 entries.emplace_back(self->curPosIndex, skillId);
                                 self->SendPlacement(std::move(entries));
                             }
                             if (self->maskOfDel) {
                                 UtilsExtend::EventCancel(&*self->maskOfDel);
                                 self->maskOfDel->SetActive(false);
                             }
                             // Reset by hand because the Exit handler has just been cancelled with
                             // the others. A value left true would turn the next drop into a
                             // removal.
                             self->overDelete = false;
                             self->DropDragImage();
                         });
    UtilsExtend::OnEvent(&position, PointerKind::Click, [self, slot, skill, cnf](engine::PointerEventData&) {
        if (!self || !slot || self->dragging) return;
        self->setSkillSelect(*cnf, skill);
        if (self->lastOn) self->lastOn->SetOn(false);
        slot->SetOn(true);
        self->lastOn = slot;
        // Marks the same skill in the grid, where FillRow compares with selectSkill. The positions
        // are not redrawn, since loadOnPosSkill would switch this slot's mark off again.
        self->loadSkillList();
    });
}

// The first drag event makes the image and the later ones only move it. dragging stays true until
// DropDragImage, and clicks are ignored meanwhile.
void SkillPage::MoveDragImage(const SkillSlot& from) {
    dragging = true;
    if (!dragImage) {
        engine::Node* copy = from.GetNode().Clone(&GetNode());
        copy->name = "dragImage";
        // Centred on the pointer, whatever pivot the widget has where it stands.
        copy->anchorMin = {0.5f, 0.5f};
        copy->anchorMax = {0.5f, 0.5f};
        copy->pivot = {0.5f, 0.5f};
        // With both anchors on one point, sizeDelta is the full size, so the copy keeps the
        // widget's size under its new parent.
        copy->sizeDelta = from.GetNode().Size();
        copy->SetAsLastSibling();
        // The positions below must see the pointer through the image.
        std::vector<engine::Graphic*> graphics;
        copy->GetComponentsInChildren(graphics, true);
        for (auto* graphic : graphics) graphic->raycastTarget = false;
        // The copy carries the trigger of the widget it was made from; without it the image takes
        // no part in pointer events.
        if (auto* trigger = copy->GetComponent<engine::EventTrigger>()) engine::Node::DestroyComponent(trigger);
        // The book alone is carried: its name would run over the names of the positions it passes.
        if (engine::Node* name = copy->Find("Text")) name->SetActive(false);
        dragImage = copy;
    }
    // Measured against the page's root, which is the parent of the image, so both use the same
    // coordinates.
    dragImage->anchoredPosition = UtilsExtend::CurClickPosition(&GetNode());
}

// Clearing the Ref makes the next drag clone its own skill's widget. With no image the call only
// resets the flag.
void SkillPage::DropDragImage() {
    dragging = false;
    if (dragImage) dragImage->Destroy();
    dragImage = nullptr;
}

// Each pair is a position and then a skill id. All pairs travel in one request, so both halves of
// an exchange reach the server together, and the views change only when the answer comes.
void SkillPage::SendPlacement(std::vector<std::pair<int32_t, int32_t>> positionsAndSkills) {
    if (!LogicService::instance || !LogicService::instance->net) return;
    LogicService::instance->net->SendDataToServer<LogicSer::ReqSetSkillPos>(
        LogicSer::MsgId::SetSkillPos, [&](LogicSer::ReqSetSkillPos& request) {
            for (const auto& [position, skillId] : positionsAndSkills) {
                auto entry = Shared<LogicSer::PosInfo>::Make();
                entry->PosIndex = position;
                entry->SkillId = skillId;
                request.PosInfos.push_back(entry);
            }
        });
}

// Also runs again for a skill already selected, to renew its text after a level-up. A missing role
// record counts as level 0.
void SkillPage::setSkillSelect(const PlanTable::Skill& cnf, const Shared<LogicSer::SkillInfo>& roleSkill) {
    selectSkill = roleSkill;
    const int32_t level = roleSkill ? roleSkill->Level : 0;
    if (engine::Node* learn = GetNode().Find("skillInfo/learnBtn")) {
        learn->SetActive(false);
        if (cnf.Practice) {
            learn->SetActive(true);
            engine::Ref<SkillPage> self = this;
            // The handler does not hold the skill: OpenLevelUp reads selectSkill when the button
            // is pressed, so it follows the latest selection.
            Utils::Btn(*learn, [self] {
                if (self) self->OpenLevelUp();
            });
        }
    }
    if (skillName) skillName->text = cnf.Name;
    // Needs the role's attributes to be loaded already, as they are passed on by reference.
    if (skillInfo) skillInfo->text = skills::SkillLongText(cnf, level, *ServerData::GetRoleAttribute());
}

void SkillPage::OpenLevelUp() {
    if (!skillLevelUpPage || !selectSkill) return;
    auto* panel = skillLevelUpPage->GetComponent<SkillLevelUpPage>();
    if (!panel) return;
    // Has to come before the node is activated: the panel's OnEnable closes it again when no skill
    // is set.
    panel->curSkill = selectSkill;
    skillLevelUpPage->SetActive(true);
    if (engine::Node* page = skillLevelUpPage->Find("page")) Utils::UIAnimation(*page, 0.5);
    engine::Ref<SkillPage> self = this;
    // When the panel is switched off, the skill it was opened for is selected again, which redraws
    // the text with the level it has by then.
    _ActiveStateListener::ListenActiveEvent(*skillLevelUpPage, [self, skill = selectSkill](bool active) {
        if (active || !self || !skill) return;
        if (const auto* cnf = extendOfConfig::GetConfigById<PlanTable::Skill>(skill->SkillId))
            self->setSkillSelect(*cnf, skill);
    });
}
