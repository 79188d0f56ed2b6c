#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace skyhop {

// A synchronous broadcast. It starts with one handler that does nothing, so raising it never
// finds it empty. Handlers may be added or removed while it is being raised: a removed handler
// is not called again, an added one is called from the next raise on.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Event() {
    Add([](Args...) {});
  }

  Token Add(Handler handler) {
    const Token token = nextToken_++;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  void Remove(Token token) {
    for (auto& slot : handlers_) {
      if (slot.token == token) {
        slot.handler = nullptr;
        ++removed_;
      }
    }
    Compact();
  }
  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copy: the handler may remove itself, or add others that move the vector.
      if (Handler handler = handlers_[i].handler) {
        handler(args...);
      }
    }
    --raising_;
    Compact();
  }
  [[nodiscard]] std::size_t HandlerCount() const { return handlers_.size() - removed_; }

 private:
  struct Slot {
    Token token;
    Handler handler;
  };
  void Compact() {
    if (raising_ == 0 && removed_ > 0) {
      std::erase_if(handlers_, [](const Slot& slot) { return !slot.handler; });
      removed_ = 0;
    }
  }
  std::vector<Slot> handlers_;
  std::size_t removed_ = 0;
  int raising_ = 0;
  Token nextToken_ = 1;
};

// Removes its handler from the event when it goes away. A copy subscribes to nothing, so a
// component holding one can still be cloned.
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : event_(&event), token_(event.Add(std::move(handler))) {}
  Subscription(const Subscription& /*other*/) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) {
      Reset();
    }
    return *this;
  }
  Subscription(Subscription&& other) noexcept
      : event_(std::exchange(other.event_, nullptr)), token_(other.token_) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      event_ = std::exchange(other.event_, nullptr);
      token_ = other.token_;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (event_ != nullptr) {
      event_->Remove(token_);
      event_ = nullptr;
    }
  }

 private:
  Event<Args...>* event_ = nullptr;
  typename Event<Args...>::Token token_ = 0;
};

}  // namespace skyhop
