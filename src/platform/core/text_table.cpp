/*
 * Keeps a table as a list of column names and a list of rows, and finds cells by checked numbers.
 * Sorting leaves the rows where they are: View works out a list of row numbers afresh on each
 * call.
 */
#include "platform/core/text_table.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "platform/core/error.h"

namespace Core {
namespace {

bool RemoveSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

}  // namespace

void TextTable::AddColumn(std::string name) {
    if (std::find(columns_.begin(), columns_.end(), name) != columns_.end()) {
        throw ArgumentError(fmt::format("The table already has a column named '{}'", name));
    }
    columns_.push_back(std::move(name));
    // Together with the resize in AddRow, this keeps each row as long as columns_. Cell and
    // SetCell rely on it when they check a column number against columns_ alone.
    for (auto& row : rows_) row.emplace_back();
}

void TextTable::AddRow(std::vector<std::string> cells) {
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
}

int TextTable::ColumnIndex(std::string_view name) const {
    const auto found = std::find(columns_.begin(), columns_.end(), name);
    if (found == columns_.end()) throw ArgumentError(fmt::format("The table has no column named '{}'", name));
    return static_cast<int>(found - columns_.begin());
}

const std::vector<std::string>& TextTable::Row(int row) const {
    return rows_[CheckIndex(row, rows_.size())];
}

const std::string& TextTable::Cell(int row, int column) const {
    return Row(row)[CheckIndex(column, columns_.size())];
}

void TextTable::SetCell(int row, int column, std::string text) {
    rows_[CheckIndex(row, rows_.size())][CheckIndex(column, columns_.size())] = std::move(text);
}

std::vector<int> TextTable::View() const {
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    if (viewSort.empty()) return order;

    std::string_view name = viewSort;
    // At most one suffix is removed: "Price desc" leaves "Price" and sorts descending, while a
    // bare "Price" sorts ascending.
    const bool descending = !RemoveSuffix(name, " asc") && RemoveSuffix(name, " desc");
    const int column = ColumnIndex(name);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending swaps the operands instead of negating the result, so equal cells still
        // compare as equal and the stable sort keeps their rows in order.
        return descending ? Cell(b, column) < Cell(a, column) : Cell(a, column) < Cell(b, column);
    });
    return order;
}

}  // namespace Core
