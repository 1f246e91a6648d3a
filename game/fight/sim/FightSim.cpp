/*
 * Plays a whole fight in steps and records what happens as events, which gather in `_events` until
 * TakeEvents hands them over. Start opens the fight; after that BeginStep moves the clock, teams,
 * timers and energy, the player's callback may tap cards, and EndStep advances the opponent's
 * table card and the cards in play. A card whose play time is up runs through CardRules with this
 * object as the host, so its effects come back as calls such as Knockback or DiscardHand. Ending
 * the fight stops movement and effects, while plays under way still resolve.
 */
#include "game/fight/sim/FightSim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/fight/FightParams.h"

namespace {

using Type = FightEvent::Type;

// A waited second lands a hair short of its target after a sum of fixed steps.
constexpr double kWaitEpsilon = 1e-6;

}  // namespace

std::string_view FightEventName(FightEvent::Type type) {
    switch (type) {
        case Type::FightStarted: return "FightStarted";
        case Type::CardDrawn: return "CardDrawn";
        case Type::CardPlayed: return "CardPlayed";
        case Type::CardResolved: return "CardResolved";
        case Type::HandDiscarded: return "HandDiscarded";
        case Type::OpponentCardChosen: return "OpponentCardChosen";
        case Type::OpponentCardShown: return "OpponentCardShown";
        case Type::EnergyChanged: return "EnergyChanged";
        case Type::EnergyNotEnough: return "EnergyNotEnough";
        case Type::DeckCountChanged: return "DeckCountChanged";
        case Type::PusherChanged: return "PusherChanged";
        case Type::ModifierAdded: return "ModifierAdded";
        case Type::ModifierRemoved: return "ModifierRemoved";
        case Type::ModifierShown: return "ModifierShown";
        case Type::Hit: return "Hit";
        case Type::Shake: return "Shake";
        case Type::Ouch: return "Ouch";
        case Type::BugAnimation: return "BugAnimation";
        case Type::Effect: return "Effect";
        case Type::Sound: return "Sound";
        case Type::FightEnded: return "FightEnded";
    }
    // Reached just by a value outside the enumerators. With no default label, compilers that check
    // enum switches can report a missing name.
    return "?";
}

// Takes the cards that effects may add from FightParams; the remaining fields of the setup keep
// their defaults.
FightSimSetup FightSimSetup::WithParams(std::vector<BugDataPtr> player, std::vector<BugDataPtr> opponent, bool postGame,
                                        std::uint64_t seed) {
    FightSimSetup s;
    s.player = std::move(player);
    s.opponent = std::move(opponent);
    s.postGame = postGame;
    s.seed = seed;
    s.randomCards = FightParams::RandomCards();
    s.windBig = FightParams::CardWindBig();
    s.windSmall = FightParams::CardWindSmall();
    s.knockbackBig = FightParams::CardKnockbackBig();
    return s;
}

FightSim::FightSim(FightSimSetup setup) : _setup(std::move(setup)), _random(_setup.seed) {
    // The sides must be named before SetUpTeam, which picks figures, messages and the energy side
    // by `isLeft`.
    _left.isLeft = true;
    _right.isLeft = false;
    SetUpTeam(_left, _setup.player);
    SetUpTeam(_right, _setup.opponent);
    MoveToPosition(_left, -FightParams::StartingFightPosition());
    MoveToPosition(_right, FightParams::StartingFightPosition());
}

// The returned reference is for filling in the event at once: the next Emit may reallocate
// `_events` and leave it dangling.
FightEvent& FightSim::Emit(FightEvent::Type type, bool isPlayer) {
    FightEvent& e = _events.emplace_back();
    e.type = type;
    e.isPlayer = isPlayer;
    return e;
}

std::vector<FightEvent> FightSim::TakeEvents() {
    std::vector<FightEvent> out;
    out.swap(_events);
    return out;
}

