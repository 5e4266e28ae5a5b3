// The attribute codes of the design tables by the field of an attribute set each names: code 1 is the 64-bit Hp,
// codes 2 to 29 the 32-bit fields; the client's rules and the stand-in servers read bonus texts through it.
#pragma once

#include <array>
#include <cstdint>

#include "protocol/catalogue/account_records.h"

namespace LogicSer {

using AttributeField = int32_t Attribute::*;

// Indexed by code; the entries of 0 and of 1 (Hp) are empty.
inline constexpr std::array<AttributeField, 30> kAttributeFieldOfCode = {
    nullptr,
    nullptr,  // 1 Hp
    &Attribute::Atk,
    &Attribute::Def,
    &Attribute::Magic,
    &Attribute::MagicDef,
    &Attribute::Speed,
    &Attribute::Critical,
    &Attribute::AntiCritical,
    &Attribute::CriticalDmg,
    &Attribute::AntiCriticalDmg,
    &Attribute::DmgReturn,
    &Attribute::AntiDmgReturn,
    &Attribute::SiphonBlood,
    &Attribute::SuckBloodRate,
    &Attribute::PerSecHp,
    &Attribute::DmgSplit,
    &Attribute::AtkDodge,
    &Attribute::AntiAtkDodge,
    &Attribute::AntiDebuff,
    &Attribute::AtkIncr,
    &Attribute::MagicIncr,
    &Attribute::DefIncr,
    &Attribute::MagicDefIncr,
    &Attribute::HpRate,
    &Attribute::RealDmg,
    &Attribute::SuckBlood,
    &Attribute::Exp,
    &Attribute::BuffRateUp,
    &Attribute::DmgReturnNum,
};

}  // namespace LogicSer
