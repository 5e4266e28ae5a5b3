/*
 * Does the arithmetic on attribute sets: adding, scaling, strengthening, and filling them from
 * table rows and bonus texts. Most functions walk the attribute codes and reach each 32-bit field
 * through the member-pointer table, while Hp, being 64-bit, is handled apart with saturating
 * helpers. Bonus texts are cut and parsed here and then go through the same Add by code as single
 * values. The Add and Mul functions change their first argument and return it, whereas Percent and
 * StrengthVal build a new set.
 */
#include "items/rules/attribute_math.h"

#include <array>
#include <charconv>
#include <string_view>

#include "protocol/catalogue/attribute_fields.h"
#include "tables/tables.h"

namespace Extend {

namespace {

using Field = int32_t LogicSer::Attribute::*;

// The 32-bit fields by attribute code; code 1 is Hp, the one 64-bit field.
constexpr const auto& kFieldOfCode = LogicSer::kAttributeFieldOfCode;
// The table is indexed by the code itself, without an offset, so it needs one entry more than the
// last code. A new code without a table entry stops the build here.
static_assert(kFieldOfCode.size() == kLastAttributeCode + 1);

// Percent and StrengthVal leave these two codes out, so they keep the value a new Attribute starts
// with; Add and Mul treat them like the rest.
constexpr int32_t kBuffRateUpCode = 28;
constexpr int32_t kDmgReturnNumCode = 29;

// Sums of 64-bit values that stop at the range's ends instead of overflowing.
int64_t AddSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}
int64_t MulSaturated(int64_t a, int64_t b) {
    int64_t product = 0;
    // An overflowing product has no zero factor, so differing signs mean it ran past the lower end
    // and equal signs past the upper one.
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return product;
}

}  // namespace

