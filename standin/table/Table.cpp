#include "standin/table/Table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace standin {

namespace {

constexpr CommandId kBoardPlayerList = 4134;
constexpr CommandId kBoardEntered = 4136;
constexpr CommandId kPlayerEntered = 4137;
constexpr CommandId kPlayerSatDown = 4140;
constexpr CommandId kPlayerLeftSeat = 4141;
constexpr CommandId kPlayerRemoved = 4142;
constexpr CommandId kGameState = 4154;
constexpr CommandId kPlayerReady = 4160;
constexpr CommandId kGameStart = 4162;
constexpr CommandId kGameAction = 4163;
constexpr CommandId kGameEnd = 4164;
constexpr CommandId kNewRound = 4165;

constexpr int kDeckSize = 52;
constexpr double kThinkingSeconds = 1.2;
constexpr double kReadySecondsPerSeat = 0.3;
constexpr double kArrivalSeconds = 1.5;
// A regular brings at least this many times the money that a seat takes.
constexpr int kRegularsReserve = 5;

}  // namespace

Table::Table(Server& server, TableSettings initial)
    : settings(std::move(initial)), server_(server), nextRegular_(settings.id * 5 % kRegulars) {}

Table::~Table() {
    cancelSteps();
}

Seat& Table::seat(int number, const Player& opponent) {
    return place(number, std::make_shared<Player>(opponent), kPlayerEntered);
}

Seat& Table::seatUser(int number, std::shared_ptr<Player> user) {
    user_ = user;
    return place(number, std::move(user), kPlayerSatDown);
}

Seat& Table::seatRegular(int number) {
    Player opponent = regular(nextRegular_++);
    while (findSeat(opponent.id)) opponent = regular(nextRegular_++);
    int& balance = opponent.balance(settings.moneyKind);
    if (const int reserve = requiredMoney() * kRegularsReserve; balance < reserve) balance += reserve;
    return seat(number, opponent);
}

void Table::seatGuest(const Player& guest) {
    seat(freeSeat(), guest);
    gatherOpponents();
}

Seat& Table::place(int number, std::shared_ptr<Player> player, CommandId announcement) {
    if (seats_.empty()) ownerId = player->id;
    Seat& taken = seats_[number] = {.number = number, .player = std::move(player)};
    if (dealer_) dealer_->describe();
    send(announcement, Writer().int32(ownerId).raw(seatRecord(taken)));
    return taken;
}

void Table::unseat(int number) {
    const Seat left = seats_.at(number);
    seats_.erase(number);
    if (ownerId == left.userId()) ownerId = seats_.empty() ? 0 : seats_.begin()->second.userId();
    send(kPlayerLeftSeat, Writer().int32(left.userId()).int32(ownerId));
    if (!isUser(left)) send(kPlayerRemoved, Writer().int32(left.userId()));
}

void Table::setReady(int number) {
    Seat& ready = seats_.at(number);
    if (state != TableState::Waiting || ready.state != SeatState::NotReady) return;
    ready.state = SeatState::Ready;
    send(kPlayerReady, Writer().int32(ready.userId()));
    startWhenReady();
}

Seat* Table::findSeat(int userId) {
    for (auto& [number, seat] : seats_) {
        if (seat.userId() == userId) return &seat;
    }
    return nullptr;
}

Seat* Table::userSeat() {
    return user_ ? findSeat(user_->id) : nullptr;
}

std::vector<Seat*> Table::players() {
    std::vector<Seat*> dealt;
    for (auto& [number, seat] : seats_) {
        if (seat.state >= SeatState::Playing) dealt.push_back(&seat);
    }
    return dealt;
}

int Table::freeSeat() const {
    for (int number = 1; number <= settings.seats; ++number) {
        if (!seats_.contains(number)) return number;
    }
    return 0;
}

void Table::start(int firstUserId, const Bytes& gameData) {
    state = TableState::Playing;
    turnUserId = firstUserId;
    for (auto& [number, seat] : seats_) seat.state = SeatState::Playing;
    send(kGameStart, gameRecords(gameData));
}

