#pragma once
// The texts a screen shows, for the tests that read them all: every active text with something
// in it, the size it is drawn at on the design canvas, and its Latin letters (the words of a
// language the player did not choose).
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

namespace screentexts {

// Every text drawn on the screen now.
inline std::vector<engine::Text*> Shown() {
    std::vector<engine::Text*> out;
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
        if (t->gameObject().activeInHierarchy() && !t->text().empty()) out.push_back(t);
    return out;
}

// The size a text is drawn at on the design canvas (its font size under its parents' scales).
inline float CanvasFontSize(const engine::Text& text) {
    float scale = 1;
    for (const engine::Transform* t = &text.transform(); t; t = t->parent()) scale *= t->localScale.y;
    return static_cast<float>(text.fontSize) * scale;
}

// A Latin letter of a word (rank names count with Roman numerals, which are no English word).
inline bool IsLatinLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) && c != 'I' && c != 'V' && c != 'X';
}

// How many Latin letters of words `text` holds; a Chinese screen's texts hold none.
inline int LatinLetters(std::string_view text) {
    int letters = 0;
    for (char c : text) letters += IsLatinLetter(c) ? 1 : 0;
    return letters;
}

}  // namespace screentexts
