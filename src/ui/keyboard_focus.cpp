/*
 * Decides which control the keyboard acts on and moves the focus between controls. The answer of
 * openFocusScope, or the whole scene when it is nullptr, bounds the chain Tab walks, the object
 * keys may reach and the back button that gets pressed. The free functions read the scene afresh
 * at each call. FocusScopeFollower remembers the open scope, its opener and the last hidden
 * control between calls, so follow() has to run regularly to notice changes.
 */
#include "ui/keyboard_focus.h"

#include "ui/input_actions.h"
#include "ui/keyboard_moves.h"
#include "ui/scene.h"

#include <algorithm>

namespace ui {

namespace {

// Doesn't test whether the object is shown; the callers see to that themselves.
bool operable(const SceneObject& object) {
    const Selectable* selectable = object.selectable();
    return selectable != nullptr && selectable->interactable() && selectable->enabled();
}

bool within(const SceneObject& object, const SceneObject* scope) {
    for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == scope) {
            return true;
        }
    }
    // A null scope stands for no open scope, and then any object counts as within.
    return scope == nullptr;
}

// The objects from the top of the tree down to `object`.
std::vector<const SceneObject*> pathTo(const SceneObject& object) {
    std::vector<const SceneObject*> path;
    for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `a` comes before `b` in tree order (depth-first, a parent before its children).
bool comesBefore(const SceneObject& a, const SceneObject& b) {
    const std::vector<const SceneObject*> toA = pathTo(a);
    const std::vector<const SceneObject*> toB = pathTo(b);
    // The paths part at two siblings, and their order decides for everything below them. This
    // needs both objects under one root, which openFocusScope ensures with isInside before it
    // compares.
    const auto [atA, atB] = std::mismatch(toA.begin(), toA.end(), toB.begin(), toB.end());
    if (atA == toA.end() || atB == toB.end()) {
        return atA == toA.end() && atB != toB.end(); // an ancestor comes first
    }
    return (*atA)->siblingIndex() < (*atB)->siblingIndex();
}

// Visits `object` and every shown object under it, depth-first, in tree order.
template <class F>
void visitShownTree(SceneObject& object, F& visit) {
    if (!object.activeSelf()) {
        return;
    }
    visit(object);
    for (SceneObject* child : object.children()) {
        visitShownTree(*child, visit);
    }
}

} // namespace

SceneObject* openFocusScope(const Scene& scene) {
    SceneObject* scope = nullptr;
    for (SceneObject* candidate : scene.focusScopes()) {
        if (candidate->activeInHierarchy() && candidate->isInside(scene.root()) &&
            (scope == nullptr || comesBefore(*scope, *candidate))) {
            // A nested scope comes after the one around it, so the inner one wins.
            scope = candidate;
        }
    }
    return scope;
}

std::vector<SceneObject*> focusChain(const Scene& scene) {
    SceneObject* scope = openFocusScope(scene);
    std::vector<SceneObject*> chain;
    auto visit = [&](SceneObject& object) {
        if (operable(object)) {
            chain.push_back(&object);
        }
    };
    visitShownTree(scope != nullptr ? *scope : scene.root(), visit);
    return chain;
}

SceneObject* focusStepTarget(const Scene& scene, FocusStep step) {
    const std::vector<SceneObject*> chain = focusChain(scene);
    if (chain.empty()) {
        return nullptr;
    }
    const bool forwards = step == FocusStep::Next;
    const auto current = std::find(chain.begin(), chain.end(), scene.focused());
    if (current == chain.end()) {
        return forwards ? chain.front() : chain.back();
    }
    const auto at = static_cast<std::size_t>(current - chain.begin());
    // Adding size - 1 steps back without going below zero in unsigned arithmetic: from index 0 of
    // 3, (0 + 3 - 1) % 3 = 2.
    return chain[forwards ? (at + 1) % chain.size() : (at + chain.size() - 1) % chain.size()];
}

