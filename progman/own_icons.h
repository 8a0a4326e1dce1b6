#pragma once

#include <filesystem>
#include <optional>

// Icons Program Manager brings along, so items show them on a desktop whose icon theme
// knows nothing of the product.
namespace progman {

enum class OwnIcon { Die, HelpBook, Text };

// Writes the icon's PNG into folder (unless an equal file is there) and returns its absolute
// path; nothing when it cannot be written.
std::optional<std::filesystem::path> installOwnIcon(const std::filesystem::path& folder,
                                                    OwnIcon icon);

}  // namespace progman
