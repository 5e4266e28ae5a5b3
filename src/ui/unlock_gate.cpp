/*
 * Gates a button on main-line progress. UIManager::CheckUnlockSystem puts a SystemLock on the node
 * while its map is unpassed and returns the check that decides whether the system may open. Both
 * the mark and the check ask ServerData, so either can lift the lock. openCross has to be set
 * before Watch, since OnMapPassed tests progress against it.
 */
#include "ui/unlock_gate.h"

#include "engine/scene/node.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "toolkit/event_manager.h"
#include "ui/extent_of_tips.h"
#include "ui/markers.h"
#include "ui/ui_manager.h"

void SystemLock::Watch() {
    Extend::SetOnLock(GetNode());
    EventManager::Add(EventManager::EType::PassMainLine, this, &SystemLock::OnMapPassed);
}

void SystemLock::OnMapPassed() {
    // A pass that does not open this map leaves the mark and the listener in place for the next
    // one.
    if (!ServerData::CheckMapPass(openCross)) return;
    Extend::SetLockOff(GetNode());
    EventManager::Remove(EventManager::EType::PassMainLine, this, &SystemLock::OnMapPassed);
}

void SystemLock::OnDestroy() {
    // A component destroyed while still locked would otherwise stay registered through a dangling
    // pointer.
    EventManager::Remove(EventManager::EType::PassMainLine, this, &SystemLock::OnMapPassed);
}

std::function<bool()> UIManager::CheckUnlockSystem(engine::Node& node, SystemType tp) {
    const PlanTable::SystemUnlock* row = ServerData::GetSystemUnlockCnf(static_cast<int32_t>(tp));
    if (!row) {
        platform::log::Error("the unlock row of system {} is missing", static_cast<int32_t>(tp));
        // Without a row the system stays shut, with neither mark nor toast.
        return [] { return false; };
    }
    const int32_t openCross = row->OpenCross;
    if (!ServerData::CheckMapPass(openCross)) {
        auto* lock = node.GetComponent<SystemLock>();
        if (!lock) lock = node.AddComponent<SystemLock>();
        lock->openCross = openCross;
        lock->Watch();
    }
    engine::Ref<engine::Node> button = &node;
    return [button, openCross, desc = row->UnlockDesc] {
        if (!ServerData::CheckMapPass(openCross)) {
            ExtentOfTips::Fly(desc);
            return false;
        }
        if (button) Extend::SetLockOff(*button);
        return true;
    };
}
