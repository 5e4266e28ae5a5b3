// The equipment: every kind of piece a role can hold, with its base attributes. Six blocks by id; within each the slot,
// tier, icon and yields follow from the id by the rules in this file, and each row gives name, flavour and stats.
#include <iterator>
#include <string>

#include "tables/config_data.h"

namespace {

// The 23 stat columns in declaration order; a row names only the columns it gives.
struct Stats {
    // The zero defaults let a row leave out what it does not give, so a missing column and a
    // column of 0 are the same thing. The rows use designated initializers, which C++ accepts only
    // in declaration order: moving a field here stops those rows from compiling wherever they name
    // it out of turn. A new column needs a default here and a place in the list that Make builds,
    // or its value never reaches the table.
    int32_t antiDebuff = 0, antiDmgReturn = 0, SuckBlood = 0, AntiCritical = 0, Critical = 0, AntiCriticalDmg = 0,
            CriticalDmg = 0, Dodge = 0, AntiDodge = 0, Hp = 0, HpRate = 0, Atk = 0, AtkRate = 0, Magic = 0,
            MagicRate = 0, Def = 0, DefRate = 0, MagicDef = 0, MagicDefRate = 0, Speed = 0, DmgReturn = 0,
            PerSecHp = 0, DmgSplit = 0;
};

// A row whose slot, tier and icon the loops in ConfigData::Item work out from the id. It holds
// pointers to string literals, which live as long as the program, so the arrays can be constexpr
// and own nothing.
struct Piece {
    // More than a key: the loops subtract the first id of the block and divide the rest into slot
    // and tier or set. Renumbering a row moves the piece to another slot, and an id outside its
    // block would index past the tier tables.
    int32_t Id;
    const char* Name;
    // In the set block this points at one of the shared verses, so a change to a verse shows on
    // all ten pieces of that set.
    const char* explain;
    // Base attributes only; tier and yields are not kept here, since the loops supply them.
    Stats stats;
};

// A row that carries its own icon because the id cannot give it. It serves the named weapons,
// whose slot is fixed and whose tier comes from weaponTier or is written out at the call.
struct NamedPiece {
    // Gives the tier for 100181 to 100202. Id 100207 lies outside that run and is handled on its
    // own at the end of ConfigData::Item.
    int32_t Id;
    const char* Name;
    const char* explain;
    // Written out because the numbers do not keep step with the ids: 100192 has 4025 but 100193
    // has 4027, and 100198 and 100207 both show 4032. The run starts at 4014, just after the
    // graded weapons, which end at 4013.
    const char* Icon;
    Stats stats;
};

using PlanTable::Texts;

// The icon of slot e and number n: "1001" for clothes number 1, shields "00101" to "00113".
std::string Icon(int slot, int n) {
    // Slot 10 cannot use the sum below, which would give 10001 instead of 00101. The zero is
    // padded by hand for n under 10, so the result has five characters for n from 1 to 99: n = 9
    // gives 00109 and n = 13 gives 00113.
    if (slot == 10) return std::string("001") + (n < 10 ? "0" : "") + std::to_string(n);
    // Slots 1 to 9 give four digits, the first being the slot: slot 4 with n = 5 is 4005. The
    // number n has to stay below 1000 or it would run into the next slot's icons.
    return std::to_string(1000 * slot + n);
}

// Puts one table row together from the parts that vary between blocks. The yield lists come by
// value so that they can be moved into the row. The item type, slot and class type are
// neighbouring integers, as are later the tier and the stats, so a swapped argument compiles
// without complaint; check the order at each call.
PlanTable::Item Make(int32_t id, int itemType, int slot, int classType, Texts selling, Texts d0, Texts d1, Texts d2,
                     Texts d3, int tier, const char* name, const char* explain, std::string icon, const Stats& s) {
    // The row is filled by position, so this list has to follow the column order of
    // PlanTable::Item exactly, and two swapped integers would go unnoticed by the compiler. The
    // bare zeros and the empty string hold the places of columns that are the same for all
    // equipment: one after the slot, one after the class type and two after the icon. The stats
    // are spelled out one by one because Stats is a separate type from the row.
    return {{id}, itemType, slot, 0, classType, 0, std::move(selling), std::move(d0), std::move(d1), std::move(d2),
            std::move(d3), tier, name, explain, std::move(icon), "", 0, s.antiDebuff, s.antiDmgReturn, s.SuckBlood,
            s.AntiCritical, s.Critical, s.AntiCriticalDmg, s.CriticalDmg, s.Dodge, s.AntiDodge, s.Hp, s.HpRate, s.Atk,
            s.AtkRate, s.Magic, s.MagicRate, s.Def, s.DefRate, s.MagicDef, s.MagicDefRate, s.Speed, s.DmgReturn,
            s.PerSecHp, s.DmgSplit};
}

// Outside the graded block a row's five yield lists are one list, repeated.
PlanTable::Item Uniform(int32_t id, int slot, int tier, const Texts& yield, const char* name, const char* explain,
                        std::string icon, const Stats& s, int itemType = 2) {
    // The list is passed five times and must not be moved: each parameter of Make needs its own
    // copy, and moving the first would leave nothing sure for the rest. The class type is fixed at
    // 0 here, while the graded pieces call Make directly to give -1 and differing lists.
    return Make(id, itemType, slot, 0, yield, yield, yield, yield, yield, tier, name, explain, std::move(icon), s);
}

// Starter set, slots 1 to 10 in order.
constexpr Piece kStarter[] = {
    {100001, "出仕布甲", "好看的衣服往往没有很实用的战斗力",   {.Hp = 5, .Def = 2, .MagicDef = 2}},
    {100002, "出仕头冠", "初出茅庐时戴的头冠，聊胜于无",       {.Hp = 20, .Def = 15, .MagicDef = 5}},
    {100003, "出仕护手", "粗布缝制的护手，握剑不至于打滑",     {.Hp = 16, .Magic = 32, .MagicDef = 20}},
    {100004, "出仕配剑", "闯荡江湖怎能没有趁手的兵器",         {.Atk = 3, .Magic = 3}},
    {100005, "出仕护符", "临行前家人求来的护符，保佑一路平安", {.Atk = 24, .Magic = 16, .MagicDef = 20}},
    {100006, "出仕指环", "铜打的指环，戴着图个吉利",           {.Hp = 20, .Atk = 24, .Magic = 16}},
    {100007, "出仕束带", "束紧腰身，行走江湖更利落",           {.Hp = 20, .Def = 10, .MagicDef = 10}},
    {100008, "出仕布履", "走遍千山万水，全靠这双布履",         {.Hp = 20, .Def = 10, .MagicDef = 10}},
    {100009, "出仕虎玺", "刻着猛虎的小印，能唬住几个毛贼",     {.Atk = 24, .Magic = 24, .Def = 15}},
    {100010, "出仕盾牌", "木板钉成的盾牌，挡得住寻常刀剑",     {.Hp = 5, .Def = 3, .MagicDef = 3}},
};

// Graded pieces: slot e and tier t are the id 100010 + 12(e - 1) + t.
constexpr Piece kGraded[] = {
    {100011, "夜行衣",     "夜行使用的服饰，简单大方也很实用。",       {.Hp = 5, .Def = 5}},
    {100012, "侠义环甲",   "环环相扣的铁片缀成，穿上便有了几分侠气。", {.Atk = 4, .MagicDef = 9}},
    {100013, "Dorvan斗篷", "裁自异域的斗篷，披在身上可挡风沙。",       {.Magic = 6, .Def = 4, .MagicDef = 6}},
    {100014, "义士丝甲",   "细丝密织的软甲，义士出门必备。",           {.Hp = 15, .Def = 6}},
    {100015, "侍卫铠甲",   "王府侍卫的制式铠甲，厚实耐打。",           {.Hp = 32, .MagicDef = 8}},
    {100016, "赤金铠甲",   "赤金锻打的胸甲，阳光下熠熠生辉。",         {.Hp = 46, .Def = 7, .MagicDef = 6}},
    {100017, "连环甲",     "甲片连环相扣，刀剑难以透入。",             {.Atk = 10, .Def = 8}},
    {100018, "龙纹金铠",   "金铠上盘着龙纹，据说出自宫中匠人之手。",   {.Atk = 21, .MagicDef = 12}},
    {100019, "紫霞宝衣",   "紫霞山庄的传家宝衣，轻若无物。",           {.Atk = 32, .Def = 6, .MagicDef = 7}},
    {100020, "凤纱披风",   "以凤羽织就的披风，行走时衣袂飘飘。",       {.Hp = 12, .Magic = 10, .Def = 10}},
    {100021, "斥候蓑衣",   "边军斥候的蓑衣，雨夜潜行最是合用。",       {.Atk = 14, .Magic = 12, .MagicDef = 12}},
    {100022, "虎贲皮铠",   "虎贲勇士所穿的皮铠，沾过无数敌血。",       {.Atk = 11, .Magic = 14, .Def = 8, .MagicDef = 6}},
    {100023, "束发风冠",   "束住长发的风冠，利落干练。",               {.Hp = 4, .Def = 5}},
    {100024, "凤翎朱纱",   "朱纱上缀着凤翎，女侠最爱。",               {.Atk = 5, .MagicDef = 9}},
    {100025, "九云冠",     "九道云纹绕冠而行，道门高人所戴。",         {.Magic = 6, .Def = 4, .MagicDef = 6}},
    {100026, "银练盔",     "银丝编就的头盔，轻便坚固。",               {.Hp = 15, .Def = 6}},
    {100027, "闹龙纱冠",   "纱冠上绣着二龙戏珠，张扬得很。",           {.Hp = 32, .MagicDef = 8}},
    {100028, "紫缨盔",     "紫缨飘动的铁盔，一看便是军中将校。",       {.Hp = 46, .Def = 7, .MagicDef = 6}},
    {100029, "亮银鳞盔",   "亮银鳞片叠成的头盔，可挡流矢。",           {.Atk = 10, .Def = 8}},
    {100030, "飞凤羽冠",   "冠插飞凤长羽，戴者多是名门子弟。",         {.Atk = 21, .MagicDef = 12}},
    {100031, "银白虎盔",   "盔顶铸着白虎，威风凛凛。",                 {.Atk = 32, .Def = 6, .MagicDef = 7}},
    {100032, "皂缨紫盔",   "皂缨紫盔，江湖人称“黑煞”的旧物。",         {.Magic = 10, .Def = 10}},
    {100033, "金珑玉盔",   "金丝镶玉的头盔，价值连城。",               {.Magic = 12, .MagicDef = 12}},
    {100034, "抱玉羽盔",   "羽盔中嵌着一块暖玉，寒冬亦不觉冷。",       {.Magic = 14, .Def = 8, .MagicDef = 6}},
    {100035, "环龟手甲",   "龟甲磨成的手甲，拙朴结实。",               {.Hp = 5, .Def = 6}},
    {100036, "银蛛护臂",   "银丝如蛛网般缠绕的护臂。",                 {.Atk = 6, .MagicDef = 11}},
    {100037, "紫藤手甲",   "紫藤编成的手甲，柔韧异常。",               {.Magic = 7, .Def = 5, .MagicDef = 7}},
    {100038, "太岁手凯",   "据说戴上可镇住太岁的手铠。",               {.Hp = 15, .Def = 7}},
    {100039, "素银手甲",   "素银打造的手甲，不加雕饰。",               {.Hp = 32, .MagicDef = 10}},
    {100040, "九霄护手",   "九霄宫弟子的护手，出拳更稳。",             {.Hp = 46, .Def = 9, .MagicDef = 7}},
    {100041, "蝴蝶臂铠",   "臂铠上雕着蝴蝶，舞刀时翩翩欲飞。",         {.Atk = 10, .Def = 10}},
    {100042, "双手霞带",   "两条霞色长带缠住双手，轻盈飘逸。",         {.Atk = 21, .MagicDef = 15}},
    {100043, "金珠护臂",   "护臂上缀满金珠，富贵人家的手笔。",         {.Atk = 32, .Def = 7, .MagicDef = 9}},
    {100044, "逍遥手甲",   "逍遥派的手甲，戴上后出手随心所欲。",       {.Hp = 12, .Magic = 10, .Def = 13}},
    {100045, "鱼皮手凯",   "鲛鱼皮制成的手铠，滑不留手。",             {.Atk = 10, .Magic = 12, .MagicDef = 15}},
    {100046, "陨铁独臂",   "陨铁铸就的独臂护甲，沉重无比。",           {.Atk = 15, .Magic = 14, .Def = 10, .MagicDef = 7}},
    {100047, "古定剑",     "古朴的铁剑，剑身已有斑驳锈迹。",           {.Hp = 17, .Atk = 38}},
    {100048, "青锋剑",     "青锋三尺，初入江湖者的好伙伴。",           {.Magic = 42, .PerSecHp = 3}},
    {100049, "白虹宝剑",   "剑身如白虹贯日，削铁如泥。",               {.Atk = 22, .Magic = 28}},
    {100050, "板门刀",     "街头卖艺人常用的板门刀，分量十足。",       {.Hp = 32, .Atk = 62}},
    {100051, "赤铜刀",     "赤铜铸成的刀，出鞘便有火光。",             {.Magic = 84, .PerSecHp = 4}},
    {100052, "柳叶刀",     "刀身细长如柳叶，出手轻快。",               {.Atk = 46, .Magic = 44}},
    {100053, "七星宝刀",   "刀背嵌着七颗星石，夜里隐隐发光。",         {.Hp = 46, .Atk = 102}},
    {100054, "盘龙砍刀",   "刀柄盘着一条金龙，劈砍势大力沉。",         {.Magic = 124, .PerSecHp = 6}},
    {100055, "锯齿狼牙",   "刀刃如狼牙般参差，伤口难以愈合。",         {.Atk = 71, .Magic = 69}},
    {100056, "墨麟刀",     "墨色麒麟纹的宝刀，杀气内敛。",             {.Hp = 65, .Atk = 145, .Magic = 35}},
    {100057, "鸿毛宝刀",   "轻如鸿毛的宝刀，挥舞起来毫不费力。",       {.Atk = 32, .Magic = 165, .PerSecHp = 8}},
    {100058, "断玉宝剑",   "断玉如切泥的宝剑，剑气森寒。",             {.Hp = 24, .Atk = 91, .Magic = 101}},
    {100059, "豹尾吊坠",   "以豹尾毛编成的吊坠，佩之胆气倍增。",       {.Hp = 5, .Atk = 12, .PerSecHp = 3}},
    {100060, "软藤金符",   "软藤缠金的护符，能安心神。",               {.Magic = 22, .Def = 6, .MagicDef = 6}},
    {100061, "虎头护符",   "虎头护符，驱邪避凶。",                     {.Atk = 15, .Magic = 16, .Def = 7, .MagicDef = 7}},
    {100062, "紫电晶符",   "紫电晶石磨成的符牌，隐有雷光。",           {.Hp = 15, .Atk = 24, .PerSecHp = 5}},
    {100063, "紫晶坠子",   "紫晶坠子，贴身佩戴温润如玉。",             {.Hp = 32, .Magic = 42}},
    {100064, "三才项圈",   "天地人三才相合的项圈。",                   {.Hp = 46, .Atk = 31, .Magic = 32}},
    {100065, "青珑挂珠",   "青珑挂珠，一颗颗圆润剔透。",               {.Atk = 24, .Def = 7, .PerSecHp = 6}},
    {100066, "通灵宝玉",   "据说能通灵的宝玉，常在夜里微微发热。",     {.Magic = 51, .Def = 8}},
    {100067, "鎏彩挂坠",   "五色流彩的挂坠，随光变幻。",               {.Atk = 39, .Magic = 42, .Def = 9}},
    {100068, "幻彩晶牌",   "幻彩晶牌，持之心神澄明。",                 {.Atk = 25, .MagicDef = 9, .PerSecHp = 8}},
    {100069, "金碧莲花",   "金碧交辉的莲花坠，出自佛门。",             {.Magic = 52, .MagicDef = 10}},
    {100070, "寒玉宝珠",   "寒玉雕成的宝珠，酷暑亦觉清凉。",           {.Atk = 44, .Magic = 48, .MagicDef = 11}},
    {100071, "青萍戒指",   "青萍剑客留下的戒指。",                     {.Hp = 4, .Atk = 12}},
    {100072, "昆吾宝戒",   "昆吾山采铁铸成的宝戒。",                   {.Magic = 22, .Def = 5}},
    {100073, "蓝玉戒指",   "蓝玉戒指，色泽如深潭。",                   {.Atk = 15, .Magic = 16, .MagicDef = 6}},
    {100074, "七星紫戒",   "戒面镶着七颗紫星。",                       {.Hp = 15, .Atk = 24}},
    {100075, "提卢扳指",   "提卢国进贡的扳指，射箭时用。",             {.Hp = 32, .Magic = 42}},
    {100076, "螭虎丝戒",   "戒身缠着螭虎纹的丝戒。",                   {.Hp = 46, .Atk = 31, .Magic = 32}},
    {100077, "凤羽宝戒",   "凤羽纹样的宝戒，女子最爱。",               {.Atk = 24, .Def = 8}},
    {100078, "碧玺指环",   "碧玺指环，能辨毒物。",                     {.Magic = 51, .Def = 10}},
    {100079, "麟角晶戒",   "以麟角雕成的晶戒，稀世罕见。",             {.Atk = 39, .Magic = 42, .Def = 11}},
    {100080, "玲珑扳指",   "玲珑剔透的扳指，巧匠之作。",               {.Atk = 25, .MagicDef = 10}},
    {100081, "霜华戒指",   "霜华凝结而成的戒指，触之冰凉。",           {.Magic = 52, .MagicDef = 12}},
    {100082, "冰魄戒指",   "冰魄宝戒，据说取自极北冰川。",             {.Atk = 44, .Magic = 48, .MagicDef = 14}},
    {100083, "燕翅腰带",   "燕翅形的腰带，系上步履轻快。",             {.Hp = 24, .Atk = 3, .Magic = 3}},
    {100084, "披甲束腰",   "披甲时束腰用的宽带。",                     {.Hp = 32, .Atk = 6, .Def = 4}},
    {100085, "月落纹带",   "月落纹样的腰带，夜行者的最爱。",           {.Hp = 48, .Atk = 10, .MagicDef = 5}},
    {100086, "羽缎束腰",   "羽缎织成的束腰，柔软贴身。",               {.Hp = 52, .Magic = 6}},
    {100087, "花烟罗裳",   "花烟罗织的裙裳，舞者所系。",               {.Hp = 58, .Magic = 7}},
    {100088, "云纹锦锻",   "云纹锦缎缝制的腰带。",                     {.Hp = 63, .Magic = 8}},
    {100089, "乌金腰带",   "乌金打造的腰带，刀枪不入。",               {.Hp = 70, .Def = 9}},
    {100090, "碧银盘带",   "碧银盘成的腰带，华贵大方。",               {.Hp = 77, .Def = 10}},
    {100091, "侠客束腰",   "侠客常系的束腰，挂满暗器。",               {.Hp = 85, .Def = 11}},
    {100092, "凝玉腰封",   "凝玉为扣的腰封，温润如脂。",               {.Hp = 93, .MagicDef = 10}},
    {100093, "罕皮盘带",   "罕见兽皮制成的盘带。",                     {.Hp = 102, .MagicDef = 12}},
    {100094, "无极护腰",   "无极门的护腰，束紧后气息绵长。",           {.Hp = 113, .MagicDef = 14}},
    {100095, "翡翠丝靴",   "翡翠丝编成的靴子，踏水不湿。",             {.Hp = 12, .Atk = 5, .Magic = 4}},
    {100096, "漩涡腿甲",   "漩涡纹样的腿甲，护住双腿。",               {.Hp = 16, .Atk = 11, .Def = 5}},
    {100097, "苏绣华鞋",   "苏州绣娘手制的华鞋。",                     {.Hp = 21, .Atk = 15, .MagicDef = 6}},
    {100098, "羽纱绑腿",   "羽纱缠成的绑腿，奔走如飞。",               {.Hp = 14, .Magic = 11}},
    {100099, "赤丝藤靴",   "赤丝藤编的靴子，耐磨耐穿。",               {.Hp = 17, .Magic = 20}},
    {100100, "素绒绣鞋",   "素绒绣鞋，行走无声。",                     {.Hp = 22, .Magic = 35}},
    {100101, "宫缎锦靴",   "宫中锦缎制成的长靴。",                     {.Hp = 18, .Def = 5}},
    {100102, "白玉兰靴",   "白玉兰纹饰的靴子，雅致脱俗。",             {.Hp = 24, .Def = 6}},
    {100103, "侠义锦靴",   "侠义之士所穿的锦靴。",                     {.Hp = 35, .Def = 7}},
    {100104, "追魂影履",   "追魂影履，来去如鬼魅。",                   {.Hp = 19, .MagicDef = 6}},
    {100105, "霞光珠靴",   "靴面缀满霞光珠，夜行时却要脱下。",         {.Hp = 26, .MagicDef = 7}},
    {100106, "碧玲宝靴",   "碧玲宝靴，据说穿上可日行千里。",           {.Hp = 36, .MagicDef = 8}},
    {100107, "犀角碧玺",   "犀角镶碧玺的小印。",                       {.Hp = 5, .Atk = 5, .PerSecHp = 10}},
    {100108, "宝马朱印",   "刻着宝马的朱红印章。",                     {.Atk = 11, .Def = 6, .PerSecHp = 15}},
    {100109, "封帝印章",   "据说曾用来封帝的古印。",                   {.Atk = 15, .MagicDef = 7, .PerSecHp = 18}},
    {100110, "无双配印",   "天下无双的配印，持之号令群豪。",           {.Magic = 11, .PerSecHp = 12}},
    {100111, "独狼印信",   "独狼帮的印信，黑道中人见之退避。",         {.Magic = 20, .PerSecHp = 18}},
    {100112, "赤尾印戳",   "赤尾印戳，镖局押货用的凭证。",             {.Magic = 35, .PerSecHp = 21}},
    {100113, "飞天古玺",   "飞天纹样的古玺，来历不明。",               {.Def = 5, .PerSecHp = 15}},
    {100114, "关防宝印",   "关防宝印，过关时出示即可放行。",           {.Def = 6, .PerSecHp = 18}},
    {100115, "江湖图章",   "江湖图章，各派都认得它。",                 {.Def = 7, .PerSecHp = 23}},
    {100116, "镖局宝玺",   "镖局的镇局之宝。",                         {.Hp = 24, .MagicDef = 6, .PerSecHp = 16}},
    {100117, "宫廷玉玺",   "宫廷玉玺的仿制品，几可乱真。",             {.Def = 8, .MagicDef = 7, .PerSecHp = 21}},
    {100118, "诸侯宝印",   "诸侯的宝印，象征一方权柄。",               {.Atk = 15, .Magic = 17, .MagicDef = 8, .PerSecHp = 25}},
    {100119, "挡箭牌",     "粗木钉成的挡箭牌。",                       {.Hp = 5, .Def = 12}},
    {100120, "西夏藤牌",   "西夏人用藤条编成的盾牌，轻而坚韧。",       {.MagicDef = 21, .PerSecHp = 6}},
    {100121, "犀牛皮盾",   "犀牛皮蒙成的盾，刀砍不破。",               {.Atk = 7, .Magic = 8, .Def = 9, .MagicDef = 11}},
    {100122, "紫铁护盾",   "紫铁铸就的护盾。",                         {.Hp = 11, .Def = 11}},
    {100123, "精金壁垒",   "精金打造的壁垒，固若金汤。",               {.Hp = 24, .MagicDef = 28}},
    {100124, "玄晶盾牌",   "玄晶嵌成的盾牌，可挡内力。",               {.Hp = 35, .Def = 8, .MagicDef = 9}},
    {100125, "金龟盾甲",   "龟甲纹样的盾甲，厚重无比。",               {.Atk = 11, .Def = 16, .MagicDef = 7}},
    {100126, "大内守护",   "大内侍卫的守护之盾。",                     {.Magic = 35, .Def = 4, .MagicDef = 18}},
    {100127, "魔教屏障",   "魔教护法所用的屏障。",                     {.Atk = 21, .Magic = 22, .Def = 11, .MagicDef = 14}},
    {100128, "宗师之盾",   "一代宗师留下的铁盾。",                     {.Atk = 32, .Def = 18, .MagicDef = 6}},
    {100129, "镇军大盾",   "镇守边关的大盾，一人可挡百人。",           {.Def = 5, .MagicDef = 21, .PerSecHp = 11}},
    {100130, "昭武玄盾",   "昭武将军的玄盾，上有斑斑刀痕。",           {.Hp = 45, .Magic = 15, .Def = 14, .MagicDef = 12}},
};

// The ten pieces of a set share one line of verse.
constexpr const char* kSetVerse[5] = {
    "草莽出英雄，布衣亦可仗剑行。", "两仪生四象，归真守一心。", "天罗无尽处，摧魔见流光。",
    "众生皆苦海，菩提照十方。", "圣威临尘世，金刚镇山河。"};

// Five sets of ten: set k and slot e are the id 100130 + 10(k - 1) + e.
constexpr Piece kSets[] = {
    {100131, "草莽布甲", kSetVerse[0], {.AntiCriticalDmg = 30, .Hp = 120, .Def = 30, .MagicDef = 30, .MagicDefRate = 100, .PerSecHp = 20}},
    {100132, "草莽头冠", kSetVerse[0], {.Dodge = 30, .AntiDodge = 10, .Hp = 100, .Def = 30, .MagicDef = 10, .PerSecHp = 10}},
    {100133, "草莽护手", kSetVerse[0], {.Critical = 20, .CriticalDmg = 150, .Hp = 80, .Magic = 40, .MagicDef = 20, .DmgReturn = 20}},
    {100134, "草莽配剑", kSetVerse[0], {.SuckBlood = 10, .Critical = 20, .CriticalDmg = 300, .Atk = 120, .Magic = 120, .Speed = 15}},
    {100135, "草莽护符", kSetVerse[0], {.AntiCritical = 30, .Dodge = 40, .Atk = 60, .Magic = 40, .MagicDef = 10, .MagicDefRate = 30}},
    {100136, "草莽指环", kSetVerse[0], {.antiDebuff = 200, .antiDmgReturn = 100, .SuckBlood = 12, .Hp = 20, .Atk = 60, .Magic = 40}},
    {100137, "草莽束带", kSetVerse[0], {.AntiCritical = 30, .AntiCriticalDmg = 30, .Hp = 60, .Def = 10, .MagicDef = 20, .MagicDefRate = 50}},
    {100138, "草莽布履", kSetVerse[0], {.antiDmgReturn = 100, .AntiCritical = 30, .Hp = 60, .Def = 10, .MagicDef = 20, .MagicDefRate = 50}},
    {100139, "草莽虎玺", kSetVerse[0], {.Critical = 15, .CriticalDmg = 150, .Atk = 40, .Magic = 40, .Def = 20, .Speed = 15}},
    {100140, "草莽盾牌", kSetVerse[0], {.Dodge = 20, .Hp = 120, .Def = 40, .MagicDef = 30, .DmgReturn = 20, .PerSecHp = 30}},
    {100141, "丝缎披风", kSetVerse[1], {.Critical = 20, .AntiCriticalDmg = 200, .Hp = 168, .Speed = 20}},
    {100142, "纯阳头冠", kSetVerse[1], {.SuckBlood = 12, .AntiCritical = 50, .Hp = 140, .DmgReturn = 20}},
    {100143, "清虚护手", kSetVerse[1], {.CriticalDmg = 50, .Hp = 112, .HpRate = 400, .Magic = 56, .MagicRate = 120, .DmgReturn = 30}},
    {100144, "归真配剑", kSetVerse[1], {.Critical = 20, .CriticalDmg = 100, .Atk = 100, .AtkRate = 400, .Magic = 100, .MagicRate = 170}},
    {100145, "两仪护符", kSetVerse[1], {.Atk = 114, .AtkRate = 200, .Magic = 76, .Speed = 20}},
    {100146, "玉带指环", kSetVerse[1], {.Hp = 38, .HpRate = 200, .Atk = 114, .Magic = 76, .MagicRate = 150, .DmgReturn = 20}},
    {100147, "归元束带", kSetVerse[1], {.SuckBlood = 12, .Critical = 20, .Dodge = 30, .Hp = 114}},
    {100148, "苍山布履", kSetVerse[1], {.AntiCriticalDmg = 200, .Hp = 144, .Speed = 20, .PerSecHp = 50}},
    {100149, "文君玺牌", kSetVerse[1], {.SuckBlood = 15, .CriticalDmg = 20, .Atk = 192, .Magic = 192, .PerSecHp = 100}},
    {100150, "剑心盾胄", kSetVerse[1], {.Dodge = 30, .AntiDodge = 50, .Hp = 228, .HpRate = 400}},
    {100151, "天罗战甲", kSetVerse[2], {.SuckBlood = 13, .CriticalDmg = 100, .Hp = 268, .DmgReturn = 25}},
    {100152, "无尽头饰", kSetVerse[2], {.Hp = 225, .HpRate = 100, .Speed = 25}},
    {100153, "开宗护手", kSetVerse[2], {.AntiCritical = 50, .AntiCriticalDmg = 100, .Hp = 300, .Magic = 150, .PerSecHp = 75}},
    {100154, "倚天剑",   kSetVerse[2], {.antiDebuff = 100, .antiDmgReturn = 150, .Atk = 150, .Magic = 200, .Speed = 25, .PerSecHp = 100}},
    {100155, "先机护符", kSetVerse[2], {.AntiCriticalDmg = 120, .AntiDodge = 150, .Atk = 100, .Magic = 175, .DmgReturn = 25}},
    {100156, "游侠指环", kSetVerse[2], {.Critical = 30, .CriticalDmg = 200, .Hp = 250, .Atk = 225, .Magic = 200, .MagicRate = 150}},
    {100157, "圣火束带", kSetVerse[2], {.AntiDodge = 150, .Hp = 350, .HpRate = 200, .Speed = 25}},
    {100158, "摧魔布履", kSetVerse[2], {.SuckBlood = 15, .Hp = 400, .HpRate = 150, .DmgReturn = 20}},
    {100159, "流光印章", kSetVerse[2], {.Atk = 200, .Magic = 200}},
    {100160, "截天甲盾", kSetVerse[2], {.Hp = 450, .HpRate = 200}},
    {100161, "摩苛披肩", kSetVerse[3], {.Critical = 20, .CriticalDmg = 50, .Hp = 460, .HpRate = 150}},
    {100162, "河图头巾", kSetVerse[3], {.antiDebuff = 100, .AntiCritical = 200, .Hp = 430, .HpRate = 100}},
    {100163, "食梦手甲", kSetVerse[3], {.Dodge = 20, .AntiDodge = 600, .Hp = 480, .Magic = 200, .Speed = 30}},
    {100164, "蟠龙斩刃", kSetVerse[3], {.Atk = 200, .AtkRate = 200, .Magic = 300, .MagicRate = 200, .Speed = 30, .DmgReturn = 30}},
    {100165, "夜妖符牌", kSetVerse[3], {.Critical = 30, .CriticalDmg = 200, .Atk = 200, .Magic = 200, .DmgReturn = 20}},
    {100166, "众生扳指", kSetVerse[3], {.SuckBlood = 18, .Dodge = 30, .Hp = 510, .Atk = 250, .Magic = 250, .PerSecHp = 150}},
    {100167, "无量绑腰", kSetVerse[3], {.Hp = 490, .HpRate = 250, .Speed = 30}},
    {100168, "昙华足甲", kSetVerse[3], {.SuckBlood = 20, .Hp = 520, .DmgReturn = 30}},
    {100169, "菩提龛牌", kSetVerse[3], {.AntiCriticalDmg = 300, .Atk = 300, .Magic = 300, .Speed = 30, .DmgReturn = 30}},
    {100170, "十方业障", kSetVerse[3], {.AntiCritical = 200, .AntiCriticalDmg = 200, .Hp = 533, .HpRate = 300}},
    {100171, "圣威战甲", kSetVerse[4], {.antiDebuff = 150, .antiDmgReturn = 200, .Hp = 824, .Speed = 35}},
    {100172, "无云头饰", kSetVerse[4], {.CriticalDmg = 300, .Hp = 860}},
    {100173, "琉璃织手", kSetVerse[4], {.SuckBlood = 18, .Hp = 1201, .Magic = 400, .Speed = 35, .PerSecHp = 225}},
    {100174, "佛海圣击", kSetVerse[4], {.SuckBlood = 20, .Atk = 700, .Magic = 350, .PerSecHp = 260}},
    {100175, "刀途坠饰", kSetVerse[4], {.Atk = 850, .AtkRate = 200, .Magic = 400, .MagicRate = 200, .DmgReturn = 30}},
    {100176, "明镜指环", kSetVerse[4], {.Critical = 40, .CriticalDmg = 300, .Hp = 1244, .Atk = 600, .Magic = 350, .DmgReturn = 40}},
    {100177, "伽叶束腰", kSetVerse[4], {.SuckBlood = 15, .AntiCritical = 60, .CriticalDmg = 60, .Hp = 1256}},
    {100178, "尘归长靴", kSetVerse[4], {.CriticalDmg = 50, .Hp = 1025, .HpRate = 200}},
    {100179, "天驾灵牌", kSetVerse[4], {.Atk = 400, .AtkRate = 300, .Magic = 400, .MagicRate = 300, .Speed = 35}},
    {100180, "金刚玄盾", kSetVerse[4], {.Dodge = 20, .Hp = 1212, .Speed = 35, .DmgReturn = 50}},
};

// Named weapons 100181 to 100202, and 100207 outside their run.
constexpr NamedPiece kWeapons[] = {
    {100181, "青霜剑",   "剑身如霜，寒气逼人。",                           "4014", {.Critical = 50, .AntiCriticalDmg = 350, .Atk = 50, .AtkRate = 100, .Magic = 150, .MagicRate = 100, .Speed = 35}},
    {100182, "紫电刀",   "刀光紫电，出鞘如雷。",                           "4015", {.SuckBlood = 18, .Dodge = 30, .Atk = 100, .AtkRate = 100, .Magic = 200, .MagicRate = 100}},
    {100183, "倚天剑",   "剑出鞘时天地失色，江湖中人人欲得之。",           "4016", {.antiDebuff = 150, .antiDmgReturn = 200, .HpRate = 20, .Atk = 90, .Magic = 90, .Speed = 40}},
    {100184, "龙泉剑",   "龙泉古剑，剑气如虹。",                           "4017", {.CriticalDmg = 300, .Atk = 105, .Magic = 105, .MagicDefRate = 300}},
    {100185, "湛卢剑",   "湛卢无双，仁者之剑。",                           "4018", {.SuckBlood = 20, .Atk = 120, .Magic = 120, .Speed = 40, .PerSecHp = 30}},
    {100186, "鱼肠剑",   "短小如鱼肠，专刺要害。",                         "4019", {.SuckBlood = 30, .Atk = 150, .Magic = 150, .PerSecHp = 36}},
    {100187, "干将剑",   "干将所铸，雄剑也。",                             "4020", {.Atk = 180, .Magic = 180, .DmgReturn = 50}},
    {100188, "莫邪剑",   "莫邪所铸，雌剑也。",                             "4021", {.Critical = 50, .CriticalDmg = 300, .Atk = 210, .Magic = 210, .DmgReturn = 40}},
    {100189, "太阿剑",   "太阿之威，诸侯惧之。",                           "4022", {.SuckBlood = 15, .AntiCritical = 60, .CriticalDmg = 60, .Atk = 240, .Magic = 240}},
    {100190, "纯钧剑",   "纯钧剑身如芙蓉初出。",                           "4023", {.CriticalDmg = 50, .Atk = 270, .Magic = 270}},
    {100191, "承影剑",   "承影剑影若有若无。",                             "4024", {.Atk = 300, .Magic = 300, .Speed = 40}},
    {100192, "含光剑",   "含光剑视之不可见。",                             "4025", {.Dodge = 30, .Atk = 330, .Magic = 330, .Speed = 40, .DmgReturn = 40}},
    {100193, "赤霄剑",   "赤霄剑斩白蛇而起义。",                           "4027", {.Critical = 60, .AntiCriticalDmg = 350, .Atk = 360, .Magic = 360, .Speed = 40}},
    {100194, "七星龙渊", "七星列于剑身，龙渊之名由来已久。",               "4028", {.SuckBlood = 20, .Dodge = 40, .Atk = 390, .Magic = 390, .Speed = 40}},
    {100195, "巨阙剑",   "巨阙之剑，钝而难挡。",                           "4029", {.antiDebuff = 150, .antiDmgReturn = 200, .Atk = 420, .Magic = 420, .MagicDefRate = 300}},
    {100196, "破阵霸刀", "霸刀一出，破阵如摧枯。",                         "4030", {.CriticalDmg = 300, .Atk = 450, .Magic = 450, .Speed = 50, .PerSecHp = 30}},
    {100197, "追风刀",   "刀快如风，追魂夺命。",                           "4031", {.SuckBlood = 18, .Atk = 480, .Magic = 480, .PerSecHp = 36}},
    {100198, "屠龙刀",   "屠龙宝刀，号令天下。",                           "4032", {.SuckBlood = 20, .Atk = 510, .Magic = 510, .DmgReturn = 50}},
    {100199, "金乌刀",   "金乌之刀，烈日当空。",                           "4033", {.Atk = 540, .Magic = 540, .DmgReturn = 40}},
    {100200, "偃月刀",   "偃月长刀，重若千钧。",                           "4034", {.Critical = 70, .CriticalDmg = 300, .Atk = 600, .Magic = 600}},
    {100201, "鬼头大刀", "鬼头大刀，杀气腾腾。",                           "4035", {.SuckBlood = 25, .AntiCritical = 60, .CriticalDmg = 60, .Atk = 660, .Magic = 660}},
    {100202, "传说宝刀", "江湖中口耳相传的宝刀，见过它出鞘的人寥寥无几。", "4036", {.CriticalDmg = 50, .Atk = 720, .Magic = 720, .Speed = 50}},
    {100207, "饮血宝刀", "以敌人之血淬炼的宝刀，刃口永远泛着红光。",       "4032", {.SuckBlood = 25, .Atk = 260, .Magic = 260, .Speed = 60, .DmgReturn = 50, .PerSecHp = 50, .DmgSplit = 10}},
};

}  // namespace

