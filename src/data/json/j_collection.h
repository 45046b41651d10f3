#pragma once

#include <vector>

#include "data/json/j_token.h"

namespace Tarn::Data::Json {

/// An object or an array. Wherever one is given no token to store, it stores a new JNull.
class JCollection : public JToken {
public:
    /// The child tokens in order. It is a copy, so the collection may be changed while it is walked.
    virtual std::vector<JTokenPtr> Children() const = 0;

    JTokenPtr Get(std::string_view path) const override;

    JCollectionPtr AsCollection() override { return Self<JCollection>(); }
    JCollectionPtr GetCollection() override { return AsCollection(); }
    JCollectionPtr OptCollection(JCollectionPtr) override { return AsCollection(); }

protected:
    using JToken::JToken;

    /// Room made along with the first child, which saves a parse most of its reallocations.
    static constexpr std::size_t kFirstCapacity = 4;
};

}  // namespace Tarn::Data::Json
