#pragma once

#include <vector>

namespace kovrane::memory {

// One attempt at a level: the cards, the pair being turned and the countdown. Times are in steps.
class Round {
public:
    enum class Side { Back, Face, Removed };
    struct Card {
        int picture = 0;
        Side side = Side::Back;
    };
    enum class Event { None, Matched, Mismatched, Won, Lost };

    Round(const std::vector<int>& deck, int levelTime);

    // Answers whether the card was turned face up.
    bool turn(int card);
    Event step();

    const std::vector<Card>& getCards() const { return cards_; }
    // False from the moment the last pair is removed or the time runs out.
    bool isPlaying() const { return playing_; }
    // From 1 down to 0.
    float getShareOfTimeLeft() const;
    int getStars() const;

private:
    Event resolvePair();

    std::vector<Card> cards_;
    std::vector<int> faceUp_;
    int levelTime_;
    int timeLeft_;
    bool playing_ = true;
    int flipBackCountdown_ = 0;
    int winCountdown_ = 0;
};

}  // namespace kovrane::memory