void Table::act(int userId, int subCommand, const Bytes& body) {
    send(kGameAction, Writer().int32(userId).byte(subCommand).block(body));
}

void Table::sendState() {
    if (dealer_) dealer_->describe();
    send(kGameState, gameRecords(data));
}

int Table::credit(Seat& seat, int amount) {
    const int moved = std::max(amount, -money(seat));
    seat.player->balance(settings.moneyKind) += moved;
    seat.change += moved;
    return moved;
}

void Table::finish(int endKind, const Bytes& gameData, double pauseSeconds) {
    cancelSteps();
    state = TableState::Result;
    Writer out;
    out.byte(endKind).block(gameData).byte(static_cast<int>(players().size()));
    for (Seat* seat : players()) {
        seat->state = SeatState::Result;
        out.int32(seat->userId())
            .int32(money(*seat))
            .int32(seat->change)
            .byte(seat->result)
            .block(seat->data);
    }
    send(kGameEnd, out);
    // As steps of their own, so that the dealer's seats outlive its call.
    if (std::exchange(standsAfterGame_, false)) after(0, [this] { onStandUp(); });
    if (dealer_) after(pauseSeconds, [this] { newRound(); });
}

void Table::newRound() {
    state = TableState::Waiting;
    data.clear();
    gameValue = 0;
    for (auto& [number, seat] : seats_) seat = {.number = number, .player = seat.player};
    send(kNewRound, Writer().int32(turnUserId));
    gatherOpponents();
}

void Table::after(double seconds, Timeline::Step step) {
    server_.timeline().after(seconds, std::move(step), this);
}

void Table::giveTurn(const Seat& seat, Timeline::Step move) {
    endTurn();
    turnUserId = seat.userId();
    turnEnd_ = server_.timeline().now() + settings.turnSeconds;
    server_.timeline().after(isUser(seat) ? settings.turnSeconds : kThinkingSeconds, std::move(move),
                             &turnEnd_);
}

void Table::endTurn() {
    server_.timeline().cancel(&turnEnd_);
    turnEnd_ = 0;
}

void Table::cancelSteps() {
    server_.timeline().cancel(this);
    endTurn();
}

Bytes Table::shuffledDeck() {
    Bytes deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, server_.random());
    return deck;
}

void Table::enter(std::shared_ptr<Player> user, const DealerFactory& makeDealer) {
    user_ = std::move(user);
    if (makeDealer) dealer_ = makeDealer(*this);
    sendSnapshot();
    gatherOpponents();
}

void Table::sendSnapshot() {
    isWatched_ = true;
    if (dealer_) dealer_->describe();
    Writer snapshot;
    snapshot.raw(header()).byte(static_cast<int>(seats_.size()));
    Writer present;
    present.int16(static_cast<int>(seats_.size()) + (userSeat() ? 0 : 1));
    for (const auto& [number, seat] : seats_) {
        snapshot.raw(seatRecord(seat));
        present.raw(listRecord(*seat.player, settings.moneyKind));
    }
    if (!userSeat()) present.raw(listRecord(*user_, settings.moneyKind));
    send(kBoardEntered, snapshot);
    send(kBoardPlayerList, present);
}

void Table::leave() {
    isWatched_ = false;
    standsAfterGame_ = false;
    cancelSteps();
    dealer_.reset();
    if (const Seat* seat = userSeat()) unseat(seat->number);
    user_.reset();
    newRound();
}

void Table::onSit(int number) {
    const bool isFree = number >= 1 && number <= settings.seats && !seats_.contains(number);
    if (!isFree || userSeat() || user_->balance(settings.moneyKind) < requiredMoney()) return;
    seatUser(number, user_);
    gatherOpponents();
}

void Table::onStandUp() {
    const Seat* seat = userSeat();
    if (!seat) return;
    if (seat->state == SeatState::Playing) {
        standsAfterGame_ = true;
    } else {
        unseat(seat->number);
    }
}

