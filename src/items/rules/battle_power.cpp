#include "items/rules/battle_power.h"

namespace Extend {

namespace {

int64_t AddSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

}  // namespace

int64_t GetRoleBattleCnt(const LogicSer::Attribute& a, bool equip) {
    // Each group is at most nine 32-bit values times 8: far inside 64 bits. Only Hp, which the server sends in 64
    // bits, can carry the sum to the edge of the range.
    const int64_t attack = int64_t{a.Atk} + a.Magic;
    const int64_t trueDamage = a.RealDmg;
    const int64_t defence = int64_t{a.Def} + a.MagicDef + a.PerSecHp;
    const int64_t sustain = int64_t{a.SiphonBlood} + a.SuckBlood + a.AntiDebuff + a.CriticalDmg + a.BuffRateUp;
    const int64_t rates = int64_t{a.Critical} + a.AntiCritical + a.AntiCriticalDmg + a.DmgReturn + a.AntiDmgReturn +
                          a.DmgSplit + a.AtkDodge + a.AntiAtkDodge + a.DmgReturnNum;
    const int64_t weighted = 5 * attack + 8 * trueDamage + 2 * defence + 4 * sustain + 3 * rates;
    const int64_t b = AddSaturated(a.Hp, weighted);
    const int64_t s = equip ? int64_t{a.Speed} : 2000 - int64_t{a.Speed};
    int64_t scaled = 0;
    if (__builtin_mul_overflow(b, s, &scaled)) {
        // Only a record far beyond any design value gets here: stop at the range's end rather than wrap.
        return (b < 0) != (s < 0) ? INT64_MIN : INT64_MAX;
    }
    return AddSaturated(b, scaled / 2000);
}

}  // namespace Extend
