#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/objects/ref.h"
#include "platform/objects/weak_call.h"

namespace engine {

// The handlers a widget calls when something happens to it: a click, a new value. Scenes bind
// the operations of their components here. Handlers run in the order they were added; one that
// adds or removes handlers changes the list from the next notification on.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = int;

  // Returns an id for RemoveListener.
  ListenerId AddListener(Handler handler) {
    listeners_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  // An operation that takes nothing, bound to an event that carries a value (a scroll
  // notification calling `ScrolledSecTime()`): the value is dropped.
  template <class F>
  requires(sizeof...(Args) > 0 && std::is_invocable_v<F&> &&
           !std::is_invocable_v<F&, Args...>) ListenerId AddListener(F handler) {
    return AddListener(Handler([handler = std::move(handler)](Args...) mutable { handler(); }));
  }

  // Binds an operation of a component, the one way scenes wire their controls. The binding holds
  // the component weakly and does nothing once it is gone, so a scene's events never reach into
  // a destroyed component. An operation that takes nothing may be bound to an event that carries
  // values; they are dropped.
  template <class C, class T>
  requires std::is_base_of_v<T, C> ListenerId Bind(C& component, void (T::*operation)()) {
    return AddListener(Handler([ref = Ref<C>(component), operation](Args...) {
      if (C* c = ref.get()) (c->*operation)();
    }));
  }
  // An operation that takes the event's values.
  template <class C, class T>
  requires(sizeof...(Args) > 0 && std::is_base_of_v<T, C>) ListenerId
      Bind(C& component, void (T::*operation)(Args...)) {
    return AddListener(Handler([ref = Ref<C>(component), operation](Args... args) {
      if (C* c = ref.get()) (c->*operation)(args...);
    }));
  }
  // An operation whose arguments are fixed at binding (a dialog's close button passes its
  // dialog, a card passes its index); objects and components among them are held weakly too.
  template <class C, class T, class... Params, class... Fixed>
  requires(std::is_base_of_v<T, C> && sizeof...(Params) > 0 &&
           sizeof...(Params) == sizeof...(Fixed)) ListenerId
      Bind(C& component, void (T::*operation)(Params...), Fixed&&... fixed) {
    return AddListener(
        Handler([call = WeakCall(component, operation, std::forward<Fixed>(fixed)...)](Args...) {
          call();
        }));
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    // A copy: handlers may change the list, or destroy what holds this event.
    const auto listeners = listeners_;
    for (const Listener& l : listeners) {
      if (l.handler) l.handler(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Handler handler;
  };
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
