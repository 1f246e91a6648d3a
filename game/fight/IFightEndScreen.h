#pragma once
// The end screens a fight hands over to when a team is pushed out (the normal tournament's and
// the season's).
class IFightEndScreen {
public:
    virtual ~IFightEndScreen() = default;
    virtual void ShowWin() = 0;
    virtual void ShowLose() = 0;
};