// Builds the equipment table block by block: starter set, graded pieces, sets, named weapons,
// pieces without stats, and last the weapon 100207. Added in this order the ids run from 100001 to
// 100207, ascending and without a gap. Each loop turns the id into slot and tier by its own
// block's rule, so a row belongs in the array whose rule fits its id.
void ConfigData::Item() {
    // The count is the sum of the blocks: 10 starter pieces, 120 graded, 50 in sets, 22 weapons, 4
    // without stats and the last weapon make 207. Adding a row to any array means raising it.
    auto& table = NewTable<PlanTable::Item>(207);

    // Starter pieces stand outside the tiers and get -1 as theirs, which no other block uses.
    // Their yield is the same for all ten slots.
    for (const Piece& p : kStarter) {
        // The last digits of the id are the slot itself: 100004 is slot 4, the weapon, and 100010
        // is slot 10, the shield.
        const int slot = p.Id - 100000;
        // Icon number 1 of each slot belongs to this set, which is why the graded pieces start at
        // number 2. The yield list is a temporary that lives until the call ends, long enough for
        // Uniform to copy it.
        table.Add(Uniform(p.Id, slot, -1, {"3000#100", "9993#1"}, p.Name, p.explain, Icon(slot, 1), p.stats));
    }

    // Selling yields nothing; decomposing yields b, 3b, 15b and 30b gold and stones, b rising with the tier. The
    // tier-1 clothes alone yield from 38.
    static constexpr int kGold[12] = {43, 52, 65, 72, 84, 96, 102, 122, 135, 152, 168, 188};
    // The rows are grouped by slot, twelve tiers to each, so slot and tier are the quotient and
    // remainder of the distance from the first id. The gold depends on the tier and not on the
    // slot, with one exception among the clothes.
    for (const Piece& p : kGraded) {
        // Integer division drops the tier: 100058 is 47 past the first id, 47 / 12 is 3, so the
        // slot is 4.
        const int slot = (p.Id - 100011) / 12 + 1;
        // The remainder gives the tier, from 1 to 12: for 100058, 47 % 12 is 11 and the tier is
        // 12, the top weapon of the block.
        const int tier = (p.Id - 100011) % 12 + 1;
        // The exception is tested by id, not by tier, so the other nine tier-1 pieces keep 43. The
        // tier counts from 1 and the array from 0, hence the subtraction.
        const int b = p.Id == 100011 ? 38 : kGold[tier - 1];
        // Prefix of the gold entries; the amount is appended as text after the separator. For b =
        // 43 the four entries read 3000#43, 3000#129, 3000#645 and 3000#1290.
        const std::string g = "3000#";
        // Items 100105 and 100106, two boots of the upper tiers, are stored with item type 0.
        const int itemType = p.Id == 100105 || p.Id == 100106 ? 0 : 2;
        // The first, empty list is the selling yield; the four after it are the decomposing yields
        // in rising order, and the stones come in only with the third. In the fourth, tiers up to
        // 8 name 9998#1 twice, as two entries of one each, and from tier 9 on the second of them
        // becomes 9996#1. Tier 8 with b = 122 gives 122, 366, 1830 and 3660 gold. The icon number
        // is the tier plus one, since number 1 is the starter piece: tier 12 shows number 13.
        table.Add(Make(p.Id, itemType, slot, -1, {}, {g + std::to_string(b)}, {g + std::to_string(3 * b)},
                       {g + std::to_string(15 * b), "9998#1"},
                       {g + std::to_string(30 * b), "9998#1", tier <= 8 ? "9998#1" : "9996#1", "9997#1"}, tier, p.Name,
                       p.explain, Icon(slot, tier + 1), p.stats));
    }

    // Indexed by set and then by slot, both from 0. A table is used because the split is uneven:
    // the first three sets span three tiers each, divided 3, 4 and 3 over the slots, and the last
    // two span two tiers, five slots each. Sets 4 and 5 overlap at tier 11, so a tier does not
    // tell the set.
    static constexpr int kSetTier[5][10] = {{1, 1, 1, 2, 2, 2, 2, 3, 3, 3},       {4, 4, 4, 5, 5, 5, 5, 6, 6, 6},
                                            {7, 7, 7, 8, 8, 8, 8, 9, 9, 9},       {10, 10, 10, 10, 10, 11, 11, 11, 11, 11},
                                            {11, 11, 11, 11, 11, 12, 12, 12, 12, 12}};
    // One list per set, whatever the tier of the piece, so the ten pieces of a set yield alike
    // while the gold climbs from 200 to 1800. Being static, the lists are built on the first call
    // only; Uniform takes them by reference and copies them, so they stay whole for the next
    // piece.
    static const Texts kSetYield[5] = {{"3000#200", "9995#1", "9993#1"},
                                       {"3000#300", "9993#1", "9993#1"},
                                       {"3000#600", "9993#1", "9994#1"},
                                       {"3000#1200", "9993#1", "9994#1"},
                                       {"3000#1800", "9993#1", "9995#1"}};
    // Works like the graded loop, but with ten slots to a set and the slot in the remainder
    // instead of the quotient, because the rows here are grouped by set.
    for (const Piece& p : kSets) {
        // Counts from 0, one less than the set's number in the id rule, so that it can index the
        // two tables directly. Ids 100131 to 100180 give 0 to 4; an id beyond them would read past
        // both tables.
        const int set = (p.Id - 100131) / 10;
        // Counts from 1 like the slot column, so the tier lookup takes one off again. Id 100155 is
        // 24 past the first: set index 2, slot 5, and tier 8 from the third row of the table.
        const int slot = (p.Id - 100131) % 10 + 1;
        // Set 1 wears the starter icons; sets 2 to 5 those of the graded pieces of tiers 6 to 9.
        const int n = set == 0 ? 1 : set + 6;
        // The icon follows the set and the tier follows the table, so the two need not agree.
        // Shield 100180 is of tier 12 but has n = 10 and shows 00110, the icon of the tier-9
        // graded shield.
        table.Add(Uniform(p.Id, slot, kSetTier[set][slot - 1], kSetYield[set], p.Name, p.explain, Icon(slot, n), p.stats));
    }

    // Tier 1, two weapons each of tiers 2 to 11, then tier 12.
    auto weaponTier = [](int32_t id) { return id == 100181 ? 1 : id == 100202 ? 12 : (id - 100180) / 2 + 1; };
    // These ids say nothing of the slot, so it is passed as 4 for all of them; a named piece for
    // another slot cannot go into this array.
    for (const NamedPiece& p : kWeapons) {
        // The row is held back so that 100203 to 100206 come first and the ids stay ascending. The
        // tier rule does not fit it either: (100207 - 100180) / 2 + 1 would be 14, above the
        // highest tier of 12.
        if (p.Id == 100207) continue;
        // Integer division pairs neighbouring ids: 100182 and 100183 both get tier 2, 100184 gets
        // 3, and 100201 gets 21 / 2 + 1 = 11. The yield does not grow with the tier, so the first
        // and the last weapon of the run give the same.
        table.Add(Uniform(p.Id, 4, weaponTier(p.Id), {"3000#2000", "9994#1"}, p.Name, p.explain, p.Icon, p.stats));
    }

    // Pieces without stats.
    //                 Id      slot tier  yield                      Name        explain                                      Icon
    table.Add(Uniform(100203, 5,   4,    {"3000#3000", "9994#1"}, "秘魔灵珠", "魔教秘藏的灵珠，只可观赏，别无他用。",   "5014", {}));
    // The empty braces leave all stats at zero. Slot, tier and icon are written out because no
    // rule ties them to the id; the icon takes number 14, the next after the graded belts, which
    // end at 7013.
    table.Add(Uniform(100204, 7,   6,    {"3000#3000", "9994#1"}, "七星刚带", "缀有七星的腰带，华而不实。",             "7014", {}));
    // Slot and icon have to be kept in step by hand: the leading 9 of the icon is the slot given
    // in the second argument.
    table.Add(Uniform(100205, 9,   7,    {"3000#3000", "9994#1"}, "镔铁印章", "镔铁铸成的印章，只是一件信物。",         "9014", {}));
    // The second piece for slot 9 in this group, so its icon moves on to number 15. It differs
    // from the one above in tier as well, 12 against 7.
    table.Add(Uniform(100206, 9,   12,   {"3000#3000", "9994#1"}, "天铁玺印", "天外陨铁所铸的玺印，据说另有用途。",     "9015", {}));

    // Taken by position, while the loop above skips it by id, so 100207 has to remain the final
    // row of the array. A weapon appended after it would be added twice, once by the loop and once
    // here, and 100207 not at all. New rows go before it.
    const NamedPiece& last = kWeapons[std::size(kWeapons) - 1];
    // Tier 10 is given by hand in place of the weapon rule; slot and yield are those of the other
    // named weapons. Its row is the only one in the arrays to set DmgSplit, which reaches the
    // table through the same Stats path as the rest.
    table.Add(Uniform(last.Id, 4, 10, {"3000#2000", "9994#1"}, last.Name, last.explain, last.Icon, last.stats));
}
