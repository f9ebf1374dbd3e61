/*
 * Builds resource paths by joining a fixed folder and the category's FileName; both public
 * functions share one helper, so a category's two files differ by folder alone.
 */
#include "data/resource_paths.h"

namespace data {
namespace {

std::string fileInFolder(std::string_view folder, const CategoryPath& category) {
    std::string path(folder);
    if (category.FileName) {
        path += *category.FileName;
    }
    return path;
}

} // namespace

std::string categoryFilePath(const CategoryPath& category) {
    return fileInFolder(categoryFolderPath, category);
}

std::string foodPortionsFilePath(const CategoryPath& category) {
    return fileInFolder(foodPortionsFolderPath, category);
}

} // namespace data
