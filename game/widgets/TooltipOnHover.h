#pragma once
// Shows a tooltip while the pointer is over its object: the override text when one is set, else
// the language-table text of its key.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class TooltipOnHover : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    std::string _tooltipKey;

    // The language-table text of the key in the current language.
    std::string desc() const;
    void SetCurrentText(std::string text) { _currentText = std::move(text); }
    const std::string& currentText() const { return _currentText; }

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;


protected:
    void OnDisable() override;

private:
    std::string _currentText;
};
