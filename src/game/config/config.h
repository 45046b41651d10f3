#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"

namespace GameConfig {

/// A row of a table.
class IConfig {
public:
    virtual ~IConfig() = default;

    /// Unique within its table.
    virtual int id() const = 0;

    static void Describe(Core::TypeBuilder<IConfig>& type);
};

/// A table of rows made by a designer. ConfigManager loads it and calls Init; until then it has no rows.
class Config : public Engine::DataAsset {
public:
    using Rows = std::vector<std::shared_ptr<IConfig>>;

    virtual Rows::const_iterator begin() const { return datas_.begin(); }
    virtual Rows::const_iterator end() const { return datas_.end(); }

    /// The rows as the asset holds them.
    virtual Rows GetList() const = 0;

    /// Builds `Dic` and `datas`. Where the first row's class has a subclass in its own module, each row is replaced by
    /// one of that subclass with the same values. A null row keeps its place but has no id.
    /// Throws ArgumentError when an id comes twice, and then changes nothing.
    void Init();

    const Rows& datas() const { return datas_; }
    int Count() const { return static_cast<int>(datas_.size()); }

    /// The row with that id, or null.
    std::shared_ptr<IConfig> operator[](int id) const;

    static void Describe(Core::TypeBuilder<Config>& type);

    std::unordered_map<int, std::shared_ptr<IConfig>> Dic;

private:
    Rows datas_;
};

/// A table whose rows are of class T. On an empty one every lookup gives null.
template <class T>
class ConfigOf : public Config {
public:
    using Row = std::shared_ptr<T>;
    using Test = std::function<bool(const Row&)>;

    /// All rows in order, as T.
    std::vector<Row> GetEnumerator() const { return InOrder(false); }

    Row operator[](int id) const { return std::dynamic_pointer_cast<T>(Config::operator[](id)); }

    Row GetOrLast(int id) const {
        const Row row = (*this)[id];
        return row ? row : LastOf(InOrder(false));
    }

    /// The first row that passes, else the last row.
    Row FindOrLast(const Test& func) const { return FirstOrLastOf(InOrder(false), func); }

    /// The same, skipping null rows; with `Reverse`, from the end toward the first row.
    Row SelectFirstOrLast(const Test& selecter, bool Reverse = false) const {
        return FirstOrLastOf(InOrder(Reverse), [&](const Row& row) { return row && selecter(row); });
    }

    /// Every row that passes. Null rows are tested too.
    std::vector<Row> FindItems(const Test& func, bool Reverse = false) const {
        std::vector<Row> found;
        for (const Row& row : InOrder(Reverse)) {
            if (func(row)) found.push_back(row);
        }
        return found;
    }

private:
    std::vector<Row> InOrder(bool reverse) const {
        std::vector<Row> rows;
        for (const auto& row : datas()) rows.push_back(std::dynamic_pointer_cast<T>(row));
        if (reverse) std::reverse(rows.begin(), rows.end());
        return rows;
    }

    static Row LastOf(const std::vector<Row>& rows) { return rows.empty() ? nullptr : rows.back(); }

    static Row FirstOrLastOf(const std::vector<Row>& rows, const Test& test) {
        const auto found = std::find_if(rows.begin(), rows.end(), test);
        return found == rows.end() ? LastOf(rows) : *found;
    }
};

/// A marker that puts a described type or member in a named group.
struct GroupName {
    explicit GroupName(std::string name) : Name(std::move(name)) {}

    static void Describe(Core::TypeBuilder<GroupName>& type);

    std::string Name;
};

}  // namespace GameConfig
