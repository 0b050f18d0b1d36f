#pragma once
#include <memory>

namespace cb {

// Base of everything that can own event handlers: listeners hold a weak
// reference to their owner so a destroyed owner's handler is never called.
class Object : public std::enable_shared_from_this<Object> {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

template <class T> using Ref = std::shared_ptr<T>;

} // namespace cb
