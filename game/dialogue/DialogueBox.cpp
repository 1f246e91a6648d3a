/*
 * Shows queued dialogue lines one after another, typing each letter by letter. Start fills the
 * queue and opens the box, ShowNextDialogue takes the front line, and ShowLine starts the typing
 * coroutine, which ends in ShowCompletedLine. A press completes a line being typed or asks for the
 * next one; when the queue is empty, EndDialogue fades the box out and OnAnimatorCloseEnd runs the
 * callback. Queue, flags and callback sit in the object behind State(), and the waits use real
 * time because Start may stop game time.
 */
#include "game/dialogue/DialogueBox.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "game/audio/SoundsManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/TimeManager.h"
#include "game/widgets/SpriteParams.h"

namespace {

// Bytes of the UTF-8 letter that starts with `lead`.
std::size_t LetterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    // The character 中 starts with byte 0xE4, and 0xE4 >> 4 is 0xE, so it takes three bytes.
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray byte counts as one letter, so the typing loop still moves forward.
    return 1;
}

std::function<bool()>& PressesHeldHook() {
    // Created on first use, so a hook can be set at any point of start-up.
    static std::function<bool()> held;
    return held;
}

}  // namespace

void DialogueBox::SetPressesHeld(std::function<bool()> held) { PressesHeldHook() = std::move(held); }

bool DialogueBox::PressesHeld() { return PressesHeldHook() && PressesHeldHook()(); }

void DialogueBox::Start(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback, bool shouldDelay,
                        bool shouldPause) {
    DialogueState& s = State();
    s._currentCallback = std::move(callback);
    if (!dialogue || dialogue->empty()) {
        // With nothing to show, the callback runs at once if no line is on screen; otherwise it
        // stays stored until the running dialogue closes.
        OnAnimatorCloseEnd();
        return;
    }
    if (LogsStart()) engine::Log::Info("开始展示提示框");
    const bool running = s._isOpen;
    s._currentDialogue.insert(s._currentDialogue.end(), dialogue->begin(), dialogue->end());
    if (shouldPause) {
        TimeManager::StopTime();
        s._holdsTime = true;
    }
    // A dialogue already on screen simply goes on with the added lines.
    if (running) return;
    s._isOpen = true;
    if (shouldDelay) {
        Fire("Delay");
        StartCoroutine(AfterRealtime(DELAY_ANIM_TIME, &DialogueBox::OnAnimatorDelayEnd));
    } else {
        OnAnimatorDelayEnd();
    }
}

void DialogueBox::OnAnimatorDelayEnd() {
    Fire("Open");
    if (_box) _box->SetActive(true);
    if (engine::CanvasGroup* group = _boxGroup.Get()) {
        group->alpha = 0;
        // The group can be gone before the fade ends, so each step checks a Ref instead of
        // trusting the raw pointer.
        engine::Ref<engine::CanvasGroup> target(group);
        engine::Tween::Float(0, 1, OPEN_ANIM_TIME, [target](float a) {
            if (target) target->alpha = a;
        }).SetUpdate(true).SetTarget(*group);
    }
    // The first line waits OPEN_DELAY_TIME before typing while the box opens; lines reached by a
    // press start without it.
    ShowNextDialogue(true);
}

void DialogueBox::ShowNextDialogue(bool shouldDelay) {
    DialogueState& s = State();
    if (s._currentDialogue.empty()) {
        EndDialogue();
        return;
    }
    Fire("Pop");
    // Moved out first, because pop_front destroys the queue's element.
    IDialogue line = std::move(s._currentDialogue.front());
    s._currentDialogue.pop_front();
    ShowLine(line, shouldDelay);
    // From here on OnMouseClick accepts presses; before the first line is up it ignores them.
    s._isShowingDialogue = true;
}

void DialogueBox::ShowLine(const IDialogue& line, bool shouldDelay) {
    DialogueState& s = State();
    if (_arrow) _arrow->SetActive(false);
    if (engine::Image* face = _face.Get()) {
        engine::SpriteRef portrait = SpriteParams::GetSpriteByName(line.Face);
        face->sprite = portrait;
        face->gameObject().SetActive(static_cast<bool>(portrait));
    }
    const bool chinese = LocalInit::IsChinese();
    if (_nameText) _nameText->SetText(chinese ? line.NameCN : line.Name);
    s._currentLine = chinese ? line.DialogueCN : line.Dialogue;
    s._currentLineId = line.Id;
    s._currentGroup = line.Type;
    // An earlier coroutine still typing would write into the same text.
    StopCoroutine(_typing);
    _typing = StartCoroutine(TypeDialogueLine(shouldDelay));
}

