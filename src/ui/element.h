#pragma once

#include <string>

namespace ui {

class Scene;
class SceneObject;

// Base of the elements an object carries (image, labels, controls, layout, animator). Every change
// of an element goes through changed() or layoutChanged(), so that its object's revision moves.
class Element {
public:
    virtual ~Element() = default;

    // The object that carries this element.
    SceneObject& object() const { return *m_owner; }
    // The own visibility flag of the element (its object's flags are separate).
    bool enabled() const { return m_enabled; }
    // Switches the element on or off.
    void setEnabled(bool enabled);

protected:
    Element() = default;
    Element(const Element&) = default;
    Element& operator=(const Element&) = default;

    // Records a change that alters what is drawn.
    void changed();
    // Records a change that may also alter sizes and positions.
    void layoutChanged();
    // The scene of the carrying object.
    Scene& scene() const;

private:
    friend class SceneObject;
    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
};

// An element the user can operate; `interactable` off makes it refuse user actions.
class Selectable : public Element {
public:
    // True when user actions are accepted.
    bool interactable() const { return m_interactable; }
    // Accepts or refuses user actions from now on.
    void setInteractable(bool interactable);
    // What the control does, for assistive technology, when it shows no text of its own (an icon
    // button); empty when the scene gives none.
    const std::string& description() const { return m_description; }
    void setDescription(std::string description);
    // True for the control that leads to what is shown now, such as the current screen's menu
    // entry; assistive technology announces it as the current one.
    bool current() const { return m_current; }
    void setCurrent(bool current);

private:
    bool m_interactable = true;
    bool m_current = false;
    std::string m_description;
};

} // namespace ui
