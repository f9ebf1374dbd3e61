#include "food_screen_world.h"

#include "ui/scene.h"

#include <utility>

namespace calculators::test {
namespace {

// Element names in file order, matched by index with the values given to productXml. Kalium stands
// before Kalsium here, whereas the labels below have calcium first.
constexpr std::array<const char*, 16> xmlNames{"Protein",   "Fat",       "Hydrocarbon", "Natrium",
                                               "Kalium",    "Kalsium",   "Maqnezium",   "Fosfor",
                                               "Demir",     "Karotin",   "VitaminA",    "VitaminB1",
                                               "VitaminB2", "VitaminPP", "VitaminC",    "Calorie"};

constexpr const char* defaultCategories = R"(<CategoryCollection><Categories>
  <Category Name="Ət"><FileName>Meat</FileName></Category>
  <Category Name="Boş"><FileName>Empty</FileName></Category>
  <Category Name="Yoxdur"><FileName>Missing</FileName></Category>
</Categories></CategoryCollection>)";

// Screen order, which has to match the order of the fields array in the constructor: the two are
// joined by index, and totals returns its texts in this order.
const std::array<const char*, 16> labelNames{
    "ProteinText",   "FatText",       "HydrocarbonText", "NatriumText",
    "CalciumText",   "KaliumText",    "MagnesiumText",   "PhosphorusText",
    "FerrumText",    "CaroteneText",  "VitaminAText",    "VitaminB1Text",
    "VitaminB2Text", "VitaminPPText", "VitaminCText",    "CalorieText"};

} // namespace

// Name and values go in as they are, without escaping, so they must not contain characters that
// XML reserves.
std::string productXml(const std::string& name, const std::array<const char*, 16>& values) {
    std::string xml = "<Product Name=\"" + name + "\">";
    for (std::size_t i = 0; i < values.size(); ++i) {
        xml += std::string("<") + xmlNames[i] + ">" + values[i] + "</" + xmlNames[i] + ">";
    }
    return xml + "</Product>";
}

std::string categoryFileXml(const std::string& products) {
    return "<ProductionCollection><Products>" + products + "</Products></ProductionCollection>";
}

FoodScreenWorld::FoodScreenWorld() {
    world.resources = platform::Resources(folder.path());
    writeCategoryList(defaultCategories);
    writeCategory("Empty", "");

    auto& scene = world.scene;
    auto& screenObject = world.add("FoodScreen");
    categories = &world.add("CategoryDropDown", &screenObject).addElement<ui::Dropdown>();
    foods = &world.add("FoodDropDown", &screenObject).addElement<ui::Dropdown>();
    mass = &world.add("MassField", &screenObject).addElement<ui::InputField>();
    content = &world.add("Rows", &screenObject);
    for (std::size_t i = 0; i < labelNames.size(); ++i) {
        m_labels[i] = &world.add(labelNames[i], &screenObject).addElement<ui::TextLabel>();
    }
    auto& row = scene.createObject("Row", scene.templates());
    scene.createObject("RowName", row).addElement<ui::RichTextLabel>();
    scene.createObject("RowMass", row).addElement<ui::RichTextLabel>();

    screen = &screenObject.addComponent<FoodNutritionalValueClcScnMngr>();
    screen->CategoryDropDown = categories->object().ref();
    screen->FoodDropDown = foods->object().ref();
    screen->MassInput = mass->object().ref();
    screen->ScrollViewPanelTemplate = row.ref();
    screen->ScrollViewContent = content->ref();
    const std::array<ui::RefTo<ui::TextLabel>*, 16> fields{
        &screen->ProteinText,   &screen->FatText,        &screen->HydrocarbonText,
        &screen->NatriumText,   &screen->CalciumText,    &screen->KaliumText,
        &screen->MagnesiumText, &screen->PhosphorusText, &screen->FerrumText,
        &screen->CaroteneText,  &screen->VitaminAText,   &screen->VitaminB1Text,
        &screen->VitaminB2Text, &screen->VitaminPPText,  &screen->VitaminCText,
        &screen->CalorieText};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        *fields[i] = m_labels[i]->object().ref();
    }
    categories->onValueChanged().addListener(
        [this](std::int32_t value) { screen->Categorychanged(value); });
    foods->onValueChanged().addListener([this](std::int32_t value) { screen->FoodChanged(value); });
}

void FoodScreenWorld::writeCategory(const std::string& fileName, const std::string& products) {
    folder.write("XMLFiles/Calculators/FNVCategories/" + fileName + ".xml",
                 categoryFileXml(products));
}

void FoodScreenWorld::writeCategoryList(const std::string& xml) {
    folder.write("XMLFiles/Calculators/FoodNutritionalValue.xml", xml);
}

void FoodScreenWorld::start() {
    world.scene.startShownComponents();
}

// The text goes in beside whatever the field still holds. A successful add empties the field, but
// after a refused one the caller has to clear it first.
void FoodScreenWorld::add(const std::string& typed) {
    run([&] { mass->paste(typed); });
    run([&] { screen->AddNewProduct(); });
}

std::array<std::string, 16> FoodScreenWorld::totals() const {
    std::array<std::string, 16> texts;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        texts[i] = m_labels[i]->text();
    }
    return texts;
}

std::vector<std::pair<std::string, std::string>> FoodScreenWorld::rows() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const ui::SceneObject* row : content->children()) {
        // Takes the children in scene order, the first being the top row; each row needs its two
        // rich-text children.
        shown.emplace_back(row->child(0)->richText()->text(), row->child(1)->richText()->text());
    }
    return shown;
}

} // namespace calculators::test
