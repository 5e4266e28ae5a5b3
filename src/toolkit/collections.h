// Walking and filtering collections: Each stops as soon as its callback answers false.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Extend {

namespace detail {
template <class F>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

// Only a std::function or a function pointer can be empty; a lambda always holds its code.
template <class F>
bool IsEmptyCallback(const F& f) {
    if constexpr (IsFunction<std::remove_cvref_t<F>>::value || std::is_pointer_v<std::remove_cvref_t<F>>) {
        return !f;
    } else {
        return false;
    }
}
template <class C>
concept KeyedMap = requires {
    typename C::mapped_type;
};
}  // namespace detail

// A list or an array, with a callback on the element or on the index and the element; a map with a callback on the
// key and the value, in the map's order. The length is taken when the walk starts and elements are visited by index,
// so elements the callback appends are not visited. The callback must not remove elements.
template <class Collection, class F>
void Each(Collection& list, F&& callback) {
    if (detail::IsEmptyCallback(callback)) return;
    if constexpr (detail::KeyedMap<std::remove_const_t<Collection>>) {
        for (auto& [key, value] : list) {
            if (!callback(key, value)) return;
        }
    } else {
        const size_t length = std::size(list);
        for (size_t i = 0; i < length; ++i) {
            if constexpr (std::is_invocable_v<F&, int32_t, decltype(list[i])>) {
                if (!callback(static_cast<int32_t>(i), list[i])) return;
            } else {
                if (!callback(list[i])) return;
            }
        }
    }
}

// The elements the filter accepts, in order; with no filter or an empty list, the list itself.
template <class T, class F>
std::shared_ptr<std::vector<T>> FindAllInList(const std::shared_ptr<std::vector<T>>& list, F&& filter) {
    if (!list || list->empty() || detail::IsEmptyCallback(filter)) return list;
    auto found = std::make_shared<std::vector<T>>();
    for (const T& element : *list) {
        if (filter(element)) found->push_back(element);
    }
    return found;
}
// The same for a list held by value: the accepted elements, or every element with no filter.
template <class T, class F>
std::vector<T> FindAllInList(const std::vector<T>& list, F&& filter) {
    if (list.empty() || detail::IsEmptyCallback(filter)) return list;
    std::vector<T> found;
    for (const T& element : list) {
        if (filter(element)) found.push_back(element);
    }
    return found;
}

}  // namespace Extend