void FightSim::SetUpTeam(TeamSide& side, const std::vector<BugDataPtr>& team) {
    const auto& figures = side.isLeft ? _setup.playerFigures : _setup.opponentFigures;
    const std::size_t places = static_cast<std::size_t>(std::max(0, FightParams::MaxBugsPerTeam()));
    for (std::size_t i = 0; i < team.size(); ++i) {
        const BugDataPtr& data = team[i];
        if (!data) continue;
        if (i >= places) {
            engine::Log::Error("FightTeam: 队伍虫子数量超过虫子位置数量 " + std::to_string(team.size()));
            break;
        }
        // Counts accepted bugs, so it has no gaps, while the place limit counts entries of `team`,
        // empty ones included. With three places and the team A, empty, B, C, B gets index 1 and C
        // is refused.
        const int index = static_cast<int>(side.bugs.size());
        side.bugs.push_back(data);
        side.baseStats = side.baseStats + data->FightStats();
        ::Bug* figure = static_cast<std::size_t>(index) < figures.size() ? figures[static_cast<std::size_t>(index)].Get() : nullptr;
        for (const CardDataObjectPtr& card : data->Cards())
            if (!side.pile.Register(card, figure, false, index))
                engine::Log::Warning(side.isLeft ? "FightPlayerCardsManager: 卡片不存在" : "FightOpponentCardsManager: 卡片不存在");
    }
    const bool isPlayer = side.isLeft;
    // Must follow the loop: EnergyTime depends on the team's base stats, which are complete only
    // now.
    side.energy.ResetTimer([this, isPlayer] { return EnergyTime(isPlayer); });
    side.pile.ResetDeck();
}

// ---- queries ---------------------------------------------------------------------------------

FightStats FightSim::Stats(bool isPlayer) const {
    // Levels of all Stats modifiers are summed first and applied to the base once, so the order in
    // which they were added does not matter.
    const FightStats levels = _modifiers.StatsLevels(isPlayer);
    const FightStats& base = Side(isPlayer).baseStats;
    FightStats s{FightParams::ModifiedStat(base.Strength, levels.Strength), FightParams::ModifiedStat(base.Defense, levels.Defense),
                 FightParams::ModifiedStat(base.Energy, levels.Energy)};
    return s.Clamped();
}

float FightSim::EnergyTime(bool isPlayer) const {
    return FightParams::EnergyTime(isPlayer, _setup.postGame, Stats(isPlayer).Energy);
}

int FightSim::EnergyCost(const CardData& card, bool isPlayer) const {
    const int base = card.DataObject ? card.DataObject->BaseCost() : 0;
    // Reductions stop at free: a base cost of 2 with a change of -3 costs 0, not -1.
    return std::max(0, base + _modifiers.CostChange(isPlayer, card.IsKnockback()));
}

// A tapped card stays in its slot until it resolves, so PlayCard needs this to refuse a second tap
// on it.
bool FightSim::IsPlaying(int slot) const {
    return std::any_of(_plays.begin(), _plays.end(), [slot](const Play& p) { return p.isPlayer && p.slot == slot; });
}

// ---- the step --------------------------------------------------------------------------------

void FightSim::Start() {
    // A fight starts once; neither a running nor an ended one can be started again.
    if (_clock.IsOngoing() || _ended) return;
    _clock.SetOngoing(true);
    Emit(Type::FightStarted);
    DrawFullHand();
    ChooseNextCard();
}

void FightSim::Step(float dt, const std::function<void(FightSim&)>& player) {
    BeginStep(dt);
    // The callback sits between the halves, so it sees this step's positions and energy, and a
    // card it taps already gains this step's time in AdvancePlays.
    if (player) player(*this);
    EndStep(dt);
}

