#pragma once
// Events and the dispatcher every display object is: listeners keyed by (type, owner).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Roster.h"

namespace engine {

class EventDispatcher;

class Event {
  public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view TOUCH = "touch";
    static constexpr std::string_view COMPLETE = "complete";

    explicit Event(std::string_view type, bool bubbles = false);
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    void StopPropagation() { stopped = true; }

    template <class E>
    E* As() {
        return dynamic_cast<E*>(this);
    }

  private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    bool stopped = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

// Fired once per frame to every listening object in the displayed tree.
class EnterFrameEvent : public Event {
  public:
    explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), _passedTime(passedTime) {}
    double passedTime() const { return _passedTime; }

  private:
    double _passedTime;
};

using Listener = std::function<void(Event&)>;

class EventDispatcher;

// While one is open (every event dispatch and every clock tick opens one), dispatchers let go
// of are kept aside and destroyed when the outermost one closes: code still on the stack of the
// dispatch that let them go never meets freed memory.
class DispatchScope {
  public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

// A scope that frees nothing as it closes: what was let go of inside it waits for the end of
// the next dispatch scope, or the next FlushDeferred. A call that hands back an object its own
// listeners may let go of opens one, so that the object is still there when the call returns.
class KeepAliveScope {
  public:
    KeepAliveScope();
    ~KeepAliveScope();
    KeepAliveScope(const KeepAliveScope&) = delete;
    KeepAliveScope& operator=(const KeepAliveScope&) = delete;
};

// Destroys the object when the outermost dispatch scope closes, or at the next FlushDeferred.
void DeferDelete(std::unique_ptr<EventDispatcher> object);
// Destroys what was let go of; inside a scope it does nothing (the outermost scope's end will).
void FlushDeferred();
int DeferredCount();

// The deleter of an owner handed back by the display tree: dropping it defers the destruction.
struct DeferredDelete {
    void operator()(EventDispatcher* object) const;
};
template <class T>
using Owned = std::unique_ptr<T, DeferredDelete>;

class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // One listener per (type, owner): adding again replaces the earlier one. The listener takes
    // the event as E (AddEventListener<TouchEvent>(...)); an event of another class under the
    // same type does not reach it.
    template <class E = Event, class F>
    void AddEventListener(std::string_view type, const void* owner, F&& fn) {
        static_assert(std::is_base_of_v<Event, E>);
        if constexpr (std::is_same_v<E, Event>) {
            AddListener(type, owner, Listener(std::forward<F>(fn)));
        } else {
            AddListener(type, owner, [fn = std::forward<F>(fn)](Event& e) mutable {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            });
        }
    }
    // Safe while the listener is being called; removing an absent listener does nothing.
    void RemoveEventListener(std::string_view type, const void* owner);
    void RemoveEventListeners();
    bool HasEventListener(std::string_view type) const;
    int ListenerCount(std::string_view type) const;

    // Calls this object's listeners, then (for a bubbling event) those of each ancestor,
    // before it returns.
    void DispatchEvent(Event& event);
    void DispatchEventWith(std::string_view type, bool bubbles = false);

    // Objects that currently listen for ENTER_FRAME, in registration order.
    static const std::vector<EventDispatcher*>& EnterFrameListeners();
    static int EnterFrameListenerCount();

  protected:
    virtual EventDispatcher* BubbleParent() const { return nullptr; }
    void InvokeListeners(Event& event);
    void AddListener(std::string_view type, const void* owner, Listener fn);

  private:
    struct Entry {
        std::string type;
        const void* owner;
        Listener fn;
    };
    void UpdateEnterFrameRegistry();
    Roster<Entry> listeners;
    bool inEnterFrameRegistry = false;
    int dispatching = 0;  // dispatches of this object's listeners on the stack
};

}  // namespace engine
