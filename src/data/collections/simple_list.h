#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "data/collections/simple_comparer.h"
#include "data/collections/simple_enumerator.h"
#include "data/collections/untyped_list.h"
#include "platform/core/log.h"

namespace Tarn::Data {

/// A growable list that may be changed while it is walked. Each walk borrows an enumerator from a fixed pool, so it
/// allocates nothing, and only as many walks as the pool holds can be under way at once. For one thread.
///
/// T must be copyable; `T()` is its empty value.
template <class T>
class SimpleList : public UntypedList {
public:
    static constexpr int kFirstCapacity = 10;
    static constexpr int kSmallestPool = 5;

    SimpleList() : SimpleList(kSmallestPool) {}

    /// `capacity` sizes the pool of enumerators, not the store of elements.
    explicit SimpleList(int capacity) { Init(capacity); }

    /// A copy has a pool of its own.
    SimpleList(const SimpleList& other) : UntypedList(other) {
        Init(static_cast<int>(other.enumerators_.size()));
        AddRange(other);
    }
    SimpleList& operator=(const SimpleList& other) {
        if (this == &other) return *this;
        Clear();
        AddRange(other);
        return *this;
    }

    int Count() const final { return length_; }

    /// How many elements fit before the store doubles. It never shrinks.
    int Capacity() const { return capacity_; }

    /// Throws Core::IndexError for a bad index.
    T& operator[](int index) { return items_[Core::CheckIndex(index, length_)]; }
    const T& operator[](int index) const { return items_[Core::CheckIndex(index, length_)]; }

    void Add(T element) {
        IncreaseCapacity();
        items_[length_++] = std::move(element);
    }

    /// Adding a list to itself doubles it.
    template <class Collection>
    void AddRange(const Collection& collection) {
        if constexpr (std::is_base_of_v<SimpleList, Collection>) {
            for (int i = 0, count = collection.Count(); i < count; ++i) Add(collection[i]);
        } else {
            for (const auto& element : collection) Add(element);
        }
    }

    /// An index past the end appends. A negative one changes nothing and gives false.
    bool Insert(int index, T element) {
        if (index < 0) return false;
        Add(std::move(element));
        if (index < length_) std::rotate(Begin() + index, End() - 1, End());
        return true;
    }

    /// -1 when no element is equal.
    int IndexOf(const T& element) const {
        const T* found = std::find(Begin(), End(), element);
        return found == End() ? -1 : static_cast<int>(found - Begin());
    }
    int FirstIndexOf(const T& element) const { return IndexOf(element); }
    int LastIndexOf(const T& element) const {
        int index = length_ - 1;
        while (index >= 0 && !(items_[index] == element)) --index;
        return index;
    }
    bool Contains(const T& element) const { return IndexOf(element) >= 0; }

    /// The first element that satisfies `predicate`, or the empty value.
    template <class Predicate>
    T Find(Predicate predicate) const {
        for (int i = 0; i < length_; ++i) {
            if (predicate(items_[i])) return (*this)[i];
        }
        return T();
    }

    template <class Predicate>
    SimpleList FindAll(Predicate predicate) const {
        SimpleList found;
        for (int i = 0; i < length_; ++i) {
            if (predicate(items_[i])) found.Add((*this)[i]);
        }
        return found;
    }

    void Clear() final { RemoveAllFrom(0); }

    /// Removes the first equal element, and tells whether there was one.
    bool Remove(const T& element) {
        const int index = IndexOf(element);
        RemoveAt(index);
        return index >= 0;
    }

    /// Ignores a bad index. The slot that falls free keeps its content until it is reused.
    void RemoveAt(int index) final {
        if (index < 0 || index >= length_) return;
        std::copy(Begin() + index + 1, End(), Begin() + index);
        --length_;
    }

    /// Removes and returns the last element; the empty value if there is none.
    T RemoveEnd() { return length_ == 0 ? T() : std::exchange(items_[--length_], T()); }

    /// Removes the elements from `index` on and returns how many they were; -1 for a bad index.
    int RemoveAllFrom(int index) {
        if (index < 0 || index >= length_) return -1;
        const int removed = length_ - index;
        while (length_ > index) RemoveEnd();
        return removed;
    }

