#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/json/j_collection.h"

namespace Tarn::Data::Json {

/// A JSON object. Members keep the order in which their names were first added, except that a new name takes the place
/// of the member removed last, if that is still free. An index stands for the name with its decimal text.
class JObject final : public JCollection {
    /// A place is free when it has no token.
    struct Place {
        std::string name;
        JTokenPtr token;
    };

public:
    /// One side of the members, in order. It shows the object as it is at each step, so the object must outlive it,
    /// and may change during a walk.
    template <auto kSide>
    class View {
    public:
        View begin() const { return View(*places_, 0); }
        std::default_sentinel_t end() const { return {}; }

        auto operator*() const { return places_->at(at_).*kSide; }
        View& operator++() { return *this = View(*places_, at_ + 1); }
        bool operator==(std::default_sentinel_t) const { return at_ >= places_->size(); }

    private:
        friend class JObject;
        View(const std::vector<Place>& places, std::size_t from) : places_(&places), at_(from) {
            while (at_ < places.size() && !places[at_].token) ++at_;
        }

        const std::vector<Place>* places_;
        std::size_t at_;
    };

    JObject() : JCollection(JType::Object) {}

    /// The root of `text` if it is an object, else none. Throws as JToken::Parse does.
    static JObjectPtr Parse(std::string_view text);

    /// The root of `text` if it parses and is an object; else a new empty object, or `def`.
    static JObjectPtr OptParse(std::string_view text);
    static JObjectPtr OptParse(std::string_view text, JObjectPtr def);

    /// The member, or a new JNone that carries the name.
    JTokenPtr operator[](std::string_view name) const override;
    JTokenPtr operator[](int index) const override { return (*this)[std::to_string(index)]; }

    /// Adds or replaces the member, and sets the token's Name.
    void Set(std::string_view name, JTokenPtr value) override;
    void Set(int index, JTokenPtr value) override { Set(std::to_string(index), std::move(value)); }
    void Add(std::string_view name, JTokenPtr value) { Set(name, std::move(value)); }

    /// Does nothing if there is no such member.
    void Remove(std::string_view name);

    int Count() const override { return static_cast<int>(_dict.size() - free_places_.size()); }

    View<&Place::name> Keys() const { return {_dict, 0}; }

    /// Walks the member tokens.
    View<&Place::token> begin() const { return {_dict, 0}; }
    std::default_sentinel_t end() const { return {}; }
    std::vector<JTokenPtr> Children() const override;

    JObjectPtr AsObject() override { return Self<JObject>(); }
    JObjectPtr GetObject() override { return AsObject(); }
    JObjectPtr OptObject(JObjectPtr) override { return AsObject(); }

    void Write(JsonWriter& writer) const override;

private:
    friend class TreeBuilder;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Index = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

    /// Set, with a token that is there.
    void Put(std::string name, JTokenPtr value);

    std::optional<std::size_t> Find(std::string_view name) const;
    std::size_t TakePlace();

    std::vector<Place> _dict;
    std::vector<std::size_t> free_places_;
    std::unique_ptr<Index> index_;  ///< Only a large object has one; a small one is quicker to scan.
};

}  // namespace Tarn::Data::Json
