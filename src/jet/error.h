// Every failure of the engine is one JetError, numbered and worded like the
// errors of the Jet/DAO engine this one stands in for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace ormis::jet {

enum class ErrorNumber : int {
    FileNotFound = 3024,        // no such file
    CannotOpen = 3051,          // permission denied, not a file, a loop of links, or otherwise unopenable
    InvalidPath = 3044,         // a path the system cannot take: too long
    UnrecognizedFormat = 3343,  // not a Jet file, or a version this engine does not read
    Damaged = 3049,             // a Jet file whose structures are inconsistent
    TableNotFound = 3078,       // no table of that name
    ItemNotFound = 3265,        // no column of that name
    NoCurrentRecord = 3021,     // a field read with no current record
    WriteFailed = 3026,         // the writer could not create or fill its file
    InvalidArgument = 3001,     // a caller passed something the engine cannot take
};

struct JetError {
    ErrorNumber number;
    std::string text;        // Russian, shown to the user as it stands
    std::string subject;     // what was looked for: a path, a table or a column name
    std::uint32_t page = 0;  // where a damaged structure was found, for diagnostics
    std::uint32_t offset = 0;

    int code() const { return static_cast<int>(number); }
};

// A value or the error that stopped it. No exception leaves the engine.
template <class T> class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(JetError error) : v_(std::move(error)) {}
    // Builds the value where it is kept: no temporary to move on a hot path.
    template <class... Args>
    explicit Result(std::in_place_t, Args&&... args) : v_(std::in_place_index<0>, std::forward<Args>(args)...)
    {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    const JetError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, JetError> v_;
};

template <> class Result<void> {
public:
    // Not "= default": "return {};" would then zero the whole error first, on every success.
    Result() noexcept {}
    Result(JetError error) : e_(std::move(error)) {}

    bool ok() const { return !e_.has_value(); }
    explicit operator bool() const { return ok(); }
    const JetError& error() const { return *e_; }

private:
    std::optional<JetError> e_;
};

}  // namespace ormis::jet
