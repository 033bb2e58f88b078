#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <random>

namespace orbelin::test {

// The one source of chance in a random operator session: the same seed replays the same
// session step for step. Reduces the engine's output by remainder, not through the standard
// distributions, whose results differ between library implementations.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // 0 to count - 1.
  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }

  // low to high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }

  bool Percent(int chance) { return Below(100) < chance; }

  QChar CharacterOf(const QString& alphabet) {
    return alphabet.at(Below(static_cast<int>(alphabet.size())));
  }

  template <typename T>
  const T& Pick(const QList<T>& choices) {
    return choices.at(Below(static_cast<int>(choices.size())));
  }

  // A choice made with weights: the index of the chosen weight.
  int Weighted(const QList<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += weight;
    int roll = Below(total);
    for (int index = 0; index < weights.size(); ++index) {
      if (roll < weights.at(index)) return index;
      roll -= weights.at(index);
    }
    return static_cast<int>(weights.size()) - 1;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace orbelin::test
