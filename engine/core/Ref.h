#pragma once
// Intrusive reference counting: the ownership model of every node, action and scene.
//
// A new object starts with one reference owned by its creator. `autorelease` hands that reference to
// the autorelease pool, which releases it at the end of the frame; whoever wants to keep the object
// retains it first (a parent retains its children, a running action its target, a RefPtr its pointee).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Ref;

// A weak liveness token: work that may outlive its owner (an HTTP reply, a posted function) holds one
// and checks `alive()` before touching the owner.
class AliveToken {
public:
    AliveToken() = default;
    bool alive() const { return !_flag.expired(); }
private:
    friend class Ref;
    explicit AliveToken(std::weak_ptr<const bool> flag) : _flag(std::move(flag)) {}
    std::weak_ptr<const bool> _flag;
};

class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();                 // deletes the object when the count reaches zero
    Ref* autorelease();             // the pool releases once at the end of the frame
    unsigned getReferenceCount() const { return _referenceCount; }

    // A token that stays alive exactly as long as this object.
    AliveToken aliveToken() const;

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned _referenceCount = 1;
    mutable std::shared_ptr<const bool> _aliveFlag;
};

// Objects handed to `autorelease` are released when the pool drains (the Director drains it after
// each frame; tests may drain it themselves).
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }
private:
    std::vector<Ref*> _objects;
};

// Owning smart pointer: retains on construction and assignment, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { if (_p) _p->release(); }

    RefPtr& operator=(const RefPtr& o) { reset(o._p); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) { T* old = _p; _p = std::exchange(o._p, nullptr); if (old) old->release(); }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = _p;
        _p = p;
        if (old) old->release();
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    operator T*() const { return _p; }

private:
    T* _p = nullptr;
};

// Creates an object the cocos way: new, init, autorelease; returns null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
