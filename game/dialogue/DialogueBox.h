#pragma once
// What the game's two dialogue boxes share: a portrait, a name and a line typed out letter by
// letter with a short voice sound every few letters. A press on the box completes the line being
// typed, the next press shows the next line; after the last line the box closes and the caller's
// callback runs once. Presses are ignored while the pause menu is open.
//
// Each box keeps its queue, flags and callback class-wide (a second start while one runs appends
// its lines and replaces the callback); DialogueState holds them for one box class.
//
// The log says when a line stands whole ("Dialogue: line 30 shown") and when the box has closed
// ("Dialogue: group 21 closed"), so a script can wait on them instead of on the clock.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/IDialogue.h"

using DialogueCompletedCallback = std::function<void()>;

struct DialogueState {
    std::deque<IDialogue> _currentDialogue;
    std::string _currentLine;
    int _currentLineId = 0;  // the table's id of the line on screen
    int _currentGroup = 0;   // its dialogue group
    bool _isShowingDialogue = false;
    bool _isTypingDialogue = false;
    bool _isOpen = false;  // between the start and the end of the closing animation
    bool _holdsTime = false;  // started with shouldPause: the game's time stays stopped until the end
    DialogueCompletedCallback _currentCallback;
    void Clear() { *this = DialogueState(); }
};

class DialogueBox : public engine::Component {
public:
    static constexpr float OPEN_DELAY_TIME = 0.33f;
    // Lengths of the box's own motions (real time).
    static constexpr float DELAY_ANIM_TIME = 0.5f;
    static constexpr float OPEN_ANIM_TIME = 0.2f;
    static constexpr float CLOSE_ANIM_TIME = 0.2f;

    // Whether presses are ignored now: the pause menu, which sits above the dialogues, hands this
    // over (PauseMenuManager.cpp) so the box does not name it. Wiring: it survives engine resets.
    static void SetPressesHeld(std::function<bool()> held);
    static bool PressesHeld();

    int _dialogueSoundFrequency = 5;
    float _textSpeed = 10;

    // Set in the scene.
    engine::Ref<engine::GameObject> _box;       // shown while a dialogue runs
    engine::Ref<engine::CanvasGroup> _boxGroup;  // fades the box in and out
    engine::Ref<engine::Image> _face;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _contentText;
    engine::Ref<engine::GameObject> _arrow;

    // The box's own click handler; the same as a pointer press.
    void OnMouseClick();
    void OnAnimatorDelayEnd();
    void OnAnimatorCloseEnd();

    const DialogueState& CurrentState() const { return State(); }
    // The last animation trigger fired (tests, dumps).
    const std::string& LastTrigger() const { return _lastTrigger; }
    void DumpState(nlohmann::json& out) const override;

protected:
    virtual DialogueState& State() const = 0;
    virtual bool LogsStart() const { return true; }

    // Not the component's start: a dialogue's. The component's stays reachable beside it.
    using engine::Component::Start;
    void Start(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback, bool shouldDelay,
               bool shouldPause);
    void OnDisable() override;

private:
    void ShowNextDialogue(bool shouldDelay);
    void ShowLine(const IDialogue& line, bool shouldDelay);
    void ShowCompletedLine();
    void EndDialogue();
    void Fire(const char* trigger);
    engine::Coroutine TypeDialogueLine(bool shouldDelay);
    engine::Coroutine AfterRealtime(float seconds, void (DialogueBox::*then)());

    engine::CoroutineHandle _typing;
    std::string _lastTrigger;
};

// Sits on the box's full-screen catcher: a press anywhere while the box shows goes to the box.
class DialogueClickArea : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<DialogueBox> _dialogueBox;
    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    // Return, Space and the gamepad's A press the box as a tap does.
    void Update() override;
};