    /// Not stable. Throws Core::ArgumentNullError without a comparison; if that throws, the list stays as it was.
    void Sort(Comparison<T> comparison) {
        if (!comparison) throw Core::ArgumentNullError("comparison");
        // Unlike std::sort, a heap sort stays inside the array even if the comparison contradicts itself.
        const SimpleComparer<T> comparer(std::move(comparison));
        std::vector<T> sorted = ToArray();
        std::make_heap(sorted.begin(), sorted.end(), std::cref(comparer));
        std::sort_heap(sorted.begin(), sorted.end(), std::cref(comparer));
        std::move(sorted.begin(), sorted.end(), Begin());
    }

    /// The store itself: Capacity slots, of which the first Count are elements. It lapses when the list grows.
    std::span<T> GetAllItems() { return {Begin(), static_cast<std::size_t>(capacity_)}; }

    std::vector<T> ToArray() const { return std::vector<T>(Begin(), End()); }

    /// Throws Core::ArgumentError, having copied nothing, unless all the elements fit from `index` on.
    void CopyTo(std::span<T> array, int index) const {
        RequireRoom(array.size(), index);
        std::copy(Begin(), End(), array.begin() + index);
    }

    /// The pool slot at which the next GetEnumerator starts looking for an idle enumerator: one past where the last
    /// search started, or the slot that the last Dispose freed. Always in 0 to the pool size - 1.
    int MayIdleIndex() const { return may_idle_index_; }

    /// Lends an idle enumerator until its Dispose. If there is none, logs an error and throws Core::IndexError.
    SimpleEnumerator<T>& GetEnumerator() const {
        const int pool_size = static_cast<int>(enumerators_.size());
        for (int step = 0; step < pool_size; ++step) {
            const int slot = (may_idle_index_ + step) % pool_size;
            if (enum_states_[slot]) continue;
            enum_states_[slot] = true;
            enumerators_[slot].Reset();
            may_idle_index_ = (may_idle_index_ + 1) % pool_size;
            return enumerators_[slot];
        }
        Core::Log::Error("use too much enumerators");
        throw Core::IndexError("Every enumerator of the list is in use");
    }

    /// For range-for loops, which take an enumerator and give it back.
    SimpleWalk<T> begin() const { return SimpleWalk<T>(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

    const Core::Type& ElementType() const final { return Core::TypeOf<T>(); }
    Core::Value GetBoxed(int index) const final { return (*this)[index]; }
    void SetBoxed(int index, const Core::Value& value) final { (*this)[index] = value.AsOrDefault<T>(); }

    int AddBoxed(const Core::Value& value) final {
        Add(value.IsNull() ? T() : Unbox(value));
        return length_ - 1;
    }
    void InsertBoxed(int index, const Core::Value& value) final { Insert(index, Unbox(value)); }

    static void Describe(Core::TypeBuilder<SimpleList>& type) {
        type.Name("Tarn.Data.SimpleList<" + Core::TypeOf<T>().FullName() + ">").template Implements<UntypedList>();
    }

private:
    friend class SimpleEnumerator<T>;

    void Init(int capacity) {
        const int pool_size = std::max(capacity, kSmallestPool);
        enum_states_.resize(pool_size);
        enumerators_.reserve(pool_size);
        for (int slot = 0; slot < pool_size; ++slot) enumerators_.push_back(SimpleEnumerator<T>(*this, slot));
    }

    void IncreaseCapacity() {
        if (length_ < capacity_) return;
        auto grown = std::make_unique<T[]>(static_cast<std::size_t>(capacity_) * 2);
        std::move(Begin(), End(), grown.get());
        items_ = std::move(grown);
        capacity_ *= 2;
    }

    void Release(int slot) const {
        enum_states_[slot] = false;
        may_idle_index_ = slot;
    }

    T Unbox(const Core::Value& value) const {
        if (value.IsNull() || !ElementType().Accepts(value)) {
            throw ArrayTypeMismatchError("The value is not a " + ElementType().FullName());
        }
        return value.As<T>();
    }

    T* Begin() const { return items_.get(); }
    T* End() const { return items_.get() + length_; }

    int capacity_ = kFirstCapacity;
    std::unique_ptr<T[]> items_ = std::make_unique<T[]>(kFirstCapacity);
    int length_ = 0;

    // Walking a const list still borrows from its pool.
    mutable int may_idle_index_ = 0;  ///< Where the search for an idle enumerator starts.
    mutable std::vector<SimpleEnumerator<T>> enumerators_;
    mutable std::vector<bool> enum_states_;  ///< True while the slot's enumerator is lent.
};

}  // namespace Tarn::Data