void FightSim::BeginStep(float dt) {
    ++_steps;
    TickClock(dt);
    if (_clock.IsOngoing()) {
        // The clock has ticked by now, so the step in which a pause runs out already moves the
        // teams. The end is checked even in a pause, since knockback slides go on through it and
        // can carry a team over its edge.
        if (!_clock.IsPaused()) MoveTeams(dt);
        CheckEnd();
    }
    // Modifier timers wait for an attack pause, but not for the fight to be running.
    if (!_clock.IsPaused()) _modifiers.Tick(dt);
    // Asked again because CheckEnd may just have ended the fight.
    if (_clock.IsOngoing() && !_clock.IsPaused()) {
        if (_left.energy.Tick(dt, [this] { return EnergyTime(true); })) Emit(Type::EnergyChanged, true);
        TickOpponent(dt);
    }
    // Last on purpose: a slide gives absolute positions, so it overrides the walk or push made
    // above. A team it carries over the edge is noticed by CheckEnd in the next step.
    UpdateKnockback(_left, dt);
    UpdateKnockback(_right, dt);
}

// Neither call looks at the pause, so the table wait and cards in play keep their time while the
// teams stand still.
void FightSim::EndStep(float dt) {
    TickTable(dt);
    AdvancePlays(dt);
}

void FightSim::TickClock(float dt) {
    if (_clock.Tick(dt)) Emit(Type::PusherChanged, _clock.IsPusherLeft());
}

void FightSim::PauseForAttack(float seconds) { _clock.PauseForAttack(seconds); }

void FightSim::GainPusher(bool isPlayer) {
    if (_clock.GainPusher(isPlayer)) Emit(Type::PusherChanged, _clock.IsPusherLeft());
}

void FightSim::MoveToPosition(TeamSide& side, float position) {
    // Positions inside the line need no limit, which spares the two modifier lookups in the common
    // case.
    const bool outside = position < -1.0f || position > 1.0f;
    side.position = outside ? FightLine::Clamp(position, side.isLeft, HasModifier(EModifierEffect::NoLose, side.isLeft),
                                               HasModifier(EModifierEffect::NoLose, !side.isLeft))
                            : position;
}

void FightSim::MoveTeams(float dt) {
    if (AreTeamsInContact()) {
        TeamSide& pusher = _clock.IsPusherLeft() ? _left : _right;
        TeamSide& defender = _clock.IsPusherLeft() ? _right : _left;
        const float step = FightLine::ContactStep(Stats(pusher.isLeft), Stats(defender.isLeft),
                                                  HasModifier(EModifierEffect::SlowPush, pusher.isLeft), dt);
        // Both teams are set to one point measured from the defender: with the defender at 0.30
        // and a step of 0.02, a left pusher puts both at 0.32, a right pusher at 0.28.
        const float position = pusher.isLeft ? defender.position + step : defender.position - step;
        MoveToPosition(_left, position);
        MoveToPosition(_right, position);
        return;
    }
    for (TeamSide* side : {&_left, &_right}) {
        const float step = FightLine::WalkStep(HasModifier(EModifierEffect::Fast, side->isLeft), dt);
        MoveToPosition(*side, side->isLeft ? side->position + step : side->position - step);
    }
    // Both have walked by now and may have met or crossed; they are put at the midpoint. Left at
    // 0.03 and right at 0.01 both go to 0.02.
    if (_left.position >= _right.position) {
        const float mean = (_left.position + _right.position) / 2;
        MoveToPosition(_left, mean);
        MoveToPosition(_right, mean);
        FightEvent& e = Emit(Type::Shake);
        e.strength = 0.2f;
        e.duration = 0.15f;
    }
}

void FightSim::CheckEnd() {
    if (!_clock.IsOngoing()) return;
    const int lost = FightLine::Loser(_left.position, _right.position);
    if (lost == 0) return;
    TeamSide* loser = lost < 0 ? &_left : &_right;
    // Slides are still updated after the end, so without this the loser would go on moving.
    loser->knockback.Stop();
    for (std::size_t i = 0; i < loser->bugs.size(); ++i) {
        FightEvent& e = Emit(Type::BugAnimation, loser->isLeft);
        e.bug = static_cast<int>(i);
        e.trigger = "Lose";
    }
    EndFight(!loser->isLeft);
}

// Ends the fight from outside with a given result; does nothing before the start or after the end,
// so the result cannot be overwritten.
void FightSim::End(bool won) {
    if (_clock.IsOngoing()) EndFight(won);
}

