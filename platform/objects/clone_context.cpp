/*
 * Redirects references after a subtree is duplicated. While a context is current on a thread, each
 * RefBase copied or assigned there registers with it and each one destroyed withdraws;
 * RetargetReferences then looks up every tracked target among the mapped copies.
 */
#include "platform/objects/clone_context.h"

namespace engine {

namespace {
thread_local CloneContext* active_context = nullptr;
}  // namespace

CloneContext::CloneContext() : previous_(active_context) {
  active_context = this;
}
CloneContext::~CloneContext() {
  active_context = previous_;
}
CloneContext* CloneContext::current() {
  return active_context;
}

void CloneContext::RetargetReferences() {
  // Stop tracking first: Reset below must not register the references again.
  auto refs = std::move(refs_);
  refs_.clear();
  for (RefBase* ref : refs) {
    auto found = copies_.find(ref->target_);
    // A target with no mapped copy lies outside the duplicated subtree, so that reference keeps
    // pointing at it.
    if (found != copies_.end() && ref->life_.alive()) ref->Reset(found->second);
  }
}

RefBase::RefBase(const RefBase& other) : target_(other.target_), life_(other.life_) {
  if (auto* context = CloneContext::current()) context->Track(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
  target_ = other.target_;
  life_ = other.life_;
  if (auto* context = CloneContext::current()) context->Track(this);
  return *this;
}

RefBase::~RefBase() {
  if (auto* context = CloneContext::current()) context->Forget(this);
}

}  // namespace engine
