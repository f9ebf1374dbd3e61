/*
 * Supplies the article catalogue as a scene component: its fixed titles, lookups of shown objects
 * by tag, and the table that ties field names to members. Registration makes the component type
 * known to the registry, and start then fills allTitles from the shared title list.
 */
#include "articles/articles.h"

#include "ui/registry.h"
#include "ui/scene.h"

namespace articles {

void Articles::start() {
    allTitles = titles();
}

ui::SceneObject* Articles::findElement(std::string_view tag) const {
    return scene().findWithTag(tag);
}

std::vector<ui::SceneObject*> Articles::findElements(std::string_view tag) const {
    return scene().findAllWithTag(tag);
}

const std::vector<std::string>& Articles::titles() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid; start copies it, and changes to allTitles leave this list alone.
    static const std::vector<std::string> all{
        "Məktəblilərin qidalanması",
        "Qəbul etdiyiniz dərmanlara nəzarət",
        "Fiziki aktivlik",
        "Düzgün qidalanma",
        "Bədən çəkisinin azaldılması",
        "Hisslər və onlara nəzarət",
        "Stressin idarə edilməsi",
        "Yüksək xolesterolun nəzarət altında saxlanılması",
        "Yüksək qan təzyiqinin idarə edilməsi",
        "Diabetin idarə edilməsi",
        "Tütünçəkmədən imtina",
    };
    return all;
}

const ui::ComponentType& Articles::type() {
    // A new field that scenes should set needs an entry here besides its declaration. The six
    // templates are marked required; the picture arrays and the document are not.
    static const auto table = ui::ComponentType::of<Articles>(
        "Articles", {
                        ui::field("bigImageTemplate", &Articles::bigImageTemplate).required(),
                        ui::field("titleTemplate", &Articles::titleTemplate).required(),
                        ui::field("paragraphTemplate", &Articles::paragraphTemplate).required(),
                        ui::field("listItemTemplate", &Articles::listItemTemplate).required(),
                        ui::field("imageTemplate", &Articles::imageTemplate).required(),
                        ui::field("table01Template", &Articles::table01Template).required(),
                        ui::field("images", &Articles::images),
                        ui::field("artXML", &Articles::artXML),
                        ui::field("titleImages", &Articles::titleImages),
                    });
    return table;
}

void registerComponents(ui::ComponentRegistry& registry) {
    registry.add<Articles>();
}

} // namespace articles
