#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

// What the platform keeps to call later: button operations, routine steps, per-frame
// behaviours, scene starts, answers. Like std::function, but each kind of callable costs only
// a call and a delete, with no copy of it and no name of its type: in the browser std::function's
// copying and type queries were a tenth of the code. Copies share the one callable, so a
// step's own state lives on in every copy.
namespace scene {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): as std::function
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                              std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  Callback(F&& f)  // NOLINT(google-explicit-constructor): lambdas pass as they did to std::function
      : box_(new Holder<std::decay_t<F>>(std::forward<F>(f))) {}
  Callback(const Callback& other) : box_(other.box_) {
    if (box_ != nullptr) ++box_->owners;
  }
  Callback(Callback&& other) noexcept : box_(std::exchange(other.box_, nullptr)) {}
  Callback& operator=(Callback other) noexcept {
    std::swap(box_, other.box_);
    return *this;
  }
  ~Callback() {
    if (box_ != nullptr && --box_->owners == 0) box_->destroy(box_);
  }

  explicit operator bool() const { return box_ != nullptr; }
  R operator()(Args... args) const { return box_->call(box_, std::forward<Args>(args)...); }

 private:
  struct Box {
    R (*call)(Box*, Args...);
    void (*destroy)(Box*);
    int owners;
  };
  template <class F>
  struct Holder : Box {
    explicit Holder(F callable) : Box{&Call, &Destroy, 1}, f(std::move(callable)) {}
    static R Call(Box* box, Args... args) { return static_cast<Holder*>(box)->f(std::forward<Args>(args)...); }
    static void Destroy(Box* box) { delete static_cast<Holder*>(box); }
    F f;
  };

  Box* box_ = nullptr;
};

}  // namespace scene
