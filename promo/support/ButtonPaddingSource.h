#pragma once

// The horizontal padding a button adds on each side of its content.
class ButtonPaddingSource {
public:
    virtual ~ButtonPaddingSource() = default;
    virtual double leftPadding() const = 0;
};
