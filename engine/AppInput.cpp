// Input: the system's events, touches, the mouse and keys, and what drive and tests inject.
#include <SDL.h>

#include <map>

#include "Accelerometer.h"
#include "App.h"
#include "Button.h"
#include "DisplayObjectContainer.h"
#include "backend/AppState.h"
#include "backend/Display.h"

namespace engine {

namespace backend {

namespace {

// The touch that Space stands for.
constexpr int kSpaceTouchId = 1 << 20;

// The topmost touchable object under a point that is not a button nor inside one.
DisplayObject* HitOutsideButtons(DisplayObject& o, Point local) {
    // A button ends the search in its whole subtree, so a label or image inside one is not
    // returned either. The search then goes on with the siblings behind it, as it does for hidden
    // or untouchable objects.
    if (!o.visible() || !o.touchable() || dynamic_cast<Button*>(&o)) return nullptr;
    auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
    if (!c) return o.HitTest(local, true);
    // Children are tried from the last index down, so where two overlap the later one wins. A
    // container does not return itself: with no child hit the result is null.
    for (int i = c->numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *c->GetChildAt(i);
        Matrix inv;
        // A child whose matrix has no inverse, such as one scaled to zero, covers no area and has
        // no local point to test. Otherwise the point is carried into the child's own coordinates
        // for the next level.
        if (!child.TransformationMatrix().Invert(inv)) continue;
        if (DisplayObject* hit = HitOutsideButtons(child, inv.Apply(local.x, local.y))) return hit;
    }
    return nullptr;
}

// Delivers one touch, with x and y in stage coordinates, to the object under it. An Ended touch
// then also runs the watches registered for its id through OnTouchEnd, after the target's
// listeners, so a watch added by one of those listeners still runs for this same end.
void DispatchTouch(double x, double y, TouchPhase phase, int id, bool outsideButtons = false) {
    AppState& s = TheApp();
    // In the background no touch reaches the game.
    if (!s.stage || !s.active) return;
    DispatchScope scope;  // the touch and the watches of its end
    Touch t;
    t.id = id;
    t.phase = phase;
    t.globalX = x;
    t.globalY = y;
    t.target = outsideButtons ? HitOutsideButtons(*s.stage, {x, y}) : nullptr;
    if (!t.target) t.target = s.stage->HitTest({x, y}, true);
    // The chain holds the target first, then each ancestor up to the root. It is gathered before
    // the dispatch, so a listener that moves the target elsewhere in the tree does not alter it.
    for (const DisplayObject* o = t.target; o; o = o->parent()) t.chain.push_back(o);
    TouchEvent e(t);
    t.target->DispatchEvent(e);
    if (phase != TouchPhase::Ended) return;
    // Due watches are taken out of the shared list before any of them runs, because a callback may
    // call OnTouchEnd and change the list being walked. What it adds waits for a later end.
    std::vector<EndWatch> due;
    for (auto it = s.endWatches.begin(); it != s.endWatches.end();) {
        if (it->id == id) {
            due.push_back(std::move(*it));
            it = s.endWatches.erase(it);
        } else {
            ++it;
        }
    }
    // The owner is checked just before each call, not when the watches are collected, since an
    // earlier callback may have cleared it.
    for (auto& w : due)
        if (*w.who) w.fn();
}

void MouseTouch(double x, double y, bool down) {
    const Point p = WindowToStage(x, y);
    DispatchTouch(p.x, p.y, down ? TouchPhase::Began : TouchPhase::Ended, 0);
}

// Tilt keys are handled before the repeat and activity checks, so their release gets through in
// the background too. The other keys need an active app and a press that is not an auto-repeat.
void HandleKey(SDL_Keycode key, Uint16 mod, bool down, bool repeat) {
    AppState& s = TheApp();
    // In the background a key only lets go of the tilt it held.
    if (!s.active && down) return;
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return SetHeld(s.keyX, false, down);
        case SDLK_RIGHT:
        case SDLK_d:
            return SetHeld(s.keyX, true, down);
        case SDLK_UP:
        case SDLK_w:
            return SetHeld(s.keyY, false, down);
        case SDLK_DOWN:
        case SDLK_s:
            return SetHeld(s.keyY, true, down);
        default:
            break;
    }
    if (repeat || !s.active) return;
    if (key == SDLK_SPACE && s.stage) {
        // A finger put down and lifted at the middle of the stage, on no button.
        DispatchTouch(s.stage->stageWidthPx() / 2.0, s.stage->stageHeightPx() / 2.0,
                      down ? TouchPhase::Began : TouchPhase::Ended, kSpaceTouchId, true);
        return;
    }
    // Space needed its release to end the touch; the keys below act on the press alone.
    if (!down) return;
    // Enter counts only together with Alt, on either side of the keyboard; F11 works with any
    // modifiers.
    if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT))) {
        App::ToggleFullscreen();
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_p) {
        const Key k = key == SDLK_ESCAPE ? Key::Escape : Key::P;
        DispatchScope scope;
        s.onKey.Call(k);
    }
}

}  // namespace