SceneObject* keyTarget(const Scene& scene) {
    SceneObject* focused = scene.focused();
    if (focused == nullptr || !focused->activeInHierarchy() ||
        !within(*focused, openFocusScope(scene))) {
        return nullptr;
    }
    return focused;
}

bool stepFocus(Scene& scene, FocusStep step) {
    SceneObject* target = focusStepTarget(scene, step);
    if (target == nullptr || !focus(*target)) {
        return false;
    }
    scrollIntoView(*target);
    return true;
}

void FocusScopeFollower::follow(Scene& scene) {
    // Scope changes come first, so that keepUsable judges the focus where followScope has left it.
    followScope(scene);
    keepUsable(scene);
}

void FocusScopeFollower::keepUsable(Scene& scene) {
    SceneObject* focused = scene.focused();
    if (focused == nullptr || focused->selectable() == nullptr) {
        return;
    }
    if (!focused->activeInHierarchy()) {
        // A tile that is hidden as it opens a screen is stored here. When the screen's back button
        // is hidden in turn and the tile shows again, the tile takes the focus. An earlier control
        // that is shown but not operable, or outside the open scope, stays stored and is tried
        // again at the next call.
        SceneObject* earlier = m_hidden.get();
        if (earlier != nullptr && earlier != focused && earlier->activeInHierarchy() &&
            operable(*earlier) && within(*earlier, openFocusScope(scene))) {
            m_hidden = Ref();
            focus(*earlier);
        } else if (earlier == nullptr || !earlier->activeInHierarchy()) {
            m_hidden = focused->ref();
        }
        return;
    }
    if (focused->selectable()->interactable()) {
        return;
    }
    // The controls in tree order, the refusing focused one among them, to find its neighbours.
    const SceneObject* scope = openFocusScope(scene);
    std::vector<SceneObject*> around;
    auto visit = [&](SceneObject& object) {
        if (&object == focused || operable(object)) {
            around.push_back(&object);
        }
    };
    visitShownTree(scope != nullptr ? const_cast<SceneObject&>(*scope) : scene.root(), visit);
    const auto at = std::find(around.begin(), around.end(), focused);
    // The focused control lies outside the open scope, so it has no neighbours in this list.
    if (at == around.end()) {
        return;
    }
    SceneObject* next = at + 1 != around.end() ? *(at + 1)
                        : at != around.begin() ? *(at - 1)
                                               : nullptr;
    if (next != nullptr) {
        focus(*next);
        scrollIntoView(*next);
    }
}

void FocusScopeFollower::followScope(Scene& scene) {
    SceneObject* open = openFocusScope(scene);
    SceneObject* before = m_scope.get();
    if (open == before) {
        return;
    }
    SceneObject* focused = scene.focused();
    if (open != nullptr) {
        // Going straight from one scope to another keeps the first opener, so closing the last one
        // leads back to where the user began.
        if (before == nullptr) {
            m_opener = focused != nullptr ? focused->ref() : Ref();
        }
        m_scope = open->ref();
        const std::vector<SceneObject*> chain = focusChain(scene);
        if (!chain.empty() && (focused == nullptr || !within(*focused, open))) {
            focus(*chain.front());
        }
        return;
    }
    m_scope = Ref();
    SceneObject* opener = m_opener.get();
    m_opener = Ref();
    // A focus that has meanwhile moved to a shown control outside the closed scope is left alone.
    const bool leftBehind = focused == nullptr || !focused->activeInHierarchy() ||
                            (before != nullptr && within(*focused, before));
    if (opener != nullptr && opener->activeInHierarchy() && leftBehind) {
        focus(*opener);
    }
}

bool pressBackAction(Scene& scene) {
    const SceneObject* scope = openFocusScope(scene);
    for (SceneObject* object : scene.findAllWithTag(backActionTag)) {
        // A button whose click returns false doesn't end the search; the next tagged one is tried.
        if (object->button() != nullptr && within(*object, scope) && click(*object)) {
            return true;
        }
    }
    return false;
}

} // namespace ui