void FightSim::EndFight(bool won) {
    FightEvent& shake = Emit(Type::Shake);
    shake.strength = 0.3f;
    shake.duration = 0.1f;
    Emit(Type::Sound).sound = ESoundName::FightTeamOut;
    // Cleared before anything else can run: plays that resolve later see it and skip their
    // effects, and `_ended` keeps Start from reopening the fight.
    _clock.SetOngoing(false);
    _ended = true;
    _won = won;
    Emit(Type::FightEnded).won = won;
}

void FightSim::Knockback(bool isPlayer, float distance) {
    TeamSide& side = Side(isPlayer);
    // The block cancels the whole knockback and is shown, but stays on the side until removed or
    // timed out.
    if (HasModifier(EModifierEffect::NoKnockback, side.isLeft)) {
        _modifiers.Show(EModifierEffect::NoKnockback, side.isLeft);
        return;
    }
    // Starts from where the team stands now, so a hit during a slide replaces it and the rest of
    // the old distance is dropped.
    side.knockback.Start(side.position, distance, side.isLeft);
    FightEvent& e = Emit(Type::Hit, side.isLeft);
    // Told in multiples of the base knockback: twice the base distance gives 2.
    e.strength = distance / FightParams::BaseKnockback();
}

void FightSim::UpdateKnockback(TeamSide& side, float dt) {
    if (const auto position = side.knockback.Step(dt)) MoveToPosition(side, *position);
}

// ---- cards -----------------------------------------------------------------------------------

void FightSim::AddEnergy(bool isPlayer, int amount) {
    Side(isPlayer).energy.Add(amount);
    Emit(Type::EnergyChanged, isPlayer).used = isPlayer;
}

void FightSim::UseEnergy(bool isPlayer, int amount) {
    Side(isPlayer).energy.Use(amount);
    Emit(Type::EnergyChanged, isPlayer).used = isPlayer;
}

int FightSim::Draw(int minInclusive, int maxExclusive) {
    // With `gameGenerator` set, draws come from the engine's shared generator, so the seed alone
    // no longer decides them.
    return _setup.gameGenerator ? engine::Random::Range(minInclusive, maxExclusive) : _random.Range(minInclusive, maxExclusive);
}

void FightSim::ResetPlayerDeck() {
    std::vector<CardDataPtr> hand;
    // Slots can be empty in the middle of a redraw; they are left out so that the pile receives
    // real cards only.
    for (const CardDataPtr& card : _hand)
        if (card) hand.push_back(card);
    _left.pile.ResetDeck(hand);
}

void FightSim::DrawCard(int slot) {
    const auto shuffle = [this] {
        ResetPlayerDeck();
        Emit(Type::Sound).sound = ESoundName::FightDeckShuffle;
    };
    // A deck found empty is refilled before drawing. If it is still empty after that, the slot is
    // left as it was and no CardDrawn is told.
    if (_left.pile.Deck().empty()) shuffle();
    const int size = static_cast<int>(_left.pile.Deck().size());
    CardDataPtr card = size > 0 ? _left.pile.DrawAt(static_cast<std::size_t>(Draw(0, size)), true) : nullptr;
    if (!card) {
        engine::Log::Error("FightPlayerCardsManager: 没有可以抽的卡片");
        return;
    }
    _hand[static_cast<std::size_t>(slot)] = card;
    _handList.push_back(card);
    // The number comes from a counter shared with the opponent's table cards; AdvancePlays later
    // sorts by it.
    _handOrder[static_cast<std::size_t>(slot)] = ++_nextOrder;
    FightEvent& e = Emit(Type::CardDrawn);
    e.slot = slot;
    e.card = card;
    // Refilled as soon as the last card is gone, and after the slot is set, so the card just drawn
    // counts as held when the deck is rebuilt.
    if (_left.pile.Deck().empty()) shuffle();
    Emit(Type::DeckCountChanged, true);
}

