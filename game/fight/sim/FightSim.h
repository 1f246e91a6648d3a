#pragma once
// One fight as plain data and rules, with no scene and no engine objects: both teams on the fight
// line, their modifiers, the player's hand of three and the opponent's committed card, both
// energies, the push timer and the attack pause. It advances by fixed steps, draws only from its
// own generator (the same seed gives the same fight) and records what happened as FightEvents
// for whoever presents it. The fight scene runs one (FightManager) and presents its events
// (FightPresenter); the balance tool and the tests run them without a scene (FightRunner).
//
// One step runs as a scene frame orders it:
//   1. the fight clock (push timer, attack pause);
//   2. the teams walking or pushing unless paused, their contact and the end check;
//   3. the modifiers' timers unless paused;
//   4. the player's energy, then the opponent's energy and, once it pays for its committed card,
//      that card put on the table (fight running and unpaused);
//   5. each team's knockback slide;
//   -  the player's decisions (the `player` callback of Step: PlayCard taps a card);
//   6. the opponent's card on the table, once its wait is over, is paid and played;
//   7. the cards being played (the card's play lasts kCardPlayTime) resolve: effects, then the
//      attack pause, and the player's slot is drawn again / the opponent commits to its next card.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/bugs/BugData.h"
#include "game/bugs/FightStats.h"
#include "game/fight/CardData.h"
#include "game/fight/FightCardPile.h"
#include "game/fight/FightModifier.h"
#include "game/fight/sim/CardRules.h"
#include "game/fight/sim/FightClock.h"
#include "game/fight/sim/FightEvent.h"
#include "game/fight/sim/FightLine.h"
#include "game/fight/sim/FightModifierLists.h"
#include "game/fight/sim/FightRandom.h"

struct FightSimSetup {
    std::vector<BugDataPtr> player;
    std::vector<BugDataPtr> opponent;
    bool postGame = false;  // the opponent's energy and waits of the post-game ladder
    std::uint64_t seed = 1;
    // The cards that card effects add; WithParams fills them from the fight's tuning values.
    std::vector<CardDataObjectPtr> randomCards;
    CardDataObjectPtr windBig, windSmall, knockbackBig;
    // The fight scene's figures of the teams' bugs, in team order (empty without a scene): the
    // cards of a bug are bound to its figure, and the events name it.
    std::vector<engine::Ref<::Bug>> playerFigures, opponentFigures;
    // Draw from the game's generator (engine::Random) instead of the fight's own: the fight scene
    // keeps the draws a seeded game makes.
    bool gameGenerator = false;

    // `player` and `opponent` with the added cards of FightParams (read through the card registry).
    static FightSimSetup WithParams(std::vector<BugDataPtr> player, std::vector<BugDataPtr> opponent, bool postGame,
                                    std::uint64_t seed);
};

class FightSim : public CardRules::Host {
public:
    static constexpr int kHandSize = 3;
    // A played card's effects come at the end of its play: the card's "Play" animation event.
    static constexpr float kCardPlayTime = 0.399f;

    explicit FightSim(FightSimSetup setup);
    FightSim(const FightSim&) = delete;
    FightSim& operator=(const FightSim&) = delete;

    // The ready-go is over: the fight runs, the player draws a full hand, the opponent commits.
    void Start();
    // One fixed step of `dt` seconds; `player` decides between the rules and the plays (step 5).
    void Step(float dt, const std::function<void(FightSim&)>& player = {});
    // The two halves of a step, for a scene whose player decides in its own frame: the rules
    // (steps 1 to 5), then the plays (6 and 7).
    void BeginStep(float dt);
    void EndStep(float dt);
    // A tap on the player's card in `slot`: paid and played when the energy covers it. False when
    // there is no card, it is already being played, or the energy is short (EnergyNotEnough).
    bool PlayCard(int slot);

    // The events since the last call, oldest first.
    std::vector<FightEvent> TakeEvents();
    // The same into `into` (emptied first), whose storage the fight keeps for the next events.
    void TakeEvents(std::vector<FightEvent>& into) {
        into.clear();
        into.swap(_events);
    }
    const std::vector<FightEvent>& PendingEvents() const { return _events; }

