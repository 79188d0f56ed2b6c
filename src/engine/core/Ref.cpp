#include "engine/core/Ref.h"

#include "engine/core/CloneRemap.h"

namespace skyhop {

namespace {
thread_local CloneRemap* activeRemap = nullptr;
}  // namespace

RefBase::RefBase(Object* target)
    : target_(target), life_(target != nullptr ? target->life_ : nullptr) {}

RefBase::RefBase(const RefBase& other) : target_(other.target_), life_(other.life_) {
  Track();
}

RefBase& RefBase::operator=(const RefBase& other) {
  target_ = other.target_;
  life_ = other.life_;
  Track();
  return *this;
}

RefBase::~RefBase() {
  if (activeRemap != nullptr) {
    activeRemap->Untrack(*this);
  }
}

void RefBase::Reset() {
  target_ = nullptr;
  life_.reset();
}

void RefBase::Track() {
  if (activeRemap != nullptr && target_ != nullptr) {
    activeRemap->Track(*this);
  }
}

CloneRemap::CloneRemap() : previous_(activeRemap) {
  activeRemap = this;
}

CloneRemap::~CloneRemap() {
  if (!applied_) {
    activeRemap = previous_;
  }
}

CloneRemap* CloneRemap::Active() {
  return activeRemap;
}

void CloneRemap::MapCopy(const Object& original, Object& copy) {
  copies_[&original] = &copy;
}

void CloneRemap::Track(RefBase& ref) {
  refs_.insert(&ref);
}

void CloneRemap::Untrack(RefBase& ref) {
  refs_.erase(&ref);
}

void CloneRemap::Apply() {
  activeRemap = previous_;
  applied_ = true;
  for (RefBase* ref : refs_) {
    auto found = copies_.find(ref->target_);
    if (found != copies_.end()) {
      ref->target_ = found->second;
      ref->life_ = found->second->life_;
    }
  }
  refs_.clear();
}

}  // namespace skyhop
