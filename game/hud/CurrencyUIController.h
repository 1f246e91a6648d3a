#pragma once
// Small counters placed on the table's screens: they write the amount when shown and follow the
// money or candies notification of the player data while shown.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A counter of one of the player's amounts, read and followed through the two functions given.
class CurrencyUIController : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    void Refresh();

protected:
    using Amount = int (*)();
    using ChangedEvent = engine::Event<>& (*)();
    CurrencyUIController(Amount amount, ChangedEvent changed) : _amount(amount), _changed(changed) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Amount _amount;
    ChangedEvent _changed;
    int _listener = 0;
};

class MoneyUIController : public CurrencyUIController {
public:
    MoneyUIController();
};

class CandyUIController : public CurrencyUIController {
public:
    CandyUIController();
};

class Clickable;

// A back-to-map button for the table's screens: put it on a button (or any object with a
// Clickable); a click shows the HUD layer and moves to the map.
class BtnBackToMap : public engine::Component {
public:
    engine::Ref<Clickable> _clickable;  // the object's own when not set
    static void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = 0;
};
