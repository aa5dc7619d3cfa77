#pragma once
// Events and the dispatcher every display object is: listeners keyed by (type, owner).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // One listener per (type, owner): adding again replaces the earlier one.
    void AddEventListener(std::string_view type, const void* owner, Listener fn);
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

  private:
    struct Entry {
        std::string type;
        const void* owner;
        Listener fn;
        bool alive = true;
    };
    void UpdateEnterFrameRegistry();
    std::vector<std::shared_ptr<Entry>> listeners;
    bool inEnterFrameRegistry = false;
};

}  // namespace engine