void FightSim::ChooseNextCard() {
    const int size = static_cast<int>(_right.pile.Deck().size());
    // Drawn with false, unlike the player's cards: ResolveOpponent takes it out of the deck once
    // it has been played. With no card to choose, the event still goes out with an empty card, and
    // TickOpponent then puts nothing on the table.
    _nextCard = size > 0 ? _right.pile.DrawAt(static_cast<std::size_t>(Draw(0, size)), false) : nullptr;
    if (!_nextCard) engine::Log::Error("FightOpponentCardsManager: 对手没有卡片");
    Emit(Type::OpponentCardChosen, false).card = _nextCard;
    Emit(Type::DeckCountChanged, false);
}

void FightSim::RegisterCard(bool isPlayer, const CardDataObjectPtr& card, const CardData& playing) {
    Side(isPlayer).pile.Register(card, playing.Bug.Get(), true, playing.BugIndex);
}

void FightSim::RegisterCard(bool isPlayer, const CardDataObjectPtr& card, const engine::Ref<::Bug>& figure, int bugIndex) {
    if (!Side(isPlayer).pile.Register(card, figure.Get(), true, bugIndex))
        engine::Log::Warning(isPlayer ? "FightPlayerCardsManager: 卡片不存在" : "FightOpponentCardsManager: 卡片不存在");
}

void FightSim::DrawFullHand() {
    for (int slot = 0; slot < kHandSize; ++slot) DrawCard(slot);
}

void FightSim::DiscardHand(bool isPlayer) {
    // The opponent has one chosen card and no hand, so there is nothing to discard.
    if (!isPlayer) return;
    // All slots are emptied before the first draw, so a reshuffle during DrawFullHand does not
    // count discarded cards as held.
    for (auto& card : _hand) card.reset();
    _handList.clear();
    // The cards still being played go with the hand.
    std::erase_if(_plays, [](const Play& p) { return p.isPlayer; });
    Emit(Type::HandDiscarded);
    DrawFullHand();
}

CardDataPtr FightSim::Handle(CardData& card, bool isPlayer) {
    const auto& pool = Side(isPlayer).pile.Pool();
    // Matched by address, not content, so two cards with the same data in one pool stay apart.
    auto it = std::find_if(pool.begin(), pool.end(), [&](const CardDataPtr& c) { return c.get() == &card; });
    return it != pool.end() ? *it : std::make_shared<CardData>(card);
}

bool FightSim::PlayCard(int slot) {
    if (slot < 0 || slot >= kHandSize) return false;
    const CardDataPtr card = _hand[static_cast<std::size_t>(slot)];
    if (!card) return false;
    const int cost = EnergyCost(*card, true);
    if (Energy(true) < cost) {
        Emit(Type::EnergyNotEnough);
        return false;
    }
    if (IsPlaying(slot)) return false;
    // Paid at the tap, not when the card resolves: with 5 points and two cards costing 3, the
    // second tap is refused even in the same step.
    UseEnergy(true, cost);
    Emit(Type::Sound).sound = ESoundName::FightPlayCard;
    FightEvent& e = Emit(Type::CardPlayed);
    e.slot = slot;
    e.card = card;
    // Ordered by when the slot's card was drawn, not by when it was tapped.
    _plays.push_back({true, slot, card, 0.0f, _handOrder[static_cast<std::size_t>(slot)]});
    return true;
}

void FightSim::TickOpponent(float dt) {
    if (_right.energy.Tick(dt, [this] { return EnergyTime(false); })) Emit(Type::EnergyChanged, false);
    // Energy keeps growing while a card is on the table, but a single card can be there at a time.
    // It is placed once affordable, and TickTable takes the payment when the wait is over.
    if (_onTable || !_nextCard || _right.energy.Points() < EnergyCost(*_nextCard, false)) return;
    _onTable = true;
    // TickTable also runs later in this same step; the flag makes that first call pass without
    // counting time.
    _tablePlaced = true;
    _tableElapsed = 0;
    const bool quick = _nextCard->DataObject && _nextCard->DataObject->IsQuickCast();
    _tableWait = FightParams::OpponentCardWaitTime(quick, _setup.postGame);
    _tableOrder = ++_nextOrder;
    Emit(Type::OpponentCardShown, false).card = _nextCard;
    Emit(Type::Sound).sound = ESoundName::FightPlayCard;
}

