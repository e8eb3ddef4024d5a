// The source of all of the monkey's choices.
#pragma once

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace tavo::test {

class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return generator_.bounded(low, high + 1); }
    double upTo(double limit) { return generator_.bounded(limit); }
    bool oneIn(int count) { return generator_.bounded(count) == 0; }

    /// A default value when there are no choices.
    template <std::ranges::random_access_range Range>
    std::ranges::range_value_t<Range> among(const Range& choices) {
        if (std::ranges::empty(choices))
            return {};
        return std::ranges::begin(choices)[between(0, int(std::ranges::size(choices)) - 1)];
    }
    template <typename T>
    T among(std::initializer_list<T> choices) {
        return among(std::span(choices));
    }

    /// The index of one of the weights, each as likely as it is heavy.
    std::size_t weighted(const std::vector<double>& weights) {
        double total = 0;
        for (const double weight : weights)
            total += weight;
        double rest = upTo(total);
        std::size_t index = 0;
        while (index + 1 < weights.size() && (rest -= weights[index]) >= 0)
            ++index;
        return index;
    }

    struct Option {
        double weight;
        std::function<void()> action;
    };

    void doOneOf(std::initializer_list<Option> options) {
        std::vector<double> weights;
        std::ranges::transform(options, std::back_inserter(weights), &Option::weight);
        options.begin()[weighted(weights)].action();
    }

private:
    QRandomGenerator generator_;
};

} // namespace tavo::test