    bool IsOngoing() const { return _clock.IsOngoing(); }
    bool IsEnded() const { return _ended; }
    bool IsWon() const { return _won; }
    bool IsPaused() const { return _clock.IsPaused(); }
    bool IsPusherLeft() const { return _clock.IsPusherLeft(); }
    float PusherTimerRatio() const { return _clock.PusherTimerRatio(); }
    float PusherTimer() const { return _clock.PusherTimer(); }
    float TotalFightTime() const { return _clock.TotalFightTime(); }
    bool AreTeamsInContact() const { return _left.position == _right.position; }
    int Steps() const { return _steps; }

    float Position(bool isPlayer) const override { return Side(isPlayer).position; }
    FightStats Stats(bool isPlayer) const;
    int Energy(bool isPlayer) const override { return Side(isPlayer).energy.Points(); }
    float EnergyTime(bool isPlayer) const;
    // How far the next energy point has come, 0 to 1.
    float EnergyFillRatio(bool isPlayer) const { return 1.0f - Side(isPlayer).energy.Timer() / EnergyTime(isPlayer); }
    // BaseCost + the side's cost modifiers (knockback cards also their surcharge), at least 0.
    int EnergyCost(const CardData& card, bool isPlayer) const;
    const std::vector<BugDataPtr>& Team(bool isPlayer) const { return Side(isPlayer).bugs; }
    const std::vector<FightModifierPtr>& Modifiers(bool isPlayer) const { return _modifiers.Side(isPlayer); }
    bool HasModifier(EModifierEffect effect, bool isPlayer) const override { return _modifiers.Has(effect, isPlayer); }
    const FightCardPile& Pile(bool isPlayer) const { return Side(isPlayer).pile; }
    // The player's hand by slot (null where empty) and whether that card is being played.
    const CardDataPtr& Hand(int slot) const { return _hand[static_cast<std::size_t>(slot)]; }
    bool IsPlaying(int slot) const;
    const CardDataPtr& OpponentNextCard() const { return _nextCard; }
    bool IsOpponentCardOnTable() const { return _onTable; }
    // The fight's own generator, for a player deciding inside the step (its draws are part of
    // what the seed replays).
    FightRandom& Random() { return _random; }
    // The hand's cards in the order they were drawn.
    const std::vector<CardDataPtr>& HandInDrawOrder() const { return _handList; }
    const CardRules::PlayState& Plays() const { return _cards; }

    // What the scene's managers and the tests do to a fight directly.
    void SetPosition(bool isPlayer, float position) { MoveToPosition(Side(isPlayer), position); }
    // The fight ends now (`won`: the player won), as when a team is pushed out.
    void End(bool won);
    // A card played outside the hand (its effects, then its show), as by `isPlayer`'s side.
    void ApplyCard(CardData& card, bool isPlayer) { CardRules::ApplyEffects(*this, _cards, card, isPlayer); }
    void ShowCard(const CardData& card, bool isPlayer) { CardRules::ApplyShow(*this, card, isPlayer); }
    void DrawFullHand();
    void ChooseNextCard();
    void RegisterCard(bool isPlayer, const CardDataObjectPtr& card, const engine::Ref<::Bug>& figure, int bugIndex);
    FightModifierLists& ModifierLists() { return _modifiers; }
    void TickModifiers(float dt) { _modifiers.Tick(dt); }

private:
    struct TeamSide {
        bool isLeft = true;
        std::vector<BugDataPtr> bugs;
        FightStats baseStats;
        float position = 0;
        FightLine::Knockback knockback;
        FightCardPile pile;
        FightEnergyMeter energy;
    };
    // A card between its payment and its effects.
    struct Play {
        bool isPlayer = true;
        int slot = -1;
        CardDataPtr card;
        float elapsed = 0;
        std::uint64_t order = 0;  // plays resolve in the order their cards came into view
    };

    TeamSide& Side(bool isPlayer) { return isPlayer ? _left : _right; }
    const TeamSide& Side(bool isPlayer) const { return isPlayer ? _left : _right; }

