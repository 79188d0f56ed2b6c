#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace skyhop {

template <class... Args>
class Subscription;

// A synchronous broadcast. It starts with one handler that does nothing, so raising it never
// finds it empty. Handlers may be added or removed while it is being raised: a removed handler
// is not called again, an added one is called from the next raise on. A copy starts afresh with
// no subscribers of its own (a cloned component does not inherit the listeners of the original).
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Event() {
    Add([](Args...) {});
  }
  Event(const Event& /*other*/) : Event() {}
  // Keeps this event's own subscribers: they listen to this event, not to the other one.
  Event& operator=(const Event& /*other*/) { return *this; }
  ~Event() = default;

  Token Add(Handler handler) { return handlers_->Add(std::move(handler)); }
  void Remove(Token token) { handlers_->Remove(token); }
  void Raise(Args... args) {
    // A handler may destroy the object that owns this event; the list lives until the loop ends.
    const std::shared_ptr<Handlers> handlers = handlers_;
    handlers->Raise(args...);
  }
  [[nodiscard]] std::size_t HandlerCount() const { return handlers_->Count(); }

 private:
  friend class Subscription<Args...>;

  // Shared with the subscriptions only weakly, so that whichever of an event and a subscription
  // goes first, the other one never reaches into freed memory.
  class Handlers {
   public:
    Token Add(Handler handler) {
      const Token token = nextToken_++;
      slots_.push_back({token, std::move(handler)});
      return token;
    }
    void Remove(Token token) {
      for (auto& slot : slots_) {
        if (slot.token == token && slot.handler) {
          slot.handler = nullptr;
          ++removed_;
        }
      }
      Compact();
    }
    void Raise(Args... args) {
      ++raising_;
      const std::size_t count = slots_.size();
      for (std::size_t i = 0; i < count; ++i) {
        // Copy: the handler may remove itself, or add others that move the vector.
        if (Handler handler = slots_[i].handler) {
          handler(args...);
        }
      }
      --raising_;
      Compact();
    }
    [[nodiscard]] std::size_t Count() const { return slots_.size() - removed_; }

   private:
    struct Slot {
      Token token;
      Handler handler;
    };
    void Compact() {
      if (raising_ == 0 && removed_ > 0) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.handler; });
        removed_ = 0;
      }
    }
    std::vector<Slot> slots_;
    std::size_t removed_ = 0;
    int raising_ = 0;
    Token nextToken_ = 1;
  };

  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

// Removes its handler from the event when it goes away; when the event went first, there is
// nothing left to remove. A copy subscribes to nothing, so a component holding one can still be
// cloned.
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : handlers_(event.handlers_), token_(event.Add(std::move(handler))) {}
  Subscription(const Subscription& /*other*/) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) {
      Reset();
    }
    return *this;
  }
  Subscription(Subscription&& other) noexcept
      : handlers_(std::exchange(other.handlers_, {})), token_(other.token_) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      handlers_ = std::exchange(other.handlers_, {});
      token_ = other.token_;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto handlers = handlers_.lock()) {
      handlers->Remove(token_);
    }
    handlers_.reset();
  }

 private:
  std::weak_ptr<typename Event<Args...>::Handlers> handlers_;
  typename Event<Args...>::Token token_ = 0;
};

}  // namespace skyhop
