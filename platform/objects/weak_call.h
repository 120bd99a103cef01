#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/objects/ref.h"

namespace engine {

namespace detail {
// How a call keeps one argument: an object or component passed by reference is held weakly,
// anything else by value.
template <class Param>
struct HeldArgument {
  using Value = std::decay_t<Param>;
  Value value;
  bool alive() const { return true; }
  const Value& get() const { return value; }
};
template <class Target>
requires std::is_base_of_v<Object, Target>
struct HeldArgument<Target&> {
  Ref<Target> ref;
  bool alive() const { return static_cast<bool>(ref); }
  Target& get() const { return *ref; }
};
}  // namespace detail

// A call of a component's operation, with its arguments fixed now, that holds the component
// and any object or component among the arguments weakly: it does nothing once one of them is
// gone. This is how scenes hand operations to buttons, events and tween completions, so that a
// callback never reaches into a destroyed component.
//   WeakCall(shop, &Shop::CloseDialogue, dialog)
template <class C, class T, class... Params, class... Fixed>
requires(std::is_base_of_v<T, C> &&
         sizeof...(Params) ==
             sizeof...(Fixed)) std::function<void()> WeakCall(C& component,
                                                              void (T::*operation)(Params...),
                                                              Fixed&&... fixed) {
  return [ref = Ref<C>(component), operation,
          held = std::tuple<detail::HeldArgument<Params>...>{
              detail::HeldArgument<Params>{std::forward<Fixed>(fixed)}...}] {
    C* target = ref.get();
    if (!target) return;
    std::apply(
        [&](const auto&... argument) {
          if ((argument.alive() && ...)) (target->*operation)(argument.get()...);
        },
        held);
  };
}

// The same for an answer that arrives with arguments of its own (a service's callback): the
// component is held weakly and the answer is dropped once it is gone, so a scene unloaded while
// a service is busy is never called back.
//   WeakCallback(ads, &admobAds::OnInterstitialLoaded)
template <class C, class T, class... Params>
requires std::is_base_of_v<T, C> std::function<void(Params...)> WeakCallback(
    C& component, void (T::*operation)(Params...)) {
  return [ref = Ref<C>(component), operation](Params... arguments) {
    if (C* target = ref.get()) (target->*operation)(std::forward<Params>(arguments)...);
  };
}

}  // namespace engine