    void SetUpTeam(TeamSide& side, const std::vector<BugDataPtr>& team);
    FightEvent& Emit(FightEvent::Type type, bool isPlayer = true);
    // Steps 1 to 7.
    void TickClock(float dt);
    void MoveTeams(float dt);
    void CheckEnd();
    void EndFight(bool won);
    void TickOpponent(float dt);
    void UpdateKnockback(TeamSide& side, float dt);
    void TickTable(float dt);
    void AdvancePlays(float dt);

    void MoveToPosition(TeamSide& side, float position);

    // Cards.
    void DrawCard(int slot);
    void ResetPlayerDeck();
    int Draw(int minInclusive, int maxExclusive);
    void ResolvePlayer(Play play);
    void ResolveOpponent(Play play);

public:
    // What the card rules ask of the fight.
    const std::vector<BugDataPtr>& TeamBugs(bool isPlayer) const override { return Side(isPlayer).bugs; }
    void AddEnergy(bool isPlayer, int amount) override;
    void UseEnergy(bool isPlayer, int amount) override;
    float KnockbackPower(bool isPlayer) const override { return _modifiers.KnockbackPower(isPlayer); }
    int DebuffCount(bool isPlayer) const override { return _modifiers.DebuffCount(isPlayer); }
    void AddModifier(const FightModifierData& data, bool isPlayer) override { _modifiers.Add(data, isPlayer); }
    void CopyModifiers(bool isPlayer) override { _modifiers.CopyModifiers(isPlayer); }
    void CopyBuffs(bool isPlayer) override { _modifiers.CopyBuffs(isPlayer); }
    void RemoveAllModifiers(bool isPlayer) override { _modifiers.RemoveAll(isPlayer); }
    void RemoveBuffs(bool isPlayer) override { _modifiers.RemoveBuffs(isPlayer); }
    void RemoveDebuffs(bool isPlayer) override { _modifiers.RemoveDebuffs(isPlayer); }
    void RemoveTempModifiers() override { _modifiers.RemoveTemporary(); }
    void RechargeModifiers(bool isPlayer) override { _modifiers.Recharge(isPlayer); }
    void Knockback(bool isPlayer, float distance) override;
    void RegisterCard(bool isPlayer, const CardDataObjectPtr& card, const CardData& playing) override;
    void DiscardHand(bool isPlayer) override;
    void GainPusher(bool isPlayer) override;
    void PauseForAttack(float seconds) override;
    CardDataObjectPtr WindBigCard() const override { return _setup.windBig; }
    CardDataObjectPtr WindSmallCard() const override { return _setup.windSmall; }
    CardDataObjectPtr KnockbackBigCard() const override { return _setup.knockbackBig; }
    std::vector<CardDataObjectPtr> RandomCards() const override { return _setup.randomCards; }
    int RandomRange(int minInclusive, int maxExclusive) override { return Draw(minInclusive, maxExclusive); }
    void Emit(FightEvent event) override { _events.push_back(std::move(event)); }
    CardDataPtr Handle(CardData& card, bool isPlayer) override;

private:
    FightSimSetup _setup;
    FightRandom _random;
    std::vector<FightEvent> _events;
    TeamSide _left, _right;
    FightModifierLists _modifiers{[this](const FightEvent& e) { _events.push_back(e); }};

    FightClock _clock;
    bool _ended = false;
    bool _won = false;
    int _steps = 0;

    std::array<CardDataPtr, kHandSize> _hand;
    std::vector<CardDataPtr> _handList;
    std::array<std::uint64_t, kHandSize> _handOrder{};
    CardDataPtr _nextCard;
    bool _onTable = false;
    bool _tablePlaced = false;  // put on the table in this step: its wait starts with the next
    double _tableElapsed = 0;
    float _tableWait = 0;
    std::uint64_t _tableOrder = 0;
    std::uint64_t _nextOrder = 0;
    std::vector<Play> _plays;

    CardRules::PlayState _cards;  // kept between plays
};
