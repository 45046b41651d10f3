#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/core/text_table.h"

/// Comma-separated tables in UTF-8. Reading splits at every comma and knows nothing of quotes, so a saved table reads
/// back as it was only if no cell holds a comma, a quote or a line break. File errors are Core::IoError.
namespace CSVFileHelper {

/// Replaces the file, creating its folder if need be: a byte-order mark, the column names, then a line for each row.
void SaveCSV(const Core::TextTable& dt, const std::filesystem::path& fullPath);

/// The first line names the columns; Core::ArgumentError if two are alike. A line whose first field is empty is left
/// out. The rows keep the order of the text, and the table's view sorts them by the first column.
Core::TextTable CSV2DataTable(std::string_view text);
Core::TextTable CSV2DataTableByPath(const std::filesystem::path& filePath);

/// The fields of every line whose first field is not empty.
std::vector<std::vector<std::string>> CSV2Array(std::string_view text);

/// Sets the text, int, float and bool fields of `obj` that are named like a column, private ones too, from row
/// `lineNum`. An empty cell leaves its field alone; one that does not convert logs an error.
void OverrideObject(const Core::TextTable& table, Core::Instance obj, int lineNum);

}  // namespace CSVFileHelper
