#pragma once
// Small counters placed on the table's screens: they write the amount when shown and follow the
// money or candies notification of the player data while shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MoneyUIController : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = 0;
};

class CandyUIController : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = 0;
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
