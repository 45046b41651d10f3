#include "data/util/csv_file_helper.h"

#include <algorithm>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace CSVFileHelper {
namespace {

using Fields = std::vector<std::string>;

std::string Quoted(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    return '"' + Core::Text::Replace(cell, "\"", "\"\"") + '"';
}

/// A line ends at a line feed, a carriage return, or both.
std::vector<Fields> SplitLines(std::string_view text) {
    std::vector<Fields> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        lines.push_back(Core::Text::Split(line, ','));
        text.remove_prefix(line.size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

bool IsSkipped(const Fields& line) {
    return line.front().empty();
}

/// Null if the text does not convert, or the type is not one that a cell can hold.
Core::Value ParseValue(const Core::Type& t, const std::string& strV) {
    if (t == Core::TypeOf<std::string>() || t == Core::TypeOf<std::optional<std::string>>()) return strV;
    if (t == Core::TypeOf<int>()) return Core::Number::TryParse<int>(strV);
    if (t == Core::TypeOf<float>()) return Core::Number::TryParse<float>(strV);
    if (t == Core::TypeOf<bool>()) return Core::Number::TryParse<bool>(strV);
    return {};
}

}  // namespace

void SaveCSV(const Core::TextTable& dt, const std::filesystem::path& fullPath) {
    std::string text = std::string(Core::Text::kByteOrderMark) + Core::Text::Join(dt.Columns(), ",") + '\n';
    for (int row = 0; row < dt.RowCount(); ++row) {
        Fields cells = dt.Row(row);
        std::transform(cells.begin(), cells.end(), cells.begin(), Quoted);
        text += Core::Text::Join(cells, ",") + '\n';
    }
    Core::File::WriteAtomic(fullPath, Core::AsBytes(text));
}

Core::TextTable CSV2DataTable(std::string_view text) {
    Core::TextTable table;
    std::vector<Fields> lines = SplitLines(text);
    if (lines.empty()) return table;

    for (const std::string& name : lines.front()) table.AddColumn(name);
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (!IsSkipped(*line)) table.AddRow(std::move(*line));
    }
    if (lines.size() > 1) table.viewSort = table.Columns().front() + " asc";
    return table;
}

Core::TextTable CSV2DataTableByPath(const std::filesystem::path& filePath) {
    return CSV2DataTable(Core::File::ReadText(filePath));
}

std::vector<Fields> CSV2Array(std::string_view text) {
    std::vector<Fields> lines = SplitLines(text);
    std::erase_if(lines, IsSkipped);
    return lines;
}

void OverrideObject(const Core::TextTable& table, Core::Instance obj, int lineNum) {
    if (!obj) throw Core::ArgumentNullError("obj");
    const Fields& cells = table.Row(lineNum);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const Core::DataMember* field = obj.GetType()->FindDataMember(table.Columns()[column]);
        if (!field || !field->IsField() || field->IsStatic() || cells[column].empty()) continue;

        const Core::Value value = ParseValue(field->ValueType(), cells[column]);
        if (value.IsNull()) {
            Core::Log::Error("can't override value : " + field->Name());
        } else {
            field->Set(obj, value);
        }
    }
}

}  // namespace CSVFileHelper
