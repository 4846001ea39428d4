#pragma once

#include <string>
#include <vector>

namespace tamblewick {

class GamePlayer;
class SpecController;
struct FormulaItemSpec;

/// The timetable of the factory, which works through its queue one formula at a time. Times are server seconds.
class FactoryQueue {
public:
    struct Entry {
        /// Empty in a free slot.
        std::string formulaId;
        double startTime = 0;
        double endTime = 0;

        bool isFinishedAt(double now) const { return now >= endTime; }
        bool isWorkingAt(double now) const { return now >= startTime && now < endTime; }
    };

    FactoryQueue() = default;
    /// The first `finished` formulas are done, and the next one began at `startTime`. An unknown one takes no time.
    FactoryQueue(const std::vector<std::string>& formulaIds, int finished, double startTime,
                 const SpecController& specs);
    /// As the player's last factory record has it.
    explicit FactoryQueue(const GamePlayer& player);

    const std::vector<Entry>& entries() const { return entries_; }
    /// Finished entries count: they keep their slots until they are harvested.
    int length() const { return static_cast<int>(entries_.size()); }
    /// How many leading entries are done by then.
    int finishedAt(double now) const;

private:
    std::vector<Entry> entries_;
};

/// The number of slots in the player's queue.
int factoryCapacity(const GamePlayer& player);

/// Only a special formula has to be unlocked.
bool isOwned(const GamePlayer& player, const FormulaItemSpec& formula);

/// The id of a formula's first product; empty when it has none.
std::string firstProduct(const FormulaItemSpec& formula);

/// The formulas whose first product is this item, in the order of their ids.
std::vector<const FormulaItemSpec*> formulasMaking(std::string_view itemId);

} // namespace tamblewick