void FightSim::TickTable(float dt) {
    if (!_onTable) return;
    if (_tablePlaced) {
        _tablePlaced = false;
        return;
    }
    if (_tableElapsed < 0) return;  // played already, its play under way
    // With a `dt` of 0.25 and a wait of 0.5, the step that places the card counts nothing, the
    // next reaches 0.25, and the one after reaches 0.5 and plays it.
    _tableElapsed += dt;
    if (_tableElapsed + kWaitEpsilon < _tableWait) return;
    // Marks the card as played, so later calls leave it alone until ResolveOpponent clears the
    // table.
    _tableElapsed = -1;
    // A card whose wait ends after the fight stays on the table unplayed.
    if (!_clock.IsOngoing() || !_nextCard) return;
    // The price is worked out again now, so cost modifiers gained or lost during the wait count.
    UseEnergy(false, EnergyCost(*_nextCard, false));
    FightEvent& e = Emit(Type::CardPlayed, false);
    e.card = _nextCard;
    _plays.push_back({false, -1, _nextCard, 0.0f, _tableOrder});
}

void FightSim::AdvancePlays(float dt) {
    if (_plays.empty()) return;
    // The player's and the opponent's plays share one order. When numbers 4 and 7 fall due in the
    // same step, 4 resolves first, even if 7 was tapped earlier.
    std::stable_sort(_plays.begin(), _plays.end(), [](const Play& a, const Play& b) { return a.order < b.order; });
    for (Play& p : _plays) p.elapsed += dt;
    // One at a time: a resolving card may take others with it (a discarded hand).
    for (;;) {
        auto it = std::find_if(_plays.begin(), _plays.end(), [](const Play& p) { return p.elapsed >= kCardPlayTime; });
        if (it == _plays.end()) break;
        // Moved out and erased before resolving, because DiscardHand erases from `_plays` and
        // would invalidate an iterator or reference into it. The search then starts over for the
        // same reason.
        Play play = std::move(*it);
        _plays.erase(it);
        play.isPlayer ? ResolvePlayer(std::move(play)) : ResolveOpponent(std::move(play));
    }
}

void FightSim::ResolvePlayer(Play play) {
    CardData& data = *play.card;
    const bool discards = data.FirstEffectIs(ECardEffect::DiscardHand);
    // After the end the effects and the show are skipped, but the card is still reported as
    // resolved.
    if (_clock.IsOngoing()) {
        CardRules::ApplyEffects(*this, _cards, data, true);
        CardRules::ApplyShow(*this, data, true);
    }
    FightEvent& e = Emit(Type::CardResolved);
    e.slot = play.slot;
    e.card = play.card;
    // A discard has already replaced the whole hand, this card included.
    if (discards) return;
    // The slot must be empty before DrawCard, or a reshuffle there would count the played card as
    // still held.
    _hand[static_cast<std::size_t>(play.slot)].reset();
    std::erase(_handList, play.card);
    DrawCard(play.slot);
}

void FightSim::ResolveOpponent(Play play) {
    CardData& data = *play.card;
    if (_clock.IsOngoing()) {
        CardRules::ApplyEffects(*this, _cards, data, false);
        CardRules::ApplyShow(*this, data, false);
    }
    Emit(Type::CardResolved, false).card = play.card;
    _right.pile.RemoveFromDeck(play.card);
    // Refilled before the next choice, which would otherwise find an empty deck and leave the
    // opponent without a card.
    if (_right.pile.Deck().empty()) {
        _right.pile.ResetDeck();
        Emit(Type::Sound).sound = ESoundName::FightDeckShuffle;
    }
    // Frees the table, so TickOpponent can place the card chosen below as soon as there is energy
    // for it.
    _onTable = false;
    _tableElapsed = 0;
    ChooseNextCard();
}

