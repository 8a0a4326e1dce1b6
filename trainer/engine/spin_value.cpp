// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spin_value.h"

#include "integer_text.h"

namespace engine {

// Keeps the text of a spin box and reads its number from that text on demand. After construction,
// text changes go through show, which stores the new text and reports whether it differs from the
// old one. setValue, step and leave bring the number into the range by way of clamp; the
// constructor, type and writeUnchecked do not.
SpinValue::SpinValue(std::int32_t minValue, std::int32_t maxValue, std::int32_t value)
    : min_(minValue), max_(maxValue), text_(decimalText(value)) {}

std::int32_t SpinValue::value() const {
    return parseInteger(text_).value_or(min_);
}

bool SpinValue::inRange() const {
    const std::int32_t v = value();
    return v >= min_ && v <= max_;
}

void SpinValue::setRange(std::int32_t minValue, std::int32_t maxValue) {
    min_ = minValue;
    max_ = maxValue;
}

std::int32_t SpinValue::clamp(std::int64_t value) const {
    if (value < min_)
        return min_;
    if (value > max_)
        return max_;
    return static_cast<std::int32_t>(value);
}

bool SpinValue::show(std::string text) {
    if (text == text_)
        return false;
    text_ = std::move(text);
    return true;
}

bool SpinValue::setValue(std::int32_t value) {
    return show(decimalText(clamp(value)));
}

bool SpinValue::writeUnchecked(std::int32_t value) {
    return show(decimalText(value));
}

bool SpinValue::step(std::int32_t delta) {
    // The sum is formed in 64 bits, so a step of 1 from 2147483647 gives 2147483648 and is clamped
    // rather than overflowing.
    return show(decimalText(clamp(std::int64_t{value()} + delta)));
}

bool SpinValue::leave() {
    return inRange() ? false : setValue(value());
}

bool SpinValue::type(std::string_view text) {
    return show(std::string(text));
}

}  // namespace engine