int32_t ParseDecimalOrZero(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so one leading plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 32 bits: " +12 " gives 12, while "12a", an empty
    // text and "99999999999" all give 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

namespace {

// Takes a code and a value joined by exactly one '#': "3#50" adds 50 to the field of code 3, while
// "3" and "3#50#1" are ignored. An unreadable code becomes 0, which Add passes over, and an
// unreadable value adds 0.
void AddBonusText(LogicSer::Attribute& t, std::string_view text) {
    const auto cut = text.find('#');
    if (cut == std::string_view::npos || text.find('#', cut + 1) != std::string_view::npos) return;
    Add(t, ParseDecimalOrZero(text.substr(0, cut)), ParseDecimalOrZero(text.substr(cut + 1)));
}

// Calls f(code) for every code; the callers split Hp from the 32-bit fields themselves.
template <class F>
void EachCode(F&& f) {
    for (int32_t code = kFirstAttributeCode; code <= kLastAttributeCode; ++code) f(code);
}

}  // namespace

// Returns 64 bits so that Hp fits; a code outside the known range reads as 0.
int64_t AttributeValue(const LogicSer::Attribute& a, int32_t code) {
    if (code == 1) return a.Hp;
    if (code < 2 || code > kLastAttributeCode) return 0;
    return a.*kFieldOfCode[static_cast<std::size_t>(code)];
}

LogicSer::Attribute& Add(LogicSer::Attribute& a, const LogicSer::Attribute& b) {
    a.Hp = AddSaturated(a.Hp, b.Hp);
    EachCode([&](int32_t code) {
        if (code == 1) return;
        const Field field = kFieldOfCode[static_cast<std::size_t>(code)];
        // Widened to 64 bits before adding, so the sum itself cannot overflow before Clamp32
        // narrows it.
        a.*field = Clamp32(int64_t{a.*field} + b.*field);
    });
    return a;
}

LogicSer::Attribute& Add(LogicSer::Attribute& t, int32_t id, int32_t val) {
    if (id == 1) {
        t.Hp = AddSaturated(t.Hp, val);
    } else if (id >= 2 && id <= kLastAttributeCode) {
        const Field field = kFieldOfCode[static_cast<std::size_t>(id)];
        t.*field = Clamp32(int64_t{t.*field} + val);
    }
    return t;
}

LogicSer::Attribute& Add(LogicSer::Attribute& t, std::span<const std::string> strs) {
    for (const auto& text : strs) AddBonusText(t, text);
    return t;
}

LogicSer::Attribute& Add(LogicSer::Attribute& t, std::span<const std::string_view> strs) {
    for (const auto text : strs) AddBonusText(t, text);
    return t;
}

LogicSer::Attribute& Add(LogicSer::Attribute& a, const Serializer::List<Text>& attributeString) {
    for (const Text& text : attributeString) AddBonusText(a, text);
    return a;
}

// Raises each field by a percentage of itself: at a rate of 20, 250 becomes 250 + 50 = 300.
// Division drops the fraction, so 7 at a rate of 10 stays 7.
LogicSer::Attribute& Mul(LogicSer::Attribute& a, int32_t rateHundred) {
    a.Hp = AddSaturated(a.Hp, MulSaturated(a.Hp, rateHundred) / 100);
    EachCode([&](int32_t code) {
        if (code == 1) return;
        const Field field = kFieldOfCode[static_cast<std::size_t>(code)];
        // The product of two 32-bit values fits in 64 bits, so these fields need no saturating
        // multiply, unlike Hp.
        const int64_t f = a.*field;
        a.*field = Clamp32(f + f * rateHundred / 100);
    });
    return a;
}

// Gives the share alone and not the raised value: 30 percent of 250 is 75, where Mul with 30 would
// give 325.
LogicSer::Attribute Percent(const LogicSer::Attribute& a, int32_t percent) {
    LogicSer::Attribute result;
    result.Hp = MulSaturated(a.Hp, percent) / 100;
    EachCode([&](int32_t code) {
        if (code == 1 || code == kBuffRateUpCode || code == kDmgReturnNumCode) return;
        const Field field = kFieldOfCode[static_cast<std::size_t>(code)];
        result.*field = Clamp32(int64_t{a.*field} * percent / 100);
    });
    return result;
}

LogicSer::Attribute StrengthVal(const LogicSer::Attribute& a, int32_t sLv, int32_t equipLevel) {
    // Level 0 needs no table row and returns the whole set as it is, including the two codes
    // skipped below.
    if (sLv == 0) return a;
    LogicSer::Attribute result;
    const auto* row = extendOfConfig::GetConfigById<PlanTable::EquipStrength>(sLv);
    if (!row) return result;
    // The flat part grows with the piece's own level, and goes only to stats the piece already has.
    const int64_t flat = int64_t{row->value} * (3 * int64_t{equipLevel} + 100) / 100;
    // With a row value of 10 and an equipLevel of 50, flat is 10 * 250 / 100 = 25. If the row's
    // Attribute is 20, a stat of 200 gives 40 + 25 = 65, and a stat of 0 stays 0.
    const auto bonus = [&](int64_t v) {
        return v == 0 ? 0 : AddSaturated(MulSaturated(v, row->Attribute) / 100, flat);
    };
    result.Hp = bonus(a.Hp);
    EachCode([&](int32_t code) {
        if (code == 1 || code == kBuffRateUpCode || code == kDmgReturnNumCode) return;
        const Field field = kFieldOfCode[static_cast<std::size_t>(code)];
        result.*field = Clamp32(bonus(a.*field));
    });
    return result;
}

// Assigns instead of adding, so earlier values in these fields are lost, while fields without a
// line here keep what t held. Several columns differ in name from their field, such as AtkRate for
// AtkIncr.
void ReadEquipCnf(LogicSer::Attribute& t, const PlanTable::Item& cnf) {
    t.Hp = cnf.Hp;
    t.HpRate = cnf.HpRate;
    t.Atk = cnf.Atk;
    t.Magic = cnf.Magic;
    t.Def = cnf.Def;
    t.MagicDef = cnf.MagicDef;
    t.Speed = cnf.Speed;
    t.AtkIncr = cnf.AtkRate;
    t.MagicIncr = cnf.MagicRate;
    t.DefIncr = cnf.DefRate;
    t.MagicDefIncr = cnf.MagicDefRate;
    t.Critical = cnf.Critical;
    t.AntiCritical = cnf.AntiCritical;
    t.CriticalDmg = cnf.CriticalDmg;
    t.AntiCriticalDmg = cnf.AntiCriticalDmg;
    // The rows' SuckBlood column is the life-steal rate, not the amount.
    t.SuckBloodRate = cnf.SuckBlood;
    t.AntiDebuff = cnf.antiDebuff;
    t.AntiDmgReturn = cnf.antiDmgReturn;
    t.DmgReturn = cnf.DmgReturn;
    t.PerSecHp = cnf.PerSecHp;
    t.DmgSplit = cnf.DmgSplit;
    t.AtkDodge = cnf.Dodge;
    t.AntiAtkDodge = cnf.AntiDodge;
}

// A null row leaves t untouched. Since this also overwrites, combining it with an item's own row
// takes two separate sets and Add.
void ReadEquipAttributeKindCnf(LogicSer::Attribute& t, const PlanTable::EquipAttributeKind* cnf) {
    if (!cnf) return;
    t.Hp = cnf->Hp;
    t.HpRate = cnf->HpRate;
    t.Atk = cnf->Atk;
    t.Magic = cnf->Magic;
    t.Def = cnf->Def;
    t.MagicDef = cnf->MagicDef;
    t.Speed = cnf->Speed;
    t.AtkIncr = cnf->AtkRate;
    t.MagicIncr = cnf->MagicRate;
    t.DefIncr = cnf->DefRate;
    t.MagicDefIncr = cnf->MagicDefRate;
    t.Critical = cnf->Critical;
    t.AntiCritical = cnf->AntiCritical;
    t.CriticalDmg = cnf->CriticalDmg;
    t.AntiCriticalDmg = cnf->AntiCriticalDmg;
    t.SuckBloodRate = cnf->SuckBlood;
    t.AntiDebuff = cnf->antiDebuff;
    t.AntiDmgReturn = cnf->antiDmgReturn;
    t.DmgReturn = cnf->DmgReturn;
    t.PerSecHp = cnf->PerSecHp;
    t.DmgSplit = cnf->DmgSplit;
    t.AtkDodge = cnf->Dodge;
    // The affix rows call dodge resistance their hit rate.
    t.AntiAtkDodge = cnf->HitRate;
    // These two fields are filled only from this kind of row; ReadEquipCnf does not set them.
    t.SiphonBlood = cnf->SiphonBlood;
    t.RealDmg = cnf->RealDmg;
}

}  // namespace Extend
