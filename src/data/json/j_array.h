#pragma once

#include <functional>
#include <vector>

#include "data/json/j_collection.h"

namespace Tarn::Data::Json {

/// A JSON array. Searches compare with JToken::Equals.
class JArray final : public JCollection {
public:
    JArray() : JCollection(JType::Array) {}

    template <class Sequence>
    explicit JArray(const Sequence& sequence) : JArray() {
        AddRange(sequence);
    }

    /// The root of `text` if it is an array, else none. Throws as JToken::Parse does.
    static JArrayPtr Parse(std::string_view text);

    /// The root of `text` if it parses and is an array; else a new empty array, or `def`.
    static JArrayPtr OptParse(std::string_view text);
    static JArrayPtr OptParse(std::string_view text, JArrayPtr def);

    /// A new array of `convert(item)` for every item.
    template <class Sequence, class Convert>
    static JArrayPtr From(const Sequence& sequence, Convert convert) {
        JArrayPtr array = New<JArray>();
        for (const auto& item : sequence) array->Add(convert(item));
        return array;
    }

    /// These throw JIndexOutOfRangeException. A name must be the text of an index.
    JTokenPtr operator[](int index) const override;
    void Set(int index, JTokenPtr value) override;
    JTokenPtr operator[](std::string_view name) const override;
    void Set(std::string_view name, JTokenPtr value) override;

    int Count() const override { return static_cast<int>(_list.size()); }

    /// None if the array is empty.
    JTokenPtr First() const { return _list.empty() ? nullptr : _list.front(); }
    JTokenPtr Last() const { return _list.empty() ? nullptr : _list.back(); }

    void Add(JTokenPtr item);

    /// Appends JToken::Create of every item, or nothing at all if one of them fails.
    template <class Sequence>
    void AddRange(const Sequence& sequence) {
        for (JTokenPtr& token : CreateEach(sequence)) Add(std::move(token));
    }

    /// These throw Core::ArgumentRangeError for a bad index.
    void Insert(int index, JTokenPtr item);
    void RemoveAt(int index);

    /// Removes the first equal element, and tells whether there was one.
    bool Remove(const JTokenPtr& item);
    void Clear() { _list.clear(); }

    /// -1 if no element is equal.
    int IndexOf(const JTokenPtr& item) const;
    bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }

    /// `convert` of every element; empty without a `convert`.
    template <class T>
    std::vector<T> ToList(const std::function<T(const JTokenPtr&)>& convert) const {
        std::vector<T> list;
        for (int i = 0; convert && i < Count(); ++i) list.push_back(convert((*this)[i]));
        return list;
    }

    /// As ToList, but Count default values without a `convert`.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JTokenPtr&)>& convert) const {
        return convert ? ToList(convert) : std::vector<T>(_list.size());
    }

    /// Walks the elements in place; the array must not change meanwhile.
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    std::vector<JTokenPtr> Children() const override { return _list; }

    JArrayPtr AsArray() override { return Self<JArray>(); }
    JArrayPtr GetArray() override { return AsArray(); }
    JArrayPtr OptArray(JArrayPtr) override { return AsArray(); }

    void Write(JsonWriter& writer) const override;

private:
    friend class TreeBuilder;

    std::size_t Position(int index) const;

    std::vector<JTokenPtr> _list;
};

}  // namespace Tarn::Data::Json
