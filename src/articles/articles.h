#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/picture.h"
#include "ui/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ComponentRegistry;
class SceneObject;
} // namespace ui

namespace articles {

// The article catalogue: the article document's text, one template per kind of page content and
// the two picture arrays the reader draws with. It lives on the object tagged "Articles".
class Articles : public ui::Component {
public:
    // A page's texts. Nothing creates or reads these records: the parsed document is the only
    // store of article content.
    struct Pages {
        std::vector<std::string> pages;
    };
    // Titles and pages of a set of articles; unused like Pages.
    struct Arts {
        std::vector<std::string> titles;
        std::vector<Pages> arts;
    };

    // The titles of the article set, set when the component starts. A scene cannot give a list of
    // texts, so this field is not in the type table.
    std::vector<std::string> allTitles;
    ui::Ref bigImageTemplate;
    ui::Ref titleTemplate;
    ui::Ref paragraphTemplate;
    ui::Ref listItemTemplate;
    ui::Ref imageTemplate;
    ui::Ref table01Template;
    // The pictures of "Image" elements, indexed from 0.
    std::vector<ui::Picture> images;
    // The article document.
    ui::TextResource artXML;
    // The title pictures of the articles and of "BigImage" elements, indexed from 0.
    std::vector<ui::Picture> titleImages;

    // Sets allTitles to the eleven titles of the article set, replacing any earlier list.
    void start() override;

    // The first shown scene object tagged `tag`, or nullptr.
    ui::SceneObject* findElement(std::string_view tag) const;
    // Every shown scene object tagged `tag`, in creation order.
    std::vector<ui::SceneObject*> findElements(std::string_view tag) const;

    // The eleven titles of the article set, in order.
    static const std::vector<std::string>& titles();
    // The type table: the name "Articles", the fields from bigImageTemplate on, in order.
    static const ui::ComponentType& type();
};

// Adds the component types of the article catalogue to `registry`.
void registerComponents(ui::ComponentRegistry& registry);

} // namespace articles