void Table::onReady() {
    if (const Seat* seat = userSeat()) setReady(seat->number);
}

void Table::onAction(Reader& payload) {
    const Seat* seat = userSeat();
    if (!dealer_ || !seat || seat->state != SeatState::Playing) return;
    const int subCommand = payload.byte();
    dealer_->onAction(subCommand, payload);
}

// The opponents wait for the user, except at a full table, where all the user can do is watch them.
void Table::gatherOpponents() {
    if (!dealer_ || state != TableState::Waiting || (!userSeat() && freeSeat())) return;
    if (seats_.size() == 1) {
        after(kArrivalSeconds, [this] {
            if (seats_.size() != 1) return;
            seatRegular(freeSeat());
            gatherOpponents();
        });
    }
    for (int number = 1; number <= settings.seats; ++number) {
        if (!seats_.contains(number) || isUser(seats_.at(number))) continue;
        if (money(seats_.at(number)) < requiredMoney()) {
            unseat(number);
            seatRegular(number);
        }
        after(number * kReadySecondsPerSeat, [this, number] {
            if (seats_.contains(number)) setReady(number);
        });
    }
}

void Table::startWhenReady() {
    const auto isReady = [](const auto& entry) { return entry.second.state == SeatState::Ready; };
    if (!dealer_ || seats_.size() < 2 || !std::ranges::all_of(seats_, isReady)) return;
    if (!userSeat() && freeSeat()) return;
    state = TableState::Playing;
    for (auto& [number, seat] : seats_) seat.state = SeatState::Playing;
    dealer_->deal();
}

void Table::send(CommandId id, const Bytes& payload) {
    if (isWatched_) server_.push(id, payload);
}

Bytes Table::listEntry() const {
    Writer out;
    out.int32(settings.id).string("").string(settings.password);
    out.byte(static_cast<int>(settings.moneyKind)).int32(settings.stake).byte(0).byte(settings.seats);
    out.byte(settings.number).byte(state == TableState::Playing).byte(static_cast<int>(seats_.size()));
    for (const auto& [number, seat] : seats_) {
        out.int32(0).int32(seat.userId()).string(seat.player->fullName).int32(money(seat)).byte(number);
    }
    return out;
}

Bytes Table::header() const {
    const double secondsLeft = turnEnd_ > 0 ? turnEnd_ - server_.timeline().now() : settings.turnSeconds;
    Writer out;
    out.byte(settings.gameType).string(settings.zoneName).int16(settings.zoneId);
    // The client's long title is made of the two names on either side of the room id.
    out.string(settings.roomName).int16(settings.roomId).string(settings.zoneName);
    out.int32(settings.id).string("").string(settings.password);
    out.int16(settings.turnSeconds).int16(static_cast<int>(std::lround(secondsLeft))).byte(settings.isFixed);
    out.byte(static_cast<int>(settings.moneyKind))
        .int32(settings.stake)
        .int32(gameValue)
        .byte(settings.seats);
    out.int32(0).string("").int16(0).byte(settings.number).byte(static_cast<int>(state));
    return out.int32(ownerId).int32(turnUserId).block(data);
}

Bytes Table::seatRecord(const Seat& seat) const {
    const Player& player = *seat.player;
    Writer out;
    out.int32(player.id).byte(0).string(player.fullName).number(player.avatarId);
    out.byte(0).string("").byte(0).byte(0).int32(0).string("").byte(0).int32(0).string("");
    out.int32(money(seat)).int32(player.paymentScore).int32(player.isOnline).int32(0).int32(0).int32(0);
    out.byte(seat.number).byte(seat.result).byte(static_cast<int>(seat.state));
    return out.int16(settings.turnSeconds).byte(0).block(seat.data);
}

Bytes Table::gameRecords(const Bytes& gameData) {
    Writer out;
    out.int32(turnUserId).block(gameData).byte(static_cast<int>(players().size()));
    for (const Seat* seat : players()) out.int32(seat->userId()).block(seat->data);
    return out;
}

}  // namespace standin
