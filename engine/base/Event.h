#pragma once
// Events handed to listeners.
#include <string>
#include <vector>

#include "engine/base/Touch.h"

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH, CUSTOM };
    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;
    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }
private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode code) { _code = code; }
    // The touches are retained by whoever built the event for as long as it is dispatched.
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }
private:
    EventCode _code = EventCode::BEGAN;
    std::vector<Touch*> _touches;
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), _name(std::move(name)) {}
    const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
private:
    std::string _name;
    void* _userData = nullptr;
};

}  // namespace engine