// Empties the system's queue first and the injected one after it, so injected input meets the
// focus and window size left by this frame's system events. Both go through the same handlers.
// Quitting only sets a flag: the events behind it are still handled.
void ProcessEvents() {
    AppState& s = TheApp();
    if (CloseAsked()) s.quit = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                s.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                s.background = ev.type == SDL_APP_WILLENTERBACKGROUND;
                UpdateActive();
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        s.quit = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        ReadWindowSize();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        s.focused = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                        UpdateActive();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // Maximising clears the flag as restoring does, since either one brings a
                        // minimised window back.
                        s.minimised = ev.window.event == SDL_WINDOWEVENT_MINIMIZED;
                        UpdateActive();
                        break;
                    default:
                        break;
                }
                // Checked apart from the switch above because a resize or restore has its own work
                // there as well. Without the flag, Render would skip a frame in which the stage
                // itself did not change.
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    s.redraw = true;
                break;
            // The contents of render targets are lost here, so the kept picture cannot be patched
            // in parts; the flag makes Render draw it whole.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                s.redraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports fingers as mouse events under this id. Letting them through
                // would deliver one finger twice, as touch 0 and under its own id.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                    break;
                MouseTouch(ev.button.x, ev.button.y, ev.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                if (s.stage) {
                    // SDL gives finger positions as fractions of the window: 0.5 in a window 960
                    // wide becomes 480 before the mapping to the stage.
                    const Point p =
                        WindowToStage(ev.tfinger.x * s.windowW, ev.tfinger.y * s.windowH);
                    // Ids from the system are folded into 1 to 100000, so 250003 becomes 50004.
                    // That keeps fingers apart from the mouse, which is 0, and from Space, which
                    // is 1048576.
                    DispatchTouch(p.x, p.y,
                                  ev.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                  static_cast<int>(ev.tfinger.fingerId % 100000) + 1);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(ev.key.keysym.sym, ev.key.keysym.mod, ev.type == SDL_KEYDOWN,
                          ev.key.repeat != 0);
                break;
            case SDL_SENSORUPDATE:
                // SDL reports acceleration in m/s², and the division turns it into multiples of
                // gravity: about 9.81 becomes 1. Updates from other sensors are ignored.
                if (s.sensor && ev.sensor.which == SDL_SensorGetInstanceID(s.sensor))
                    Accelerometer::SetReading(ev.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                              ev.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                              ev.sensor.data[2] / SDL_STANDARD_GRAVITY);
                break;
            default:
                break;
        }
    }
    // Each entry is copied and removed before it is handled, so a handler may inject more; that is
    // handled in this same loop, after what was already queued.
    while (!s.injected.empty()) {
        PendingInput in = s.injected.front();
        s.injected.pop_front();
        switch (in.kind) {
            case PendingInput::TouchIn:
                // The point goes on unmapped, as stage coordinates, whereas MouseIn below is
                // mapped from the window.
                DispatchTouch(in.x, in.y, in.phase, in.id);
                break;
            case PendingInput::Activation:
                // As the window's focus would come and go.
                s.focused = in.active;
                UpdateActive();
                break;
            case PendingInput::KeyIn:
                HandleKey(in.key, in.mod, in.active, false);
                break;
            case PendingInput::MouseIn:
                MouseTouch(in.x, in.y, in.active);
                break;
            case PendingInput::WindowSize:
                if (s.window) {
                    // The size is read back at once rather than on the resize event, as the poll
                    // loop above is already over for this frame.
                    SDL_SetWindowSize(s.window, in.id, int(in.x));
                    ReadWindowSize();
                } else {
                    SetHeadlessSize(in.id, int(in.x));
                }
                break;
        }
    }
}

