#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class HostObject;

using HostHandle = std::shared_ptr<HostObject>;
/// What crosses between the game and its host. The empty alternative is null, or no result.
using HostValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, HostHandle>;
using HostArguments = std::vector<HostValue>;

/// A call named a method that does not exist, or the two sides disagree about its types.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object whose methods the other side of the host bridge calls by name: the host's activity, or a proxy with
/// which the game implements one of the host's interfaces. Both sides share it. Its methods are defined while it
/// is constructed, and run on the caller's thread.
class HostObject {
public:
    /// `typeName` is the host's name of the class or interface.
    explicit HostObject(std::string typeName) : m_typeName(std::move(typeName)) {}
    virtual ~HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const std::string& TypeName() const { return m_typeName; }

    /// Nothing is converted: an `int` is no `std::int64_t`. Throws `HostError`.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args... args) {
        [[maybe_unused]] const HostValue result = Invoke(method, {HostValue(std::move(args))...});
        if constexpr (!std::is_void_v<Result>) return Unbox<Result>(method, result);
    }

    virtual HostValue Invoke(std::string_view method, const HostArguments& arguments);

protected:
    /// The function's parameters are the types that callers must pass.
    template <class Function>
    void Define(const std::string& method, Function function) {
        DefineTyped(method, std::function(std::move(function)));
    }

private:
    struct Method {
        std::size_t arity = 0;
        std::function<HostValue(const HostArguments&)> call;
    };

    template <class Result, class... Args>
    void DefineTyped(const std::string& method, std::function<Result(Args...)> function) {
        const auto call = [this, method, function](const HostArguments& arguments) {
            return Apply(method, function, arguments, std::index_sequence_for<Args...>());
        };
        m_methods[method] = {sizeof...(Args), call};
    }

    template <class Result, class... Args, std::size_t... Index>
    HostValue Apply([[maybe_unused]] std::string_view method, const std::function<Result(Args...)>& function,
                    [[maybe_unused]] const HostArguments& arguments, std::index_sequence<Index...>) const {
        const auto call = [&] { return function(Unbox<std::decay_t<Args>>(method, arguments[Index])...); };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    template <class T>
    const T& Unbox(std::string_view method, const HostValue& value) const {
        const T* typed = std::get_if<T>(&value);
        if (!typed) Fail(method, "was called with other types than it has");
        return *typed;
    }

    [[noreturn]] void Fail(std::string_view method, std::string_view reason) const;

    std::string m_typeName;
    std::map<std::string, Method, std::less<>> m_methods;
};

}  // namespace engine
