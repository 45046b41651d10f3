#pragma once

#include <memory>
#include <vector>

#include "data/json/j_token.h"

namespace Tarn::Data::Json {

/// An object or an array. Wherever one is given no token to store, it stores a new JNull.
///
/// Only a collection hands out references to itself, so only a collection keeps the weak reference that this takes:
/// leaves, which are most of a document, stay smaller and are freed without touching a shared count.
class JCollection : public JToken, public std::enable_shared_from_this<JCollection> {
public:
    /// The child tokens in order. It is a copy, so the collection may be changed while it is walked.
    virtual std::vector<JTokenPtr> Children() const = 0;

    JTokenPtr Get(std::string_view path) const override;

    JCollectionPtr AsCollection() override { return Self<JCollection>(); }
    JCollectionPtr GetCollection() override { return AsCollection(); }
    JCollectionPtr OptCollection(JCollectionPtr) override { return AsCollection(); }

protected:
    using JToken::JToken;

    /// This collection as the class `T` that it is.
    template <class T>
    JPtr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// Room made along with the first child, which saves growing one child at a time most of its reallocations.
    static constexpr std::size_t kFirstCapacity = 4;
};

}  // namespace Tarn::Data::Json
