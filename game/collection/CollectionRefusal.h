#pragma once
// A refusal the player sees: the impossible-action sound and a tip with the key's text. The bug
// panel and the shiny upgrade inside it refuse the same way.
#include <string_view>

namespace CollectionRefusal {
void Refuse(std::string_view key);
}