engine::Coroutine DialogueBox::TypeDialogueLine(bool shouldDelay) {
    DialogueState& s = State();
    // Set before the opening wait, so a press during that wait completes the line instead of
    // skipping it.
    s._isTypingDialogue = true;
    if (_contentText) _contentText->SetText("");
    bool insideTag = false;
    double carried = 0;
    if (shouldDelay) co_await engine::WaitForSecondsRealtime{OPEN_DELAY_TIME};
    int soundCounter = 0;
    // A copy, so the loop's text stays whole across the waits even if the shared state changes.
    const std::string line = s._currentLine;
    std::string shown;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = std::min(LetterLength(static_cast<unsigned char>(line[at])), line.size() - at);
        const std::string letter = line.substr(at, length);
        at += length;
        shown += letter;
        if (_contentText) _contentText->SetText(shown);
        if (letter == "<") insideTag = true;
        // Tags appear without sound or wait up to their ">", which is then paced like a letter:
        // "<b>Hi" takes the time of three letters.
        if (insideTag && letter != ">") continue;
        if (letter == ">") insideTag = false;
        // Starting from 0, the first letter sounds at once; with a frequency of 3 the sounds fall
        // on letters 1, 4 and 7.
        if (--soundCounter <= 0) {
            SoundsManager::PlaySound(ESoundName::Dialogue, 1.0f, engine::Random::Range(0.9f, 1.1f));
            soundCounter = _dialogueSoundFrequency;
        }
        // Units of 1 / _textSpeed seconds: at speed 20 a letter takes 0.05 s, a line break 0.25 s
        // and a full stop 0.5 s.
        const double base = letter == "\n" ? 5.0 : letter == "." ? 10.0 : 1.0;
        // Waits end on a frame and so run long; the excess is taken off the following letters. If
        // a wait of 0.05 s took 0.12 s, 0.07 s is carried: the next letter shows at once, leaving
        // 0.02 s, and the one after it waits 0.03 s.
        const double wait = std::max(0.0, base / _textSpeed - carried);
        if (wait <= 0) {
            carried -= base / _textSpeed;
            if (carried < 0) carried = 0;
            continue;
        }
        const double before = engine::Time::realtimeSinceStartup();
        co_await engine::WaitForSecondsRealtime{static_cast<float>(wait)};
        carried = engine::Time::realtimeSinceStartup() - before - wait;
    }
    ShowCompletedLine();
}

void DialogueBox::ShowCompletedLine() {
    DialogueState& s = State();
    StopCoroutine(_typing);
    // Clearing the flag while testing it lets the completion below happen once per line, whether a
    // press or the end of the typing gets here first.
    if (!std::exchange(s._isTypingDialogue, false)) return;
    if (_contentText) _contentText->SetText(s._currentLine);
    if (_arrow) _arrow->SetActive(true);
    engine::Log::Info("Dialogue: line " + std::to_string(s._currentLineId) + " shown");
}

void DialogueBox::OnMouseClick() {
    DialogueState& s = State();
    if (PressesHeld() || !s._isShowingDialogue) return;
    // The first press shows the whole line, the next one moves on.
    if (s._isTypingDialogue)
        ShowCompletedLine();
    else
        ShowNextDialogue(false);
}

void DialogueBox::EndDialogue() {
    DialogueState& s = State();
    SoundsManager::PlaySound(ESoundName::ClicMid);
    Fire("Close");
    // Time runs again when the closing starts, not after the fade.
    TimeManager::ResetTime();
    s._holdsTime = false;
    s._isShowingDialogue = false;
    if (engine::CanvasGroup* group = _boxGroup.Get()) {
        engine::Ref<engine::CanvasGroup> target(group);
        // Starts from the current alpha, so a box closed before it was fully visible does not
        // flash up.
        engine::Tween::Float(group->alpha, 0, CLOSE_ANIM_TIME, [target](float a) {
            if (target) target->alpha = a;
        }).SetUpdate(true).SetTarget(*group);
    }
    StartCoroutine(AfterRealtime(CLOSE_ANIM_TIME, &DialogueBox::OnAnimatorCloseEnd));
}

void DialogueBox::OnAnimatorCloseEnd() {
    DialogueState& s = State();
    // A dialogue started again while the box was closing keeps the box up.
    if (s._isShowingDialogue) return;
    s._isOpen = false;
    if (_box) _box->SetActive(false);
    engine::Log::Info("Dialogue: group " + std::to_string(s._currentGroup) + " closed");
    DialogueCompletedCallback callback = std::move(s._currentCallback);
    // Taken out and cleared before the call, because the callback may start another dialogue and
    // store its own callback here. Moving alone does not guarantee an empty function.
    s._currentCallback = nullptr;
    if (callback) callback();
}

void DialogueBox::OnDisable() {
    // The box goes with its scene: whatever it was showing is over.
    if (State()._isOpen) State().Clear();
}

engine::Coroutine DialogueBox::AfterRealtime(float seconds, void (DialogueBox::*then)()) {
    co_await engine::WaitForSecondsRealtime{seconds};
    (this->*then)();
}

// Just remembers the name, which DumpState reports; the fades come from the tweens.
void DialogueBox::Fire(const char* trigger) { _lastTrigger = trigger; }

void DialogueBox::DumpState(nlohmann::json& out) const {
    const DialogueState& s = State();
    out["isShowingDialogue"] = s._isShowingDialogue;
    out["isTypingDialogue"] = s._isTypingDialogue;
    out["queued"] = s._currentDialogue.size();
    out["currentLine"] = s._currentLine;
    out["shown"] = _contentText ? _contentText->text() : std::string();
    out["trigger"] = _lastTrigger;
}

void DialogueClickArea::OnPointerDown(engine::PointerEventData&) {
    if (_dialogueBox) _dialogueBox->OnMouseClick();
}

void DialogueClickArea::Update() {
    using engine::Input;
    using engine::Key;
    // Only while a line shows: between dialogues Space belongs to the catch bar.
    if (!_dialogueBox || !_dialogueBox->CurrentState()._isShowingDialogue || DialogueBox::PressesHeld()) return;
    for (Key key : {Key::Return, Key::KeypadEnter, Key::Space, Key::GamepadA}) {
        if (!Input::GetKeyDown(key)) continue;
        Input::UseKeyDown(key);
        _dialogueBox->OnMouseClick();
        // One step per frame: with two of these keys down together, a second pass could complete
        // the line and leave it at once.
        return;
    }
}
