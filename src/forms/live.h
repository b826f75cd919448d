// State that is a function of the buffer, so that no refresh can forget it.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

namespace quendra {

using Action = std::function<void()>;

/// A fixed value, or a function that is asked again after every action.
template <class T>
class Live {
public:
    Live() : Live(T{}) {}

    template <class Value>
        requires(std::constructible_from<T, const Value&> && !std::invocable<const Value&>)
    Live(const Value& value) : get_([value = T(value)] { return value; }) {}

    template <std::invocable Function>
        requires(!std::same_as<Function, Live>)
    Live(Function function) : get_([function] { return T(function()); }) {}

    T operator()() const { return get_(); }

private:
    std::function<T()> get_;
};

}  // namespace quendra
