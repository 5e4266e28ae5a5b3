// One table on its own: lookups over close and spread ids, and the rows that stop a build.
#include <gtest/gtest.h>

#include "tables/config_base.h"
#include "tables/table.h"

namespace {

struct Row : PlanTable::ConfigBase {
    static constexpr const char* kTableName = "Row";
    int value = 0;
};

PlanTable::Table<Row> Build(std::initializer_list<int32_t> ids) {
    PlanTable::Table<Row> table;
    table.Reserve(ids.size());
    int value = 0;
    for (int32_t id : ids) table.Add({{id}, ++value});
    table.Seal();
    return table;
}

TEST(Table, FindsRowsByIdWhetherIdsLieCloseOrFarApart) {
    for (const auto& ids : {std::initializer_list<int32_t>{3, 1, 2, -1}, {5, 2000000000, -2000000000, 40000}}) {
        const auto table = Build(ids);
        int value = 0;
        for (int32_t id : ids) {
            const Row* row = table.Find(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->value, ++value);
        }
        for (int32_t absent : {0, 4, 6, 39999, INT32_MAX, INT32_MIN}) EXPECT_EQ(table.Find(absent), nullptr) << absent;
        EXPECT_EQ(table.Rows().front().Id, *ids.begin());
        EXPECT_EQ(table.RowCount(), ids.size());
    }
}

TEST(Table, AnIdTwiceOrARowCountOtherThanDeclaredStopsTheBuild) {
    EXPECT_THROW(Build({1, 2, 1}), PlanTable::DataError);

    PlanTable::Table<Row> shorter;
    shorter.Reserve(2);
    shorter.Add({{1}, 0});
    EXPECT_THROW(shorter.Seal(), PlanTable::DataError);

    PlanTable::Table<Row> longer;
    longer.Reserve(1);
    longer.Add({{1}, 0});
    EXPECT_THROW(longer.Add({{2}, 0}), PlanTable::DataError);
}

}  // namespace
