#pragma once
// Result<T>: the outcome of an operation on outside or stored data that can
// fail for reasons the caller must hear about (a damaged document, a store
// that cannot be written). It holds either a value or a one-line English
// description of the failure, never both. No exceptions cross these APIs.
//
//   tav::Result<int> r = Parse(text);
//   if (!r) { tav::Log::Write(r.error()); return; }
//   use(*r);
//
// Fail("why") converts to any Result<T>. Result<void> carries only success
// or the description. Asking a failed result for its value (or a successful
// one for its error) is a programming mistake and asserts.
//
// A failure may also name a Problem the user must hear about as such (a
// read-only data folder, a full disk): its message is then the sentence to
// show. failure() hands a failure on unchanged, kind included:
//   if (!r) return r.failure();
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tav {

// Failures the user is told about in their own words; Other for the rest.
enum class Problem { Other, ReadOnly, DiskFull, InUse };

struct Failure {
  std::string message;
  Problem problem = Problem::Other;
};

inline Failure Fail(std::string message, Problem problem = Problem::Other) {
  return Failure{std::move(message), problem};
}

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(Failure failure) : error_(std::move(failure.message)), problem_(failure.problem) {}  // NOLINT

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok() && "value() of a failed Result");
    return *value_;
  }
  const T& value() const& {
    assert(ok() && "value() of a failed Result");
    return *value_;
  }
  // By value, so `for (auto& x : F().value())` does not dangle.
  T value() && {
    assert(ok() && "value() of a failed Result");
    return std::move(*value_);
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const std::string& error() const {
    assert(!ok() && "error() of a successful Result");
    return error_;
  }
  Problem problem() const { return problem_; }
  Failure failure() const { return Failure{error(), problem_}; }

 private:
  std::optional<T> value_;
  std::string error_;
  Problem problem_ = Problem::Other;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failed_(true), error_(std::move(failure.message)), problem_(failure.problem) {}  // NOLINT

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const {
    assert(!ok() && "error() of a successful Result");
    return error_;
  }
  Problem problem() const { return problem_; }
  Failure failure() const { return Failure{error(), problem_}; }

 private:
  bool failed_ = false;
  std::string error_;
  Problem problem_ = Problem::Other;
};

using Status = Result<void>;

}  // namespace tav
