#pragma once

#include <string_view>
#include <vector>

/// For each character, whether a line may start with it under the rules of `language`.
std::vector<bool> FindLineBreaks(std::u32string_view text, std::string_view language);
