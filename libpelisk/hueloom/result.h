#pragma once
// The tracer's failure convention: every operation that can fail returns a
// Result, holding either its value or an error text. Nothing in the tracer
// throws on purpose or aborts; the library's export turns an error text into
// its -1 result (the only other way out is an allocation failure, which the
// export catches).

#include <string>
#include <utility>
#include <variant>

namespace hueloom {

// An error text, the failure side of a Result.
struct Error {
    std::string message;
};

inline Error error(std::string message)
{
    return Error{std::move(message)};
}

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only to be called when ok().
    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }

    // The error text; empty when ok().
    const std::string& error() const
    {
        static const std::string none;
        return ok() ? none : std::get<1>(m_state).message;
    }
    // The failure, to pass on as the failure of another Result.
    Error failure() const { return Error{error()}; }

private:
    std::variant<T, Error> m_state;
};

// Success without a value.
struct Done {};
using Status = Result<Done>;

}  // namespace hueloom
