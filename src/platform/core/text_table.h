#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// A table in memory: named columns, and rows of text cells. A cell that was never set is empty.
/// A row or column number outside the table throws IndexError, and an unknown column name ArgumentError.
class TextTable {
public:
    /// Appends a column of empty cells. Throws ArgumentError if the name is taken.
    void AddColumn(std::string name);

    /// Appends a row. Cells beyond the last column are dropped, and missing ones are empty.
    void AddRow(std::vector<std::string> cells = {});

    const std::vector<std::string>& Columns() const { return columns_; }
    int ColumnIndex(std::string_view name) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::string>& Row(int row) const;

    const std::string& Cell(int row, int column) const;
    const std::string& Cell(int row, std::string_view column) const { return Cell(row, ColumnIndex(column)); }
    void SetCell(int row, int column, std::string text);

    /// The row numbers in the order of `viewSort`. Cells compare byte by byte, and equal ones keep their order.
    std::vector<int> View() const;

    /// A column name followed by " asc" or " desc"; empty for the order of the rows. It never moves a row.
    std::string viewSort;

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace Core
