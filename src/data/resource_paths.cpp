#include "data/resource_paths.h"

namespace data {

std::string categoryFilePath(const CategoryPath& category) {
    std::string path(categoryFolderPath);
    if (category.FileName) {
        path += *category.FileName;
    }
    return path;
}

} // namespace data