// A watch serves one end of the touch and is then dropped. The shared pointer itself must not be
// null, as it is dereferenced; the owner sets the pointer inside it to null to cancel the call.
void OnTouchEnd(int id, std::shared_ptr<DisplayObject*> who, std::function<void()> fn) {
    TheApp().endWatches.push_back({id, std::move(who), std::move(fn)});
}

}  // namespace backend

using namespace backend;

void App::InjectTouch(double x, double y, TouchPhase phase, int id) {
    PendingInput in;
    in.kind = PendingInput::TouchIn;
    in.x = x;
    in.y = y;
    in.phase = phase;
    in.id = id;
    TheApp().injected.push_back(in);
}

// Both halves are queued together, so one ProcessEvents call handles the press and then the
// release.
void App::InjectTap(double x, double y) {
    InjectTouch(x, y, TouchPhase::Began);
    InjectTouch(x, y, TouchPhase::Ended);
}

// True means only that the key was queued; its effect comes with the next ProcessEvents. An
// unknown name queues nothing.
bool App::InjectKey(const std::string& key, bool down) {
    static const std::map<std::string, std::pair<SDL_Keycode, Uint16>> kKeys = {
        {"left", {SDLK_LEFT, 0}},
        {"right", {SDLK_RIGHT, 0}},
        {"up", {SDLK_UP, 0}},
        {"down", {SDLK_DOWN, 0}},
        {"w", {SDLK_w, 0}},
        {"a", {SDLK_a, 0}},
        {"s", {SDLK_s, 0}},
        {"d", {SDLK_d, 0}},
        {"space", {SDLK_SPACE, 0}},
        {"escape", {SDLK_ESCAPE, 0}},
        {"p", {SDLK_p, 0}},
        {"f11", {SDLK_F11, 0}},
        {"alt+enter", {SDLK_RETURN, KMOD_LALT}},
    };
    auto it = kKeys.find(key);
    if (it == kKeys.end()) return false;
    PendingInput in;
    in.kind = PendingInput::KeyIn;
    in.key = it->second.first;
    in.mod = it->second.second;
    in.active = down;
    TheApp().injected.push_back(in);
    return true;
}

void App::InjectMouse(double x, double y, bool down) {
    PendingInput in;
    in.kind = PendingInput::MouseIn;
    in.x = x;
    in.y = y;
    in.active = down;
    TheApp().injected.push_back(in);
}

void App::InjectWindowSize(int w, int h) {
    PendingInput in;
    in.kind = PendingInput::WindowSize;
    // The width travels in id and the height in x, and ProcessEvents reads them back the same way.
    in.id = w;
    in.x = h;
    TheApp().injected.push_back(in);
}

void App::InjectActivation(bool active) {
    PendingInput in;
    in.kind = PendingInput::Activation;
    in.active = active;
    TheApp().injected.push_back(in);
}

}  // namespace engine
