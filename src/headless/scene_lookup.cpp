/*
 * Finds the objects and components that script commands name. A target is resolved in two stages:
 * its root comes from an object name, a tag with an index, or a reference held in a component's
 * field, and then each step moves from the current object to one of its children. Errors are
 * returned as values, and resolveTarget() puts the target's spelling in front of those from the
 * first stage.
 */
#include "headless/scene_lookup.h"

#include "ui/component_type.h"
#include "ui/scene.h"
#include "ui/scene_file/indefinite_article.h"

#include <algorithm>

namespace headless {

namespace {

using Found = platform::Result<ui::SceneObject*>;

std::string describe(const TargetPath& target) {
    return "target '" + target.spelling + "'";
}

// Follows the reference stored in a field of the only component of its type. The flag is set only
// when the index picked a list entry and is otherwise left as it was, so the caller must start it
// at false.
Found fieldTarget(const ui::Scene& scene, const TargetPath::Field& root, bool& indexUsed) {
    const auto found = findSoleComponent(scene, root.component);
    if (!found) {
        return found.error();
    }
    ui::Component& component = *found.value();
    const ui::Field* field = component.componentType().findField(root.field);
    if (field == nullptr) {
        return platform::Error{root.component + " has no field '" + root.field + "'"};
    }
    const std::string name = root.component + "." + root.field;
    ui::Ref ref;
    const ui::FieldValue value = field->get(component);
    if (const auto* single = std::get_if<ui::Ref>(&value)) {
        ref = *single;
    } else if (const auto* list = std::get_if<std::vector<ui::Ref>>(&value)) {
        if (!root.index) {
            return platform::Error{name + " is a list: give an index, e.g. " + name + "[0]"};
        }
        // Indexes start at 0: a list of 2 entries accepts 0 and 1.
        if (*root.index >= list->size()) {
            return platform::Error{name + " has " + std::to_string(list->size()) +
                                   " entries, no entry " + std::to_string(*root.index)};
        }
        ref = (*list)[*root.index];
        indexUsed = true;
    } else {
        return platform::Error{name + " holds " +
                               ui::scene_file::withArticle(ui::nameOf(field->kind())) +
                               ", not a reference to an object"};
    }
    if (ui::SceneObject* object = ref.get()) {
        return object;
    }
    // An empty reference was never pointed at anything; one that is not empty but gives no object
    // has outlived its target. The messages keep the two apart.
    return platform::Error{
        name + (ref.empty() ? " refers to no object" : " refers to an object that is gone")};
}

Found rootObject(const ui::Scene& scene, const TargetPath& target, bool& indexUsed) {
    if (const auto* named = std::get_if<TargetPath::ObjectName>(&target.root)) {
        ui::SceneObject* object = scene.root().findDescendant(named->name);
        if (object == nullptr) {
            return platform::Error{"no object named '" + named->name + "'"};
        }
        return object;
    }
    if (const auto* tagged = std::get_if<TargetPath::Tag>(&target.root)) {
        // The index counts among the shown objects with this tag, so hiding one can change which
        // object an index means.
        const auto all = scene.findAllWithTag(tagged->tag);
        if (tagged->index >= all.size()) {
            return platform::Error{std::to_string(all.size()) + " shown objects tagged '" +
                                   tagged->tag + "', none at index " +
                                   std::to_string(tagged->index)};
        }
        return all[tagged->index];
    }
    // The field form is the only one left here; std::get would throw for another.
    return fieldTarget(scene, std::get<TargetPath::Field>(target.root), indexUsed);
}

} // namespace

Found resolveTarget(const ui::Scene& scene, const TargetPath& target) {
    bool indexUsed = false;
    const Found found = rootObject(scene, target, indexUsed);
    if (!found) {
        return platform::Error{describe(target) + ": " + found.error().message};
    }
    ui::SceneObject* object = found.value();
    // Moves the current object one level down. On failure it stays where it was, so the message
    // names the parent that lacks the child.
    const auto childAt = [&](std::size_t index) -> platform::Result<void> {
        ui::SceneObject* next = object->child(index);
        if (next == nullptr) {
            return platform::Error{describe(target) + ": '" + object->name() + "' has " +
                                   std::to_string(object->childCount()) + " children, no child " +
                                   std::to_string(index)};
        }
        object = next;
        return {};
    };
    // The index after a single reference field counts as a child step.
    if (const auto* field = std::get_if<TargetPath::Field>(&target.root);
        field && field->index && !indexUsed) {
        if (auto stepped = childAt(*field->index); !stepped) {
            return stepped.error();
        }
    }
    for (const TargetPath::Step& step : target.steps) {
        if (const auto* index = std::get_if<TargetPath::ChildIndex>(&step)) {
            if (auto stepped = childAt(index->index); !stepped) {
                return stepped.error();
            }
            continue;
        }
        const std::string& name = std::get<TargetPath::ChildName>(step).name;
        const auto children = object->children();
        // Looks at direct children only, and the first one wins when several share the name.
        const auto named =
            std::find_if(children.begin(), children.end(),
                         [&](const ui::SceneObject* c) { return c->name() == name; });
        if (named == children.end()) {
            return platform::Error{describe(target) + ": '" + object->name() + "' has no child '" +
                                   name + "'"};
        }
        object = *named;
    }
    return object;
}

// Searches the whole scene, hidden objects included. The pointer returned is not owned by the
// caller.
platform::Result<ui::Component*> findSoleComponent(const ui::Scene& scene,
                                                   std::string_view typeName) {
    std::vector<ui::Component*> found;
    visitSubtree(scene.root(), [&](ui::SceneObject& object, int) {
        for (ui::Component* component : object.components()) {
            if (component->componentType().name() == typeName) {
                // The walk goes on after a match so that the error can give the full count. Two
                // components of the type on one object count as two.
                found.push_back(component);
            }
        }
        return true;
    });
    if (found.empty()) {
        return platform::Error{"no " + std::string(typeName) + " component in the scene"};
    }
    if (found.size() > 1) {
        return platform::Error{std::to_string(found.size()) + " " + std::string(typeName) +
                               " components in the scene: name the object instead"};
    }
    return found.front();
}

} // namespace headless
