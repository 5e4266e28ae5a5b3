// One design table: its records in the order the builder added them, and an id index that never allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PlanTable {

// A row or table that breaks the rules every table keeps (unique ids, the declared row count) stops building.
class DataError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// What every table tells without its record type: the registry lists tables by name through this.
class TableBase {
  public:
    virtual ~TableBase() = default;
    virtual std::string_view Name() const = 0;
    virtual std::size_t RowCount() const = 0;
};

template <class T>
class Table final : public TableBase {
  public:
    std::string_view Name() const override { return T::kTableName; }
    std::size_t RowCount() const override { return rows.size(); }

    // Room for exactly the table's rows: records never move once added, so readers may keep pointers to them.
    void Reserve(std::size_t count) {
        rows.clear();
        rows.reserve(count);
        declared = count;
    }

    T& Add(T row) {
        if (rows.size() == declared) {
            throw DataError(std::string(T::kTableName) + ": more rows than declared");
        }
        return rows.emplace_back(std::move(row));
    }

    // Checks the ids and builds the index; called once, after the builder has added every row.
    void Seal() {
        if (rows.size() != declared) throw DataError(std::string(T::kTableName) + ": fewer rows than declared");
        sorted.clear();
        dense.clear();
        sorted.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) sorted.emplace_back(rows[i].Id, static_cast<int32_t>(i));
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            if (sorted[i].first == sorted[i - 1].first) {
                throw DataError(std::string(T::kTableName) + ": id " + std::to_string(sorted[i].first) + " twice");
            }
        }
        if (sorted.empty()) return;
        low = sorted.front().first;
        const int64_t span = int64_t{sorted.back().first} - low + 1;
        // The tables number their rows closely: a direct slot per id is the fastest index, and even the goods, whose
        // ids spread over 9000 numbers, take only 36 kB for it. A table spread wider is searched by halves.
        if (span <= std::max<int64_t>(int64_t(4 * rows.size() + 64), 16384)) {
            dense.assign(static_cast<std::size_t>(span), -1);
            for (const auto& [id, index] : sorted) dense[static_cast<std::size_t>(int64_t{id} - low)] = index;
            sorted.clear();
            sorted.shrink_to_fit();
        }
    }

    // The record with this id, or null.
    const T* Find(int32_t id) const noexcept {
        if (!dense.empty()) {
            const int64_t slot = int64_t{id} - low;
            if (slot < 0 || slot >= int64_t(dense.size())) return nullptr;
            const int32_t index = dense[static_cast<std::size_t>(slot)];
            return index < 0 ? nullptr : &rows[static_cast<std::size_t>(index)];
        }
        const auto at = std::lower_bound(sorted.begin(), sorted.end(), std::pair<int32_t, int32_t>{id, INT32_MIN});
        if (at == sorted.end() || at->first != id) return nullptr;
        return &rows[static_cast<std::size_t>(at->second)];
    }

    // Every record in the order the builder added them.
    std::span<const T> Rows() const noexcept { return rows; }

  private:
    std::vector<T> rows;
    std::size_t declared = 0;
    int32_t low = 0;
    std::vector<int32_t> dense;
    std::vector<std::pair<int32_t, int32_t>> sorted;
};

}  // namespace PlanTable
