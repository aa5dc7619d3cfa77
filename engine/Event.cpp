#include "Event.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

std::vector<EventDispatcher*>& EnterFrameRegistry() {
    static std::vector<EventDispatcher*> registry;
    return registry;
}

std::vector<std::unique_ptr<EventDispatcher>>& Graveyard() {
    static std::vector<std::unique_ptr<EventDispatcher>> dead;
    return dead;
}

int scopeDepth = 0;
bool flushing = false;

}  // namespace

DispatchScope::DispatchScope() {
    ++scopeDepth;
}

DispatchScope::~DispatchScope() {
    if (--scopeDepth == 0) FlushDeferred();
}

KeepAliveScope::KeepAliveScope() {
    ++scopeDepth;
}

KeepAliveScope::~KeepAliveScope() {
    --scopeDepth;
}

void DeferDelete(std::unique_ptr<EventDispatcher> object) {
    if (object) Graveyard().push_back(std::move(object));
}

void FlushDeferred() {
    // Inside a scope the code that let the objects go may still be on the stack: the outermost
    // scope flushes when it closes. A destructor that flushes again finds the loop running.
    if (scopeDepth > 0 || flushing) return;
    flushing = true;
    // Destructors may defer more objects; keep going until none is left.
    while (!Graveyard().empty()) {
        std::vector<std::unique_ptr<EventDispatcher>> batch;
        batch.swap(Graveyard());
        batch.clear();
    }
    flushing = false;
}

int DeferredCount() {
    return static_cast<int>(Graveyard().size());
}

void DeferredDelete::operator()(EventDispatcher* object) const {
    DeferDelete(std::unique_ptr<EventDispatcher>(object));
}

Event::Event(std::string_view type, bool bubbles) : _type(type), _bubbles(bubbles) {
}

EventDispatcher::~EventDispatcher() {
    assert(dispatching == 0 && "destroyed inside its own dispatch");
    listeners.Clear();
    UpdateEnterFrameRegistry();
}

void EventDispatcher::AddListener(std::string_view type, const void* owner, Listener fn) {
    // A replaced listener's entry is taken back and a new one added, so a dispatch in progress
    // does not call the new one.
    listeners.RemoveIf([&](const Entry& e) { return e.owner == owner && e.type == type; });
    listeners.Add(Entry{std::string(type), owner, std::move(fn)});
    if (type == Event::ENTER_FRAME) UpdateEnterFrameRegistry();
}

void EventDispatcher::RemoveEventListener(std::string_view type, const void* owner) {
    const bool removed =
        listeners.RemoveIf([&](const Entry& e) { return e.owner == owner && e.type == type; });
    if (removed && type == Event::ENTER_FRAME) UpdateEnterFrameRegistry();
}

void EventDispatcher::RemoveEventListeners() {
    listeners.Clear();
    UpdateEnterFrameRegistry();
}

bool EventDispatcher::HasEventListener(std::string_view type) const {
    return listeners.Any([&](const Entry& e) { return e.type == type; });
}

int EventDispatcher::ListenerCount(std::string_view type) const {
    return listeners.CountIf([&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::InvokeListeners(Event& event) {
    event._currentTarget = this;
    ++dispatching;
    listeners.Pass([&](Entry& e) {
        if (e.type == event.type()) e.fn(event);
    });
    --dispatching;
}

void EventDispatcher::DispatchEvent(Event& event) {
    // Whatever a listener lets go of, this object and its ancestors included, outlives the
    // dispatch.
    DispatchScope scope;
    event._target = this;
    event.stopped = false;
    // The chain is taken before any listener runs, so a take-down in a handler cannot cut it.
    std::vector<EventDispatcher*> chain;
    if (event.bubbles())
        for (EventDispatcher* p = BubbleParent(); p; p = p->BubbleParent()) chain.push_back(p);
    InvokeListeners(event);
    for (EventDispatcher* p : chain) {
        if (event.stopped) break;
        p->InvokeListeners(event);
    }
}

void EventDispatcher::DispatchEventWith(std::string_view type, bool bubbles) {
    Event e(type, bubbles);
    DispatchEvent(e);
}

void EventDispatcher::UpdateEnterFrameRegistry() {
    const bool listens = listeners.Any([](const Entry& e) { return e.type == Event::ENTER_FRAME; });
    if (listens == inEnterFrameRegistry) return;
    auto& reg = EnterFrameRegistry();
    if (listens)
        reg.push_back(this);
    else
        reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    inEnterFrameRegistry = listens;
}

const std::vector<EventDispatcher*>& EventDispatcher::EnterFrameListeners() {
    return EnterFrameRegistry();
}

int EventDispatcher::EnterFrameListenerCount() {
    return static_cast<int>(EnterFrameRegistry().size());
}

}  // namespace engine
